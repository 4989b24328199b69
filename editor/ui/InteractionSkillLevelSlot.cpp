/*
 * Steps a whole-number level between two limits and shows it as plain digits. SetSlot supplies the
 * limits and the step, and SetValue or a button then changes the level. Both routes end in
 * OnValueChanged, which updates the text and reports to the bound callback, if there is one.
 */
#include "editor/ui/InteractionSkillLevelSlot.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionSkillLevelSlot::InteractionSkillLevelSlot(const InteractionSkillLevelSlot& other)
    : Cloneable(other), InteractionSlotCallback<std::int32_t>(other), _textLevel(other._textLevel),
      _minLevel(other._minLevel), _maxLevel(other._maxLevel), _modifier(other._modifier), _value(other._value)
{
}

void InteractionSkillLevelSlot::SetSlot(std::int32_t min, std::int32_t max, std::int32_t mod)
{
    _minLevel = min;
    _maxLevel = max;
    _modifier = mod;
}

void InteractionSkillLevelSlot::SetValue(std::int32_t value)
{
    _value = value;
    OnValueChanged();
}

void InteractionSkillLevelSlot::OnValueChanged()
{
    if (Platform::Text* text = _textLevel.Get())
    {
        text->SetText(std::to_string(_value));
    }
    // Reports values set from code as well, so a callback bound before SetValue receives the
    // initial level.
    Report(_value);
}

void InteractionSkillLevelSlot::OnAddClicked()
{
    if (!IsBound())
    {
        return;
    }
    // With limits 1 to 5 and step 3, 4 goes to 5, not 7.
    _value = std::min(_maxLevel, _value + _modifier);
    OnValueChanged();
}

void InteractionSkillLevelSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _value = std::max(_minLevel, _value - _modifier);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
