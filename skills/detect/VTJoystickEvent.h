#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// Raised by the touch joysticks of the match screen: which stick, what it did, its deflection, the local
// player who moved it and, on a drag or release, whether the stick was on its cancel area.
struct VTJoystickEvent : Platform::BusEvent<VTJoystickEvent>
{
    enum class Type : std::int32_t
    {
        Target = 0,
        Skill = 1,
    };
    enum class E : std::int32_t
    {
        Press = 0,
        Release = 1,
        Drag = 2,
    };

    Type JoystickType{};
    E EventType{};
    Platform::Vector2 Value;
    Platform::Net::PlayerRef Owner;
    bool ShouldCancel = false;

    static void Trigger(Type joystickType, E eventType, Platform::Vector2 value,
                        Platform::Net::PlayerRef owner = Platform::Net::PlayerRef(),
                        bool shouldCancel = false)
    {
        VTJoystickEvent& e = Instance();
        e.JoystickType = joystickType;
        e.EventType = eventType;
        e.Value = value;
        e.Owner = owner;
        e.ShouldCancel = shouldCancel;
        Raise();
    }
};

} // namespace Vantrel::Engine
