/*
 * Lets the player step through five speeds by position. The position is the only state the buttons
 * change; the name and the reported speed are both read from it. SetSpeedValues has to come before
 * SetValue, which searches the speeds it stored.
 */
#include "editor/ui/InteractionSpeedSlot.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

InteractionSpeedSlot::InteractionSpeedSlot(const InteractionSpeedSlot& other)
    : Cloneable(other), InteractionSlotCallback<float>(other), _textSpeed(other._textSpeed),
      _speedValues(other._speedValues), _index(other._index)
{
}

void InteractionSpeedSlot::SetSpeedValues(std::span<const float> speedValues)
{
    if (speedValues.size() > _speedValues.size())
    {
        throw std::invalid_argument("a speed row takes at most 5 speeds, not " +
                                    std::to_string(speedValues.size()));
    }
    // A shorter list replaces only the first speeds: two values leave the last three as they were.
    // The position and the text do not change.
    std::copy(speedValues.begin(), speedValues.end(), _speedValues.begin());
}

void InteractionSpeedSlot::SetValue(float value)
{
    // The match is exact, without tolerance. With speeds 1, 2, 3, 4, 5, the value 3 gives index 2
    // ("Normal"), while 2.5 gives index 0, and a bound row then reports 1.
    const auto found = std::find(_speedValues.begin(), _speedValues.end(), value);
    _index = found == _speedValues.end() ? 0 : static_cast<std::int32_t>(found - _speedValues.begin());
    OnValueChanged();
}

void InteractionSpeedSlot::OnValueChanged()
{
    if (Platform::Text* text = _textSpeed.Get())
    {
        text->SetText(speedNames[static_cast<std::size_t>(_index)]);
    }
    Report(_speedValues[static_cast<std::size_t>(_index)]);
}

void InteractionSpeedSlot::OnAddClicked()
{
    if (!IsBound())
    {
        return;
    }
    // The clamp keeps the index within both five-entry arrays, which OnValueChanged reads
    // unchecked.
    _index = std::min(MaxIndex, _index + 1);
    OnValueChanged();
}

void InteractionSpeedSlot::OnSubtractClicked()
{
    if (!IsBound())
    {
        return;
    }
    _index = std::max(0, _index - 1);
    OnValueChanged();
}

} // namespace Vantrel::Engine::UserLevelEditor
