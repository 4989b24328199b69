#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// Raised by the touch joysticks of the match screen: which stick, what it did and its deflection.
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

    static void Trigger(Type joystickType, E eventType, Platform::Vector2 value)
    {
        VTJoystickEvent& e = Instance();
        e.JoystickType = joystickType;
        e.EventType = eventType;
        e.Value = value;
        Raise();
    }
};

} // namespace Vantrel::Engine
