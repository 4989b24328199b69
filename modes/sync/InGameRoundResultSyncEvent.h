#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// Shows the round winner for ExitTime seconds; TriggerOff (raised when the view hides) sets it to 0.
struct InGameRoundResultSyncEvent : Platform::BusEvent<InGameRoundResultSyncEvent>
{
    Platform::Net::PlayerRef PlayerRef;
    float ExitTime = 0.0f;
    // The peer that raised it (null: any); a manager of another peer of the same process ignores it.
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(Platform::Net::PlayerRef playerRef, float exitTime,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        InGameRoundResultSyncEvent& e = Instance();
        e.Source = source;
        e.PlayerRef = playerRef;
        e.ExitTime = exitTime;
        Raise();
    }
    static void TriggerOff()
    {
        Instance().ExitTime = 0.0f;
        Instance().Source = nullptr;
        Raise();
    }
};

} // namespace Vantrel::Engine
