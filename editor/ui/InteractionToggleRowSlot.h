#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionToggleRowSlotBase.h"
#include "platform/engine/Cloneable.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The value of a toggle row: an enum whose values number the row's toggles from 0. A toggle turned on by the
// user while a callback is bound takes its value; a toggle turned off does nothing.
template <class Derived, class Enum>
class InteractionToggleRowSlot : public Platform::Cloneable<Derived, InteractionToggleRowSlotBase>,
                                 public InteractionSlotCallback<Enum>
{
public:
    // Stores, shows (its toggle alone on) and reports.
    void SetValue(Enum value)
    {
        _value = value;
        OnValueChanged();
    }
    void OnValueChanged()
    {
        this->ShowIndex(static_cast<std::int32_t>(_value));
        this->Report(_value);
    }
    Enum Value() const { return _value; }

protected:
    InteractionToggleRowSlot() = default;
    InteractionToggleRowSlot(const InteractionToggleRowSlot& other)
        : Platform::Cloneable<Derived, InteractionToggleRowSlotBase>(other), InteractionSlotCallback<Enum>(
                                                                                 other),
          _value(other._value)
    {
    }

    // The click handler of the toggle of `value`.
    void Pick(Enum value, bool state)
    {
        if (!state || !this->IsBound())
        {
            return;
        }
        _value = value;
        OnValueChanged();
    }
    void OnToggleChanged(std::int32_t index, bool state) override { Pick(static_cast<Enum>(index), state); }

private:
    Enum _value{};
};

} // namespace Vantrel::Engine::UserLevelEditor
