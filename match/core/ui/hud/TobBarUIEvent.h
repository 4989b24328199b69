#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// The race-position bar's event; UpdatePlayer without an agent rebuilds its list of runners. Source is the
// peer that raised it (none when the raiser has no peer at hand).
struct TobBarUIEvent : Platform::BusEvent<TobBarUIEvent>
{
    enum class E : std::int32_t
    {
        On = 0,
        Off = 1,
        UpdatePlayer = 2,
        UpdateByLife = 3,
        UpdateInputAgent = 4,
    };

    E EventType{};
    Engine::IAgent* Agent = nullptr;
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, Engine::IAgent* agent,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        TobBarUIEvent& e = Instance();
        e.EventType = eventType;
        e.Agent = agent;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::UI
