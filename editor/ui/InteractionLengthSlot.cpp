/*
 * Keeps a length together with its upper limit: SetValue takes both, the buttons clamp against
 * them, and OnValueChanged passes each result to the text and the callback.
 */
#include "editor/ui/InteractionLengthSlot.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionLengthSlot::InteractionLengthSlot(const InteractionLengthSlot& other)
    : Cloneable(other), InteractionSlotCallback<std::int32_t>(other), _textLength(other._textLength),
      _maxLength(other._maxLength), _value(other._value)
{
}

void InteractionLengthSlot::SetValue(std::int32_t value, std::int32_t maxLength)
{
    _value = value;
    _maxLength = maxLength;
    OnValueChanged();
}

void InteractionLengthSlot::OnValueChanged()
{
    if (Platform::Text* text = _textLength.Get())
    {
        text->SetText(std::to_string(_value) + "m");
    }
    Report(_value);
}

void InteractionLengthSlot::OnAddClicked()
{
    if (!IsBound())
    {
        return;
    }
    // Lengths stay odd until an even maximum cuts a step short: with a maximum of 10, 9 goes to
    // 10, and minus then gives 8.
    _value = std::min(_maxLength, _value + 2);
    OnValueChanged();
}

void InteractionLengthSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _value = std::max(MIN_LENGTH, _value - 2);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
