#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// A buff added to or removed from a player's runner, all of them removed, or the buff display refreshed.
struct BuffEvent : Platform::BusEvent<BuffEvent>
{
    enum class E : std::int32_t
    {
        Add = 0,
        Remove = 1,
        RemoveAll = 2,
        UpdateUI = 3,
    };

    E EventType{};
    Platform::Net::PlayerRef PlayerRef;
    std::int32_t BuffId = 0;

    static void Trigger(E eventType, Platform::Net::PlayerRef playerRef, std::int32_t buffId)
    {
        BuffEvent& e = Instance();
        e.EventType = eventType;
        e.PlayerRef = playerRef;
        e.BuffId = buffId;
        Raise();
    }
    static void Trigger(E eventType, Platform::Net::PlayerRef playerRef)
    {
        BuffEvent& e = Instance();
        e.EventType = eventType;
        e.PlayerRef = playerRef;
        Raise();
    }
};

} // namespace Vantrel::Engine
