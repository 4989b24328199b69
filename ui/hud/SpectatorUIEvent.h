#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// The spectator overlay: shown when the own runner died (Dead), hidden when it spawns (Off).
struct SpectatorUIEvent : Platform::BusEvent<SpectatorUIEvent>
{
    enum class E : std::int32_t
    {
        Off = 0,
        Dead = 1,
    };

    E EventType{};

    static void Trigger(E eventType)
    {
        SpectatorUIEvent& e = Instance();
        e.EventType = eventType;
        Raise();
    }
};

} // namespace Vantrel::UI
