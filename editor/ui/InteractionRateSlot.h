/*
 * Declares a stepper row for a rate, with a caption, a step size and a value callback.
 */
#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A rate from 0 to 1, stepped and shown as a whole percentage ("70%"); it keeps at most two decimals.
class InteractionRateSlot final : public Platform::Cloneable<InteractionRateSlot, InteractionStepperSlotBase>,
                                  public InteractionSlotCallback<float>
{
public:
    InteractionRateSlot() = default;
    InteractionRateSlot(const InteractionRateSlot& other);

    // Sets the caption and the step only; the rate and its text stay as they are until the next
    // SetValue or press.
    void SetSlot(const std::string& slotName, float mod);
    // Rounded to two decimals but not held to 0 to 1, then shown and reported: 0.456 is kept as
    // 0.46 and shown as "46%".
    void SetValue(float value);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    float Value() const { return _value; }

private:
    Platform::Ref<Platform::Text> _textSlotName;
    VANTREL_FIELD(InteractionRateSlot, _textSlotName);
    Platform::Ref<Platform::Text> _textRate;
    VANTREL_FIELD(InteractionRateSlot, _textRate);
    // The step of one press, as a fraction: 0.1 is ten percentage points.
    float _modifier = 0.1f;
    VANTREL_FIELD(InteractionRateSlot, _modifier);
    float _value = 0.0f;
};

} // namespace Vantrel::Engine::UserLevelEditor
