#pragma once

#include "platform/engine/math/Vector2Int.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// A runner came into a one-way platform's pass-through area, or left it (raised on the server only).
struct OneWayPlatformEvent : Platform::BusEvent<OneWayPlatformEvent>
{
    enum class E : std::int32_t
    {
        TriggerIn = 0,
        TriggerOut = 1,
    };

    E EventType{};
    Platform::Vector2Int Grid;
    Platform::Net::PlayerRef PlayerRef;

    static void Trigger(E eventType, Platform::Vector2Int grid, Platform::Net::PlayerRef playerRef)
    {
        OneWayPlatformEvent& e = Instance();
        e.EventType = eventType;
        e.Grid = grid;
        e.PlayerRef = playerRef;
        Raise();
    }
};

} // namespace Vantrel::Engine
