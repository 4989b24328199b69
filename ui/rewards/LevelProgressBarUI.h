#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/rewards/ILevelReward.h"
#include "ui/rewards/LevelProgressBarGeometry.h"

#include <cstdint>

namespace Vantrel::UI::Rewards
{

// The bar laid under a reward track's slots, drawn in the track list's own units so that its fill lines up
// with the slots: the fill, the marker that travels with it and the experience written on the marker. The
// bar rectangle's insets are read when the bar wakes.
class LevelProgressBarUI final : public Platform::Behaviour
{
public:
    void SetBar(const ILevelReward& levelReward);

    float GetActualProgressBarWidth(int32_t entireTaskAmount) const
    {
        return _geometry.GetActualProgressBarWidth(entireTaskAmount);
    }
    float CalculateProgressRatio(float progressBarWidth, int32_t completedTaskAmount,
                                 float expProgressOfCurLevel) const
    {
        return _geometry.CalculateProgressRatio(progressBarWidth, completedTaskAmount, expProgressOfCurLevel);
    }
    float WidthOfSlot() const { return _geometry.WidthOfSlot(); }
    const LevelProgressBarGeometry& Geometry() const { return _geometry; }

    void SetSlotWidth(float value) { _geometry.slotWidth = value; }
    void SetSpaceBetweenSlots(float value) { _geometry.spaceBetweenSlots = value; }
    void SetOffsetOfScroll(float value) { _geometry.offsetOfScroll = value; }
    void SetMarginFromAhead(float value) { _geometry.marginFromAhead = value; }

protected:
    void Awake() override;

private:
    VANTREL_SETTER_FIELD(LevelProgressBarUI, "slotWidth", SetSlotWidth);
    VANTREL_SETTER_FIELD(LevelProgressBarUI, "spaceBetweenSlots", SetSpaceBetweenSlots);
    VANTREL_SETTER_FIELD(LevelProgressBarUI, "offsetOfScroll", SetOffsetOfScroll);
    VANTREL_SETTER_FIELD(LevelProgressBarUI, "marginFromAhead", SetMarginFromAhead);
    Platform::Ref<Platform::RectTransform> _currentExpHandle;
    VANTREL_FIELD(LevelProgressBarUI, _currentExpHandle);
    Platform::Ref<Platform::Text> _textCurrentExp;
    VANTREL_FIELD(LevelProgressBarUI, _textCurrentExp);
    Platform::Ref<Platform::ProgressBar> _progressBar;
    VANTREL_FIELD(LevelProgressBarUI, _progressBar);

    LevelProgressBarGeometry _geometry;
};

} // namespace Vantrel::UI::Rewards
