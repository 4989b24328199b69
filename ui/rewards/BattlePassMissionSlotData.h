#pragma once

#include "framework/ui/ISlotUIData.h"
#include "match/core/backend/BattlePassType.h"
#include "match/core/backend/DailyMission.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine
{
struct UserData;
}

namespace Vantrel::UI::Lobby::BattlePass
{

// One row of the battle-pass missions page: a daily mission (tier Normal, numbers 1 to 5) or a battle-pass
// mission (tier VIP, numbers 6 to 10), drawn from its row of the daily-mission table and the account's claim
// state of the row's reward task. A mission the table lacks has no icon, description or target.
class BattlePassMissionSlotData final : public Core::UI::ISlotUIData
{
public:
    static constexpr const char* kLogTag = "BattlePassMissionSlotData";
    static constexpr const char* EXPECTED_DAILY_MISSION_REWARD_POINTS_KEY =
        "expected_daily_mission_reward_points";
    static constexpr const char* EXPECTED_PASS_MISSION_REWARD_POINTS_KEY =
        "expected_pass_mission_reward_points";

    BattlePassMissionSlotData(const Engine::DailyMission& dailyMission, std::string taskId,
                              std::int32_t missionNumber, Engine::BattlePassType tier,
                              const Engine::UserData& account);

    // The pass points the mission pays, as configured for its tier (read anew at every call).
    std::int32_t RewardPassPoint() const;

    std::string TaskId;
    std::string IconPath;
    std::int32_t MissionNumber = 0;
    Engine::BattlePassType Tier = Engine::BattlePassType::Normal;
    std::string MissionTitle;
    std::string MissionDesc;
    std::int32_t ProgressCount = 0;
    std::int32_t MeasureCount = 0;
    bool IsClaimable = false;
    bool IsClaimed = false;
};

} // namespace Vantrel::UI::Lobby::BattlePass
