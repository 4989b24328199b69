/*
 * Ties two toggles to the positive and negative signal types. Each click handler hands Pick its
 * fixed type along with the toggle's new state, and RowToggles lists the toggles for the base.
 * Both on and off states are passed along, so the handlers decide nothing themselves.
 */
#pragma once

#include "editor/ui/InteractionToggleRowSlot.h"
#include "level/SignalType.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The toggle row of a path blocker's answer to its group's signal: one toggle per value, in the order of the
// values.
class InteractionSignalTypeSlot final : public InteractionToggleRowSlot<InteractionSignalTypeSlot, SignalType>
{
public:
    InteractionSignalTypeSlot() = default;
    // Copies the references to the toggles; everything else in the row is left to the base's copy
    // constructor.
    InteractionSignalTypeSlot(const InteractionSignalTypeSlot& other)
        : InteractionToggleRowSlot(other), _togglePositive(other._togglePositive),
          _toggleNegative(other._toggleNegative)
    {
    }

    void OnPositiveClicked(bool state) { Pick(SignalType::Positive, state); }
    void OnNegativeClicked(bool state) { Pick(SignalType::Negative, state); }

protected:
    std::vector<Platform::Toggle*> RowToggles() const override
    {
        // Positive comes first because the position stands for the type; swapping the two would
        // tie each toggle to the other's value.
        return {_togglePositive.Get(), _toggleNegative.Get()};
    }

private:
    Platform::Ref<Platform::Toggle> _togglePositive;
    VANTREL_FIELD(InteractionSignalTypeSlot, _togglePositive);
    Platform::Ref<Platform::Toggle> _toggleNegative;
    VANTREL_FIELD(InteractionSignalTypeSlot, _toggleNegative);
};

} // namespace Vantrel::Engine::UserLevelEditor
