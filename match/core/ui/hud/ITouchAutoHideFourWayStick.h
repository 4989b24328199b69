#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Vantrel::Engine
{

// The auto-hiding four-way stick of the HUD, found inside the JOYSTICK_AUTORUN control set. Its value event
// carries the chosen direction; its release event fires when the finger lifts.
class ITouchAutoHideFourWayStick
{
public:
    virtual ~ITouchAutoHideFourWayStick() = default;

    virtual Platform::Event<Platform::Vector2>& ValueChanged() = 0;
    virtual Platform::Event<>& PointerReleased() = 0;
};

} // namespace Vantrel::Engine
