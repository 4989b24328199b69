#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// The touch-drop block of an index starts its countdown, breaks, or comes back. Raised on the server by the
// block; its manager passes it to every peer.
struct TouchDropBlockEvent : Platform::BusEvent<TouchDropBlockEvent>
{
    enum class E : std::int32_t
    {
        StartDrop = 0,
        Drop = 1,
        Respawn = 2,
    };

    E EventType{};
    int Index = -1;

    static void Trigger(E eventType, int index)
    {
        TouchDropBlockEvent& e = Instance();
        e.EventType = eventType;
        e.Index = index;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
