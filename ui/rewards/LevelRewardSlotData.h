#pragma once

#include "framework/ui/ISlotUIData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::UI::Rewards
{

// One slot of a level reward track: the rewarded level's task, what it pays and whether the account may claim
// it or has claimed it.
class LevelRewardSlotData : public Core::UI::ISlotUIData
{
public:
    std::string TaskId;
    // Passed on to the claim.
    std::vector<std::string> RewardIds;
    // The level number as text.
    std::string TargetName;
    // The amount of the first reward id.
    int32_t TargetAmount = 0;
    float TargetRequiredExp = 0.0f;
    std::string IconPath;
    bool IsRewardGettable = false;
    bool IsRewarded = false;

    // Neither claimable nor claimed.
    bool IsLocked() const { return !IsRewardGettable && !IsRewarded; }
    // What a claim that has ended leaves: claimed, no longer claimable.
    void MarkClaimed();
};

} // namespace Vantrel::UI::Rewards
