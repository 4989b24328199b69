#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine
{

// Every peer is about to start a round's countdown: each reports ready to the state authority.
struct CountdownSyncEvent : Platform::BusEvent<CountdownSyncEvent>
{
    static void Trigger() { Raise(); }
};

} // namespace Vantrel::Engine
