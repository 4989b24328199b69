/*
 * Steps a rate and shows it as a percentage. SetValue and the buttons all pass through
 * OnValueChanged, which rounds the stored rate before it is shown and reported, so the text and
 * the reported value agree. The buttons work only while a callback is bound.
 */
#include "editor/ui/InteractionRateSlot.h"

#include "editor/ui/InteractionSlotFormat.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionRateSlot::InteractionRateSlot(const InteractionRateSlot& other)
    : Cloneable(other), InteractionSlotCallback<float>(other), _textSlotName(other._textSlotName),
      _textRate(other._textRate), _modifier(other._modifier), _value(other._value)
{
}

void InteractionRateSlot::SetSlot(const std::string& slotName, float mod)
{
    if (Platform::Text* name = _textSlotName.Get())
    {
        name->SetText(slotName);
    }
    _modifier = mod;
}

void InteractionRateSlot::SetValue(float value)
{
    _value = value;
    OnValueChanged();
}

void InteractionRateSlot::OnValueChanged()
{
    // Rounding here keeps float error from building up over repeated steps.
    _value = InteractionSlotFormat::RoundToHundredths(_value);
    if (Platform::Text* text = _textRate.Get())
    {
        // Rounds rather than truncates: 0.7f times 100 is just under 70, and a plain cast would
        // show 69%.
        const auto percent = static_cast<long long>(std::nearbyint(static_cast<double>(_value) * 100.0));
        text->SetText(std::to_string(percent) + "%");
    }
    Report(_value);
}

void InteractionRateSlot::OnAddClicked()
{
    if (!IsBound())
    {
        return;
    }
    // With a step of 0.1, 0.95 goes to 1.0, not 1.05.
    _value = std::min(1.0f, _value + _modifier);
    OnValueChanged();
}

void InteractionRateSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _value = std::max(0.0f, _value - _modifier);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
