/*
 * Binds the fields of an account level to their columns; only the reward ids are split into a
 * list.
 */
#include "data/tables/AccountLevelDataMap.h"

namespace Vantrel::Engine::Data
{

AccountLevelDataMap::AccountLevelDataMap()
{
    Map(&AccountLevelData::TaskId).Name("task_id");
    Map(&AccountLevelData::AccountLevel).Name("account_level");
    Map(&AccountLevelData::RequiredExp).Name("required_exp");
    // A cell "a, b" gives "a" and "b", as elements are trimmed after the split.
    Map(&AccountLevelData::RewardIds).Name("reward_ids").Separators(",").TrimElements();
    Map(&AccountLevelData::RewardsIconPath).Name("rewards_icon_path");
    Map(&AccountLevelData::TargetStadiumId).Name("target_stadium_id");
}

} // namespace Vantrel::Engine::Data
