/*
 * Passes the row's own icon path and its reward ids to RewardIconPath, which chooses.
 */
#include "data/tables/WelcomeAttendanceData.h"

#include "data/tables/RewardIconPath.h"

namespace Vantrel::Engine::Data
{

std::string WelcomeAttendanceData::IconPath() const
{
    return RewardIconPath::Resolve(RewardsIconPath, RewardIds);
}

} // namespace Vantrel::Engine::Data
