/*
 * Computes where a reward track's bar ends and what its marker says, without touching any UI
 * object. Draw counts the reached slots, derives the bar width from the slot count, and passes
 * both to CalculateProgressRatio for the fill.
 */
#include "ui/rewards/LevelProgressBarGeometry.h"

#include <cmath>

namespace Vantrel::UI::Rewards
{

float LevelProgressBarGeometry::GetActualProgressBarWidth(int32_t entireTaskAmount) const
{
    return offsetOfScroll + WidthOfSlot() * static_cast<float>(entireTaskAmount) -
           (paddingLeft + paddingRight);
}

float LevelProgressBarGeometry::CalculateProgressRatio(float progressBarWidth, int32_t completedTaskAmount,
                                                       float expProgressOfCurLevel) const
{
    // Written as a negated comparison so that a NaN width is caught too.
    if (!(progressBarWidth > 0.0f) || !std::isfinite(progressBarWidth))
    {
        return 0.0f;
    }
    const float lead = marginFromAhead / progressBarWidth;
    if (completedTaskAmount <= 0)
    {
        return lead * expProgressOfCurLevel;
    }
    const float slot = WidthOfSlot() / progressBarWidth;
    // With a margin of 60, slots of 120 and a width of 630, two reached slots and half a level
    // give (60 + 120 + 60) / 630, about 0.38, which puts the marker at 240.
    return lead + slot * static_cast<float>(completedTaskAmount - 1) + slot * expProgressOfCurLevel;
}

LevelProgressBarGeometry::Drawing LevelProgressBarGeometry::Draw(const ILevelReward& levelReward) const
{
    const auto slots = levelReward.RewardSlotDataList();
    const float userExp = levelReward.UserExp();
    int32_t reached = 0;
    for (const auto& slot : slots)
    {
        if (slot->TargetRequiredExp <= userExp)
        {
            ++reached;
        }
    }
    const auto total = static_cast<int32_t>(slots.size());
    const float width = GetActualProgressBarWidth(total);
    Drawing drawing;
    // A track without slots also counts as full, since 0 >= 0.
    drawing.fill =
        reached >= total ? 1.0f : CalculateProgressRatio(width, reached, levelReward.ExpProgress());
    drawing.handleX = width * drawing.fill;
    const double whole = std::trunc(static_cast<double>(userExp));
    // The bound stays below the long long limit of about 9.22e18, beyond which the cast would be
    // undefined.
    drawing.expText = std::isfinite(whole) && std::fabs(whole) < 9.0e18
                          ? std::to_string(static_cast<long long>(whole))
                          : std::string("0");
    return drawing;
}

} // namespace Vantrel::UI::Rewards
