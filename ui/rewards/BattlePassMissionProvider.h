#pragma once

#include "ui/rewards/BattlePassMissionSlotData.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// The rows of the battle-pass missions page, built from the account at construction: the daily missions in
// slot order, then the battle-pass missions. The reward of the mission in slot i is the task "<prefix><i>"
// of its kind's configured prefix; the mission numbers run on from the daily missions to the pass missions.
// Every row is listed whatever the player's tier.
class BattlePassMissionProvider
{
public:
    static constexpr const char* kLogTag = "BattlePassMissionProvider";
    static constexpr const char* kDailyMissionTaskIdPrefixKey = "daily_mission_task_id_prefix";
    static constexpr const char* kPassMissionTaskIdPrefixKey = "pass_mission_task_id_prefix";

    BattlePassMissionProvider();

    // "<prefix><slot>" of the configured prefix, the slot from 1.
    static std::string TaskId(const char* prefixKey, int slot);

    std::vector<std::shared_ptr<BattlePassMissionSlotData>> SlotData;
};

} // namespace Vantrel::UI::Lobby::BattlePass
