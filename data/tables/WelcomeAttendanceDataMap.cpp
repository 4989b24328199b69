/*
 * Binds the attendance columns, splitting one of them into a list.
 */
#include "data/tables/WelcomeAttendanceDataMap.h"

namespace Vantrel::Engine::Data
{

WelcomeAttendanceDataMap::WelcomeAttendanceDataMap()
{
    Map(&WelcomeAttendanceData::TaskId).Name("task_id");
    Map(&WelcomeAttendanceData::Point).Name("point");
    // Splits the cell at commas and trims each piece: "a, b" gives "a" and "b".
    Map(&WelcomeAttendanceData::RewardIds).Name("reward_ids").Separators(",").TrimElements();
    Map(&WelcomeAttendanceData::RewardsIconPath).Name("rewards_icon_path");
}

} // namespace Vantrel::Engine::Data
