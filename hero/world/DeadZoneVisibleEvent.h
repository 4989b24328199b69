#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// Whether the dead zone's overlay is to be shown, on the event bus. Nothing raises or listens to it yet.
struct DeadZoneVisibleEvent : Platform::BusEvent<DeadZoneVisibleEvent>
{
    enum class E : std::int32_t
    {
        Show = 0,
        Hide = 1,
    };
    E EventType = E::Show;

    static void Trigger(E eventType)
    {
        DeadZoneVisibleEvent& e = Instance();
        e.EventType = eventType;
        Raise();
    }
};

} // namespace Vantrel::Engine
