#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::Item
{

// A runner took an item box, its item became ready, or it used the item. Source is the peer that raised it
// (none when raised outside a session).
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
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, std::int32_t itemId, std::int32_t itemLevel, std::int32_t itemCount,
                        Platform::Net::PlayerRef playerRef,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        ItemManagerEvent& e = Instance();
        e.EventType = eventType;
        e.ItemId = itemId;
        e.ItemLevel = itemLevel;
        e.ItemCount = itemCount;
        e.PlayerRef = playerRef;
        e.Source = source;
        Raise();
    }
    // Without an item: the id and count are -1; the level stays as the previous event left it.
    static void Trigger(E eventType, Platform::Net::PlayerRef playerRef,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        Trigger(eventType, -1, Instance().ItemLevel, -1, playerRef, source);
    }
};

} // namespace Vantrel::Engine::Item
