/*
 * Steps through a fixed table by index; the force shown and reported is looked up from that index,
 * so it is always one of the table's entries.
 */
#include "editor/ui/InteractionForceSlot.h"

#include "editor/ui/InteractionSlotFormat.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionForceSlot::InteractionForceSlot(const InteractionForceSlot& other)
    : Cloneable(other), InteractionSlotCallback<float>(other), _textSpeed(other._textSpeed),
      _index(other._index)
{
}

void InteractionForceSlot::SetValue(float value)
{
    // The comparison is exact, which works because the table holds whole numbers that a float
    // represents exactly: 24 gives index 2, while 20 is not found and gives 0.
    const auto found = std::find(speedValues.begin(), speedValues.end(), value);
    _index = found == speedValues.end() ? 0 : static_cast<std::int32_t>(found - speedValues.begin());
    OnValueChanged();
}

void InteractionForceSlot::OnValueChanged()
{
    const float value = speedValues[static_cast<std::size_t>(_index)];
    if (Platform::Text* text = _textSpeed.Get())
    {
        text->SetText(InteractionSlotFormat::OneDecimal(value));
    }
    Report(value);
}

void InteractionForceSlot::OnAddClicked()
{
    if (!IsBound())
    {
        return;
    }
    // At index 5 a further press stays at 48 but still reports it again.
    _index = std::min(MaxIndex, _index + 1);
    OnValueChanged();
}

void InteractionForceSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _index = std::max(0, _index - 1);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
