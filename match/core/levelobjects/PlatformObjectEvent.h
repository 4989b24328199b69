#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// A runner died (platforms and windmills let go of it), or every runner is dead (the level objects reset).
struct PlatformObjectEvent : Platform::BusEvent<PlatformObjectEvent>
{
    enum class E : std::int32_t
    {
        Dead = 0,
        AllDead = 1,
    };

    E EventType{};
    Platform::Net::PlayerRef PlayerRef;

    static void Trigger(E eventType, Platform::Net::PlayerRef playerRef)
    {
        PlatformObjectEvent& e = Instance();
        e.EventType = eventType;
        e.PlayerRef = playerRef;
        Raise();
    }
};

} // namespace Vantrel::Engine
