#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine::Item
{

// A runner took an item box, its item became ready, or it used the item.
struct ItemManagerEvent : Platform::BusEvent<ItemManagerEvent>
{
    enum class E : std::int32_t
    {
        Acquire = 0,
        Ready = 1,
        Use = 2,
        DebugAcquire = 3,
    };

    E EventType{};
    std::int32_t ItemId = -1;
    std::int32_t ItemLevel = 0;
    std::int32_t ItemCount = -1;
    Platform::Net::PlayerRef PlayerRef;

    static void Trigger(E eventType, std::int32_t itemId, std::int32_t itemLevel, std::int32_t itemCount,
                        Platform::Net::PlayerRef playerRef)
    {
        ItemManagerEvent& e = Instance();
        e.EventType = eventType;
        e.ItemId = itemId;
        e.ItemLevel = itemLevel;
        e.ItemCount = itemCount;
        e.PlayerRef = playerRef;
        Raise();
    }
    // Without an item: the id and count are -1.
    static void Trigger(E eventType, Platform::Net::PlayerRef playerRef)
    {
        Trigger(eventType, -1, 0, -1, playerRef);
    }
};

} // namespace Vantrel::Engine::Item
