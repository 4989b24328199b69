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

// A command to the follow camera, on the event bus. Every peer's follow camera stores it in its networked
// command (the state authority's value is the one all peers end with) and acts on a change.
struct CameraFollowerEvent : Platform::BusEvent<CameraFollowerEvent>
{
    enum class E : std::int32_t
    {
        Ready = 0,
        On = 1,
        Off = 2,
        PlayerDead = 3,
        StartDeadZone = 4,
    };
    E EventType = E::Ready;

    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, const Platform::Net::NetworkRunner* source = nullptr)
    {
        CameraFollowerEvent& e = Instance();
        e.EventType = eventType;
        e.Source = source;
        Raise();
    }
};
VANTREL_NET_ENUM(CameraFollowerEvent::E, Ready, StartDeadZone)

} // namespace Vantrel::Engine
