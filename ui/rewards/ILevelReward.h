#pragma once

#include "ui/rewards/LevelRewardSlotData.h"

#include <memory>
#include <vector>

namespace Vantrel::UI::Rewards
{

// A level reward track: the experience it measures, the progress within the current level and one slot per
// rewarded level, in track order.
class ILevelReward
{
public:
    virtual ~ILevelReward() = default;

    virtual float UserExp() const = 0;
    // 0 to 1 within the current level's section.
    virtual float ExpProgress() const = 0;
    // Built anew from the tables and the account on every call.
    virtual std::vector<std::shared_ptr<LevelRewardSlotData>> RewardSlotDataList() const = 0;

    // True when any slot of the track can be claimed.
    bool IsClaimableRewardExist() const;

    // The experience gathered in a section over the section's size, the size raised to at least 1 and the
    // quotient clamped to 0..1 (an undefined quotient gives 0).
    static float SectionProgress(float expInSection, float sectionSize);
};

} // namespace Vantrel::UI::Rewards
