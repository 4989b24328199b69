#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// Fever time of the main mode: raised when a runner dies and two remain.
struct FeverTimeEvent : Platform::BusEvent<FeverTimeEvent>
{
    enum class E : std::int32_t
    {
        On = 0,
        Off = 1,
    };

    E EventType{};

    static void Trigger(E eventType)
    {
        FeverTimeEvent& e = Instance();
        e.EventType = eventType;
        Raise();
    }
};

} // namespace Vantrel::UI
