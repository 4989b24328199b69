#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// Drives the own runner's item button: ready, cooling down, or off (an empty slot: id and count -1). Source
// is the peer that raised it (none when the raiser has no peer at hand).
struct ItemUIEvent : Platform::BusEvent<ItemUIEvent>
{
    enum class E : std::int32_t
    {
        On = 0,
        CoolDown = 1,
        Off = 2,
    };

    E EventType{};
    std::int32_t ItemId = 0;
    std::int32_t Count = 0;
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, std::int32_t itemId, std::int32_t count,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        ItemUIEvent& e = Instance();
        e.EventType = eventType;
        e.ItemId = itemId;
        e.Count = count;
        e.Source = source;
        Raise();
    }
    static void TriggerOff(const Platform::Net::NetworkRunner* source = nullptr)
    {
        Trigger(E::Off, -1, -1, source);
    }
};

} // namespace Vantrel::UI
