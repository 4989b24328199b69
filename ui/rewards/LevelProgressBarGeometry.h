#pragma once

#include "ui/rewards/ILevelReward.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI::Rewards
{

// The reward track bar's layout in the track list's own units: one slot width (slot plus gap) per rewarded
// level, a margin before the first slot's mark and extra length past the slots, less the bar rectangle's
// insets. The fill reaches the mark of the last reached slot plus the progress within the current level.
class LevelProgressBarGeometry
{
public:
    float slotWidth = 0.0f;
    float spaceBetweenSlots = 0.0f;
    float offsetOfScroll = 0.0f;
    float marginFromAhead = 0.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;

    // What one drawing of the bar shows.
    struct Drawing
    {
        float fill = 0.0f;
        // The marker's horizontal position: the bar width times the fill.
        float handleX = 0.0f;
        // The track's experience truncated to a whole number.
        std::string expText;
    };

    float WidthOfSlot() const { return slotWidth + spaceBetweenSlots; }
    float GetActualProgressBarWidth(int32_t entireTaskAmount) const;
    // The fill for a bar of that width; a bar without length (width 0 or below) gives 0.
    float CalculateProgressRatio(float progressBarWidth, int32_t completedTaskAmount,
                                 float expProgressOfCurLevel) const;
    // Full once every slot is reached; a slot is reached when its required experience is at or below the
    // track's experience.
    Drawing Draw(const ILevelReward& levelReward) const;
};

} // namespace Vantrel::UI::Rewards
