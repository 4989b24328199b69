/*
 * Steps a time up or down: SetValue and both buttons end in OnValueChanged, which rounds the time,
 * shows it and reports it.
 */
#include "editor/ui/InteractionDurationSlot.h"

#include "editor/ui/InteractionSlotFormat.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionDurationSlot::InteractionDurationSlot(const InteractionDurationSlot& other)
    : Cloneable(other), InteractionSlotCallback<float>(other), _textSlotName(other._textSlotName),
      _textDuration(other._textDuration), _minDuration(other._minDuration), _maxDuration(other._maxDuration),
      _modifier(other._modifier), _value(other._value)
{
}

void InteractionDurationSlot::SetSlot(const std::string& slotName, float min, float max, float mod)
{
    if (Platform::Text* name = _textSlotName.Get())
    {
        name->SetText(slotName);
    }
    _minDuration = min;
    _maxDuration = max;
    _modifier = mod;
}

void InteractionDurationSlot::SetValue(float value)
{
    _value = value;
    OnValueChanged();
}

void InteractionDurationSlot::OnValueChanged()
{
    // Rounding comes first so that the text and the reported value agree, and so that float error
    // from repeated steps such as 0.1 does not build up.
    _value = InteractionSlotFormat::RoundToHundredths(_value);
    if (Platform::Text* text = _textDuration.Get())
    {
        text->SetText(InteractionSlotFormat::Shortest(_value) + "s");
    }
    Report(_value);
}

void InteractionDurationSlot::OnAddClicked()
{
    if (!IsBound())
    {
        return;
    }
    // With the default limits 9.8 plus 0.5 stops at 10, and a value of 12 given through SetValue
    // also drops to 10 on this press.
    _value = std::min(_maxDuration, _value + _modifier);
    OnValueChanged();
}

void InteractionDurationSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _value = std::max(_minDuration, _value - _modifier);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
