/*
 * Finds a mastery row's icon by handing its own path and its reward ids to RewardIconPath.
 */
#include "data/tables/MasteryLevelData.h"

#include "data/tables/RewardIconPath.h"

namespace Vantrel::Engine::Data
{

std::string MasteryLevelData::IconPath() const
{
    return RewardIconPath::Resolve(RewardsIconPath, RewardIds);
}

} // namespace Vantrel::Engine::Data
