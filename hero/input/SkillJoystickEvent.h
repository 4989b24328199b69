#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// Raised by the skill joystick of the match screen: the player of the runner whose skill button it is drags
// it in a direction, or lets it go. The input controller of that runner, on its player's peer, keeps the
// drag as the skill's aim.
struct SkillJoystickEvent : Platform::BusEvent<SkillJoystickEvent>
{
    enum class E : std::int32_t
    {
        Drag = 0,
        Release = 1,
    };

    E EventType{};
    Platform::Net::PlayerRef PlayerRef;
    // The stick's deflection while dragged (any length).
    Platform::Vector2 Direction;

    static void Trigger(E eventType, Platform::Net::PlayerRef playerRef, Platform::Vector2 direction = {})
    {
        SkillJoystickEvent& e = Instance();
        e.EventType = eventType;
        e.PlayerRef = playerRef;
        e.Direction = direction;
        Raise();
    }
};

} // namespace Vantrel::Engine
