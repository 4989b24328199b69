/*
 * Steps a pitch level by one and shows it as a note name. Setting a value and pressing a button
 * both end in OnValueChanged, which writes the text first and then reports. An unbound row ignores
 * the buttons but still shows a value set from code.
 */
#include "editor/ui/InteractionPitchLevelSlot.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionPitchLevelSlot::InteractionPitchLevelSlot(const InteractionPitchLevelSlot& other)
    : Cloneable(other), InteractionSlotCallback<std::int32_t>(other), _textPitchLevel(other._textPitchLevel),
      _value(other._value)
{
}

void InteractionPitchLevelSlot::SetValue(std::int32_t value)
{
    _value = value;
    OnValueChanged();
}

void InteractionPitchLevelSlot::OnValueChanged()
{
    if (Platform::Text* text = _textPitchLevel.Get())
    {
        text->SetText(InteractionSlotFormat::PitchName(_value));
    }
    Report(_value);
}

void InteractionPitchLevelSlot::OnAddClicked()
{
    if (!IsBound())
    {
        return;
    }
    // From 20 (B2) one press gives 21 (C3); at 56 the level stays 56 and is reported again.
    _value = std::min(MaxPitchLevel, _value + 1);
    OnValueChanged();
}

void InteractionPitchLevelSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _value = std::max(MinPitchLevel, _value - 1);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
