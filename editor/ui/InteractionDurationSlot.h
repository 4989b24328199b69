#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A time in seconds, stepped within its range and shown as "1.5s"; every value it shows and reports has at
// most two decimals.
class InteractionDurationSlot final
    : public Platform::Cloneable<InteractionDurationSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<float>
{
public:
    InteractionDurationSlot() = default;
    InteractionDurationSlot(const InteractionDurationSlot& other);

    void SetSlot(const std::string& slotName, float min, float max, float mod);
    // Stored unclamped (only the buttons clamp), then shown and reported.
    void SetValue(float value);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    float Value() const { return _value; }

private:
    Platform::Ref<Platform::Text> _textSlotName;
    VANTREL_FIELD(InteractionDurationSlot, _textSlotName);
    Platform::Ref<Platform::Text> _textDuration;
    VANTREL_FIELD(InteractionDurationSlot, _textDuration);
    float _minDuration = 0.5f;
    VANTREL_FIELD(InteractionDurationSlot, _minDuration);
    float _maxDuration = 10.0f;
    VANTREL_FIELD(InteractionDurationSlot, _maxDuration);
    float _modifier = 0.5f;
    VANTREL_FIELD(InteractionDurationSlot, _modifier);
    float _value = 0.0f;
};

} // namespace Vantrel::Engine::UserLevelEditor
