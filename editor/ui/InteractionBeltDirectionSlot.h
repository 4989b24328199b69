/*
 * Connects two toggles to the two belt directions: the click handlers hand a direction and the
 * toggle's state to the base's Pick, and RowToggles gives the base the toggles themselves.
 */
#pragma once

#include "editor/ui/InteractionToggleRowSlot.h"
#include "level/ConveyorBeltDirection.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The toggle row of a conveyor belt's direction: one toggle per value, in the order of the values.
class InteractionBeltDirectionSlot final
    : public InteractionToggleRowSlot<InteractionBeltDirectionSlot, ConveyorBeltDirection>
{
public:
    InteractionBeltDirectionSlot() = default;
    // The toggles are copied by name, so a toggle added to the class has to be added here too, or
    // a copy starts without it.
    InteractionBeltDirectionSlot(const InteractionBeltDirectionSlot& other)
        : InteractionToggleRowSlot(other), _toggleLeft(other._toggleLeft), _toggleRight(other._toggleRight)
    {
    }

    void OnLeftClicked(bool state) { Pick(ConveyorBeltDirection::Left, state); }
    void OnRightClicked(bool state) { Pick(ConveyorBeltDirection::Right, state); }

protected:
    std::vector<Platform::Toggle*> RowToggles() const override
    {
        // Left comes before Right to follow the enum's values; swapping them would break that
        // order.
        return {_toggleLeft.Get(), _toggleRight.Get()};
    }

private:
    Platform::Ref<Platform::Toggle> _toggleLeft;
    VANTREL_FIELD(InteractionBeltDirectionSlot, _toggleLeft);
    Platform::Ref<Platform::Toggle> _toggleRight;
    VANTREL_FIELD(InteractionBeltDirectionSlot, _toggleRight);
};

} // namespace Vantrel::Engine::UserLevelEditor
