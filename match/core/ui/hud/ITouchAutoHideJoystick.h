#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Vantrel::Engine
{

// The auto-hiding touch joystick of the HUD, found inside the JOYSTICK control set. Its value event carries
// the stick's deflection while dragged; its release event fires when the finger lifts.
class ITouchAutoHideJoystick
{
public:
    virtual ~ITouchAutoHideJoystick() = default;

    virtual Platform::Event<Platform::Vector2>& ValueChanged() = 0;
    virtual Platform::Event<>& PointerReleased() = 0;

    // Puts the stick back to its resting place.
    virtual void ReturnToNeutral() = 0;
    // Forgets any drag state.
    virtual void ResetJoystick() = 0;
    // Ends the drag, hides the stick and raises the release event.
    virtual void Clear() = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

} // namespace Vantrel::Engine
