/*
 * A row that joins the button handling of InteractionStepperSlotBase with the reporting of
 * InteractionSlotCallback. A caller sets the limits, then the value, and binds last if that first
 * value should not be reported.
 */
#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A whole number stepped within its range, shown as it is.
class InteractionNumberSlot final
    : public Platform::Cloneable<InteractionNumberSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<std::int32_t>
{
public:
    InteractionNumberSlot() = default;
    InteractionNumberSlot(const InteractionNumberSlot& other);

    // Changes the caption, limits and step but neither shows nor reports a number. It expects min
    // not to exceed max, and a positive mod, the distance of one press.
    void SetSlot(const std::string& slotName, std::int32_t min, std::int32_t max, std::int32_t mod);
    // Stored unclamped (only the buttons clamp), then shown and reported.
    void SetValue(std::int32_t value);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    std::int32_t Value() const { return _value; }

private:
    Platform::Ref<Platform::Text> _textSlotName;
    VANTREL_FIELD(InteractionNumberSlot, _textSlotName);
    Platform::Ref<Platform::Text> _textNumber;
    VANTREL_FIELD(InteractionNumberSlot, _textNumber);
    std::int32_t _minNumber = 1;
    VANTREL_FIELD(InteractionNumberSlot, _minNumber);
    std::int32_t _maxNumber = 128;
    VANTREL_FIELD(InteractionNumberSlot, _maxNumber);
    std::int32_t _modifier = 1;
    VANTREL_FIELD(InteractionNumberSlot, _modifier);
    // Starts at 0, below the default minimum of 1, so the row needs a SetValue before its number
    // means anything.
    std::int32_t _value = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
