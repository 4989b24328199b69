/*
 * Binds the columns of a battle-pass row.
 */
#include "data/tables/BattlePassDataMap.h"

namespace Vantrel::Engine::Data
{

BattlePassDataMap::BattlePassDataMap()
{
    Map(&BattlePassData::TaskId).Name("task_id");
    Map(&BattlePassData::SeasonId).Name("season_id");
    // Data:: is spelled out because the record has a field with the same name as the enum.
    Map(&BattlePassData::BattlePassType).Name("battle_pass_type").EmptyValue(Data::BattlePassType::Normal);
    // This list is split at commas, unlike the '|' lists of the other maps: "a, b" gives "a" and
    // "b" once trimmed.
    Map(&BattlePassData::RewardIds).Name("reward_ids").Separators(",").TrimElements();
    Map(&BattlePassData::RequireStepPoints).Name("req_bp_step_points").EmptyValue(0);
    Map(&BattlePassData::RequireTotalPoints).Name("req_bp_total_points").EmptyValue(0);
    Map(&BattlePassData::Level).Name("level").EmptyValue(0);
    Map(&BattlePassData::IsAdvertiseReward).Name("is_advertise_reward").EmptyValue(false);
}

} // namespace Vantrel::Engine::Data
