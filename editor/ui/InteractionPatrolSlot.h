/*
 * Ties two toggles to the two ways a platform can follow its path. Each click handler passes its
 * own mode and the toggle's new state to Pick, and RowToggles gives the base the toggles
 * themselves. The handlers do not filter the state, so turning a toggle off reaches Pick too.
 */
#pragma once

#include "editor/ui/InteractionToggleRowSlot.h"
#include "level/MovingPlatformMode.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The toggle row of how a moving platform follows its path: one toggle per value, in the order of the values.
class InteractionPatrolSlot final : public InteractionToggleRowSlot<InteractionPatrolSlot, MovingPlatformMode>
{
public:
    InteractionPatrolSlot() = default;
    InteractionPatrolSlot(const InteractionPatrolSlot& other)
        : InteractionToggleRowSlot(other), _toggleLoop(other._toggleLoop), _togglePatrol(other._togglePatrol)
    {
    }

    void OnLoopClicked(bool state) { Pick(MovingPlatformMode::Loop, state); }
    void OnPatrolClicked(bool state) { Pick(MovingPlatformMode::Patrol, state); }

protected:
    std::vector<Platform::Toggle*> RowToggles() const override
    {
        // The position in this list stands for the mode, so a new mode's toggle must go in at its
        // value's place.
        return {_toggleLoop.Get(), _togglePatrol.Get()};
    }

private:
    Platform::Ref<Platform::Toggle> _toggleLoop;
    VANTREL_FIELD(InteractionPatrolSlot, _toggleLoop);
    Platform::Ref<Platform::Toggle> _togglePatrol;
    VANTREL_FIELD(InteractionPatrolSlot, _togglePatrol);
};

} // namespace Vantrel::Engine::UserLevelEditor
