#pragma once

#include "platform/net/WordCodec.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// A command to the match's dead zone, on the event bus. The state authority's dead zone stores it in its
// networked command, which every peer acts on when it changes.
struct DeadZoneEvent : Platform::BusEvent<DeadZoneEvent>
{
    enum class E : std::int32_t
    {
        StartTimer = 0,
        On = 1,
        Off = 2,
        Stop = 3,
        StartImmediately = 4,
        Shrink = 5,
    };
    E EventType = E::StartTimer;

    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, const Platform::Net::NetworkRunner* source = nullptr)
    {
        DeadZoneEvent& e = Instance();
        e.EventType = eventType;
        e.Source = source;
        Raise();
    }
};
VANTREL_NET_ENUM(DeadZoneEvent::E, StartTimer, Shrink)

} // namespace Vantrel::Engine
