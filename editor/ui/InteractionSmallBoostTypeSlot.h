/*
 * Ties three toggles to the three kinds of small boost pad. Each click handler pairs its fixed
 * kind with the toggle's new state and leaves the rest to Pick. RowToggles gives the base the same
 * toggles as a list. A new kind needs a toggle reference, a handler, a place in that list and a
 * line in the copy constructor.
 */
#pragma once

#include "editor/ui/InteractionToggleRowSlot.h"
#include "level/SmallBoostType.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The toggle row of a small boost pad's kind: one toggle per value, in the order of the values.
class InteractionSmallBoostTypeSlot final
    : public InteractionToggleRowSlot<InteractionSmallBoostTypeSlot, SmallBoostType>
{
public:
    InteractionSmallBoostTypeSlot() = default;
    // Each toggle reference is copied by name; one left out here would be unset in the copy.
    InteractionSmallBoostTypeSlot(const InteractionSmallBoostTypeSlot& other)
        : InteractionToggleRowSlot(other), _toggleNormal(other._toggleNormal), _toggleSlow(other._toggleSlow),
          _toggleFast(other._toggleFast)
    {
    }

    void OnNormalClicked(bool state) { Pick(SmallBoostType::Normal, state); }
    void OnSlowClicked(bool state) { Pick(SmallBoostType::Slow, state); }
    void OnFastClicked(bool state) { Pick(SmallBoostType::Fast, state); }

protected:
    std::vector<Platform::Toggle*> RowToggles() const override
    {
        // The order is Normal, Slow, Fast, which is not the order of speed; sorting it by speed
        // would tie toggles to the wrong kinds.
        return {_toggleNormal.Get(), _toggleSlow.Get(), _toggleFast.Get()};
    }

private:
    Platform::Ref<Platform::Toggle> _toggleNormal;
    VANTREL_FIELD(InteractionSmallBoostTypeSlot, _toggleNormal);
    Platform::Ref<Platform::Toggle> _toggleSlow;
    VANTREL_FIELD(InteractionSmallBoostTypeSlot, _toggleSlow);
    Platform::Ref<Platform::Toggle> _toggleFast;
    VANTREL_FIELD(InteractionSmallBoostTypeSlot, _toggleFast);
};

} // namespace Vantrel::Engine::UserLevelEditor
