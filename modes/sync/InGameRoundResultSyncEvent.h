#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine
{

// Shows the round winner for ExitTime seconds; TriggerOff (raised when the view hides) sets it to 0.
struct InGameRoundResultSyncEvent : Platform::BusEvent<InGameRoundResultSyncEvent>
{
    Platform::Net::PlayerRef PlayerRef;
    float ExitTime = 0.0f;

    static void Trigger(Platform::Net::PlayerRef playerRef, float exitTime)
    {
        InGameRoundResultSyncEvent& e = Instance();
        e.PlayerRef = playerRef;
        e.ExitTime = exitTime;
        Raise();
    }
    static void TriggerOff()
    {
        Instance().ExitTime = 0.0f;
        Raise();
    }
};

} // namespace Vantrel::Engine
