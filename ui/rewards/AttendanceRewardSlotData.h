#pragma once

#include "framework/ui/ISlotUIData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// One day of the welcome attendance calendar: the day shown to the player, its backend task and rewards, the
// reward it shows and where the account stands with the task.
class AttendanceRewardSlotData final : public Core::UI::ISlotUIData
{
public:
    std::int32_t TargetDay = 0;
    std::string TaskId;
    std::vector<std::string> RewardIds;
    std::string IconPath;
    std::string ContentNameKey;
    std::int32_t Amount = 0;
    bool IsClaimed = false;
    bool IsClaimable = false;
};

} // namespace Vantrel::UI::Lobby
