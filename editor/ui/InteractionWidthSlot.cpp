/*
 * Keeps a width that the two buttons step within limits, and sends each new value to the text and
 * then to the bound callback.
 */
#include "editor/ui/InteractionWidthSlot.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionWidthSlot::InteractionWidthSlot(const InteractionWidthSlot& other)
    : Cloneable(other), InteractionSlotCallback<std::int32_t>(other), _textWidth(other._textWidth),
      _value(other._value)
{
}

void InteractionWidthSlot::SetValue(std::int32_t value)
{
    _value = value;
    OnValueChanged();
}

void InteractionWidthSlot::OnValueChanged()
{
    if (Platform::Text* text = _textWidth.Get())
    {
        text->SetText(std::to_string(_value) + "m");
    }
    Report(_value);
}

void InteractionWidthSlot::OnAddClicked()
{
    // An unbound row ignores presses, so its value cannot drift from what it edits.
    if (!IsBound())
    {
        return;
    }
    // 61 becomes 63; at 63 the sum 65 is cut back to 63.
    _value = std::min(MAX_WIDTH, _value + 2);
    OnValueChanged();
}

void InteractionWidthSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    // 5 becomes 3, and 3 stays 3.
    _value = std::max(MIN_WIDTH, _value - 2);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
