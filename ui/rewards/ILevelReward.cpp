/*
 * Answers whether a track has a claimable slot and turns experience within a level into a bar
 * fraction, for example 50 of 200 into 0.25.
 */
#include "ui/rewards/ILevelReward.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::UI::Rewards
{

bool ILevelReward::IsClaimableRewardExist() const
{
    const auto slots = RewardSlotDataList();
    return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot->IsRewardGettable; });
}

float ILevelReward::SectionProgress(float expInSection, float sectionSize)
{
    const float size = std::max(sectionSize, 1.0f);
    const float progress = expInSection / size;
    // std::clamp would pass NaN through, because its comparisons are all false.
    if (std::isnan(progress))
    {
        return 0.0f;
    }
    return std::clamp(progress, 0.0f, 1.0f);
}

} // namespace Vantrel::UI::Rewards
