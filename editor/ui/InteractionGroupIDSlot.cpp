/*
 * Steps a group id within a configured range; SetValue and the buttons share OnValueChanged, which
 * shows the id and reports it.
 */
#include "editor/ui/InteractionGroupIDSlot.h"

#include "editor/ui/InteractionPanelConfig.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionGroupIDSlot::InteractionGroupIDSlot(const InteractionGroupIDSlot& other)
    : Cloneable(other), InteractionSlotCallback<std::int32_t>(other), _textWidth(other._textWidth),
      _minGroupId(other._minGroupId), _maxGroupId(other._maxGroupId), _value(other._value)
{
}

void InteractionGroupIDSlot::Awake()
{
    // This override replaces the base's Awake, so the base must be called by name or the stepper's
    // own setup would not run.
    InteractionStepperSlotBase::Awake();
    ParseGroupIdRange();
}

void InteractionGroupIDSlot::ParseGroupIdRange()
{
    const InteractionPanelConfig config;
    // The two bounds are read independently: with only a maximum of 20 configured, the default
    // range of 1 to 10 becomes 1 to 20.
    _minGroupId = config.Integer(MinKey).value_or(_minGroupId);
    _maxGroupId = config.Integer(MaxKey).value_or(_maxGroupId);
}

void InteractionGroupIDSlot::SetValue(std::int32_t value)
{
    _value = value;
    OnValueChanged();
}

void InteractionGroupIDSlot::OnValueChanged()
{
    if (Platform::Text* text = _textWidth.Get())
    {
        text->SetText(std::to_string(_value));
    }
    Report(_value);
}

void InteractionGroupIDSlot::OnAddClicked()
{
    if (!IsBound())
    {
        return;
    }
    _value = std::min(_maxGroupId, _value + 1);
    OnValueChanged();
}

void InteractionGroupIDSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _value = std::max(_minGroupId, _value - 1);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
