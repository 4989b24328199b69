/*
 * Turns a player's experience into the fill of a stadium's level bar. SetBar counts the reached
 * slots, CalculateProgress makes an even share of sectors from them, and CalculateVisualProgress
 * bends that share to the slot layout. The resulting fill drives the bar, the marker position, the
 * background width and the choice of layer.
 */
#include "ui/rewards/StadiumLevelBarUI.h"

#include "ui/rewards/LevelRewardSlotView.h"

#include <cmath>

namespace Vantrel::UI::Rewards
{

float StadiumLevelBarUI::CalculateProgress(int32_t entireTaskCount, int32_t reachedTaskCount,
                                           float additiveProgress)
{
    // Also covers a stadium without slots, where 0 >= 0 gives 1.
    if (reachedTaskCount >= entireTaskCount)
    {
        return 1.0f;
    }
    const float sectors = static_cast<float>(entireTaskCount + 1);
    // With 4 slots, 2 reached and half of the current level done, this is 2/5 + 0.5/5 = 0.5.
    return static_cast<float>(reachedTaskCount) / sectors + additiveProgress / sectors;
}

float StadiumLevelBarUI::CalculateVisualProgress(int32_t entireTaskCount, int32_t reachedTaskCount,
                                                 float additiveProgress, float actualProgress) const
{
    const float width = _sectorWidth * static_cast<float>(entireTaskCount + 1);
    // A bar without length has nothing to fill.
    if (!(width > 0.0f))
    {
        return 0.0f;
    }
    // For a margin of 10, elements of 80 and 4 sectors' slots at width 100, the bar is 500 long
    // and this is 50/500 = 0.1.
    const float firstSlot = (_sectorMargin + _elementWidth * 0.5f) / width;
    if (reachedTaskCount == 0)
    {
        return firstSlot * additiveProgress;
    }
    if (reachedTaskCount == entireTaskCount)
    {
        return 1.0f;
    }
    // One sector before the first slot's centre, so it can be negative: 0.1 - 0.2 = -0.1. The next
    // line then stretches progress evenly about the middle: 0.5 stays 0.5.
    const float start = firstSlot - _sectorWidth / width;
    return start + (1.0f - 2.0f * start) * actualProgress;
}

void StadiumLevelBarUI::SetBar(const ILevelReward& levelReward, float minExp)
{
    const float userExp = levelReward.UserExp();
    float fill = 0.0f;
    float marker = 0.0f;
    // Experience equal to the minimum already counts as inside this stadium. Below it, fill and
    // marker keep their zeros.
    if (!(userExp < minExp))
    {
        const auto slots = levelReward.RewardSlotDataList();
        const auto total = static_cast<int32_t>(slots.size());
        int32_t reached = 0;
        for (const auto& slot : slots)
        {
            // A requirement that is met exactly counts as reached.
            if (slot->TargetRequiredExp <= userExp)
            {
                ++reached;
            }
        }
        const float progress = levelReward.ExpProgress();
        const float actual = CalculateProgress(total, reached, progress);
        fill = CalculateVisualProgress(total, reached, progress, actual);
        // The fill as a length in the layout's units: 100 * 5 * 0.5 = 250.
        marker = _sectorWidth * static_cast<float>(total + 1) * fill;
    }
    if (Platform::RectTransform* current = _transformCurrentExp.Get())
    {
        // Only x moves; the y set in the layout is kept.
        current->SetAnchoredPosition(Platform::Vector2(marker, current->AnchoredPosition().y));
    }
    if (Platform::RectTransform* background = _transformExpBg.Get())
    {
        background->SetSizeDelta(Platform::Vector2(marker, background->SizeDelta().y));
    }
    if (Platform::ProgressBar* bar = _progressBar.Get())
    {
        bar->SetValue(fill);
    }
    const std::string exp = LevelRewardSlotView::WholeNumber(userExp);
    for (const Platform::Ref<Platform::Text>& ref : _textCurrentExps)
    {
        if (Platform::Text* text = ref.Get())
        {
            text->SetText(exp);
        }
    }
    if (Platform::GameObject* onLeft = _layerCurrentExpOnLeft.Get())
    {
        onLeft->SetActive(fill <= 0.0f);
    }
    if (Platform::GameObject* common = _layerCurrentExpCommon.Get())
    {
        common->SetActive(fill > 0.0f);
    }
}

} // namespace Vantrel::UI::Rewards
