/*
 * Steps a whole number by a settable amount: SetSlot prepares the caption and limits, SetValue
 * supplies the number, and the buttons share its path through OnValueChanged.
 */
#include "editor/ui/InteractionNumberSlot.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionNumberSlot::InteractionNumberSlot(const InteractionNumberSlot& other)
    : Cloneable(other), InteractionSlotCallback<std::int32_t>(other), _textSlotName(other._textSlotName),
      _textNumber(other._textNumber), _minNumber(other._minNumber), _maxNumber(other._maxNumber),
      _modifier(other._modifier), _value(other._value)
{
}

void InteractionNumberSlot::SetSlot(const std::string& slotName, std::int32_t min, std::int32_t max,
                                    std::int32_t mod)
{
    if (Platform::Text* name = _textSlotName.Get())
    {
        name->SetText(slotName);
    }
    // The current number is not clamped to the new limits here; the next button press does that.
    _minNumber = min;
    _maxNumber = max;
    _modifier = mod;
}

void InteractionNumberSlot::SetValue(std::int32_t value)
{
    _value = value;
    OnValueChanged();
}

void InteractionNumberSlot::OnValueChanged()
{
    if (Platform::Text* text = _textNumber.Get())
    {
        text->SetText(std::to_string(_value));
    }
    Report(_value);
}

void InteractionNumberSlot::OnAddClicked()
{
    // An unbound row ignores presses, so its number can't move away from a value that nothing
    // would write.
    if (!IsBound())
    {
        return;
    }
    // A clamped step is not undone by its opposite: with a maximum of 128 and a step of 5, 126
    // goes to 128, and minus then gives 123.
    _value = std::min(_maxNumber, _value + _modifier);
    OnValueChanged();
}

void InteractionNumberSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _value = std::max(_minNumber, _value - _modifier);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
