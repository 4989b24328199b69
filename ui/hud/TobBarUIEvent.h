#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::UI
{

// The race-position bar's event; UpdatePlayer without an agent rebuilds its list of runners.
struct TobBarUIEvent : Platform::BusEvent<TobBarUIEvent>
{
    enum class E : std::int32_t
    {
        UpdatePlayer = 2,
        UpdateByLife = 3,
    };

    E EventType{};
    Engine::IAgent* Agent = nullptr;

    static void Trigger(E eventType, Engine::IAgent* agent)
    {
        TobBarUIEvent& e = Instance();
        e.EventType = eventType;
        e.Agent = agent;
        Raise();
    }
};

} // namespace Vantrel::UI
