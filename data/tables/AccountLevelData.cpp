/*
 * Leaves the choice of icon to RewardIconPath, which gets the row's path and reward ids.
 */
#include "data/tables/AccountLevelData.h"

#include "data/tables/RewardIconPath.h"

namespace Vantrel::Engine::Data
{

std::string AccountLevelData::IconPath() const
{
    return RewardIconPath::Resolve(RewardsIconPath, RewardIds);
}

} // namespace Vantrel::Engine::Data
