/*
 * Turns one daily-mission record, a reward task id and the account into the fields a mission row
 * shows. The constructor does the table and claim lookups once, so progress and claim flags are a
 * snapshot and a later account change needs a new object. Only the pass points are looked up on
 * demand.
 */
#include "ui/rewards/BattlePassMissionSlotData.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/MissionData.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/UserData.h"
#include "ui/rewards/BattlePassConfig.h"

#include <cmath>
#include <utility>

namespace Vantrel::UI::Lobby::BattlePass
{

BattlePassMissionSlotData::BattlePassMissionSlotData(const Engine::DailyMission& dailyMission,
                                                     std::string taskId, std::int32_t missionNumber,
                                                     Engine::BattlePassType tier,
                                                     const Engine::UserData& account)
    : TaskId(std::move(taskId)), MissionNumber(missionNumber), Tier(tier)
{
    using Engine::Data::LocalizationKey;
    MissionTitle = Engine::Data::LocalizationKeyExtension::Get(
        tier == Engine::BattlePassType::Normal ? LocalizationKey::BATTLE_PASS_UI_MISSION_TYPE_NORMAL
                                               : LocalizationKey::BATTLE_PASS_UI_MISSION_TYPE_PASS);
    // Find gives a pointer to the stored pointer, so both a missing entry and an entry holding
    // null are tested.
    if (const auto* row = Engine::Data::DataManager::Instance().DailyMissionData().Find(dailyMission.TaskId);
        row != nullptr && *row != nullptr)
    {
        IconPath = (*row)->IconPath;
        MissionDesc = (*row)->Title();
        MeasureCount = (*row)->MeasureValue;
    }
    // Rounds down, so a measure of 2.9 counts as 2.
    ProgressCount = static_cast<std::int32_t>(std::floor(dailyMission.Record.MeasureValue));
    // Claim state is keyed by the reward task, not by dailyMission.TaskId, which selects the table
    // row. The member is read because the taskId parameter has been moved from.
    IsClaimable = account.HasClaimable(TaskId);
    IsClaimed = account.HasClaimed(TaskId);
    Core::DebugPrint::Log(kLogTag, std::to_string(MissionNumber) + " / " + dailyMission.TaskId);
}

std::int32_t BattlePassMissionSlotData::RewardPassPoint() const
{
    return BattlePassConfig::Integer(Tier == Engine::BattlePassType::Normal
                                         ? EXPECTED_DAILY_MISSION_REWARD_POINTS_KEY
                                         : EXPECTED_PASS_MISSION_REWARD_POINTS_KEY,
                                     kLogTag);
}

} // namespace Vantrel::UI::Lobby::BattlePass
