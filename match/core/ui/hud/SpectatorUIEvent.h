#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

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

    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, const Platform::Net::NetworkRunner* source = nullptr)
    {
        SpectatorUIEvent& e = Instance();
        e.EventType = eventType;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::UI
