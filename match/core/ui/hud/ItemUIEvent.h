#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// Drives the own runner's item button: ready, cooling down, or off.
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

    static void Trigger(E eventType, std::int32_t itemId, std::int32_t count)
    {
        ItemUIEvent& e = Instance();
        e.EventType = eventType;
        e.ItemId = itemId;
        e.Count = count;
        Raise();
    }
    static void TriggerOff() { Trigger(E::Off, 0, 0); }
};

} // namespace Vantrel::UI
