#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine
{

// Raised on the event bus at each countdown start of a round; the dead zone fades in on it.
struct CountdownSyncEvent : Platform::BusEvent<CountdownSyncEvent>
{
    static void Trigger() { Raise(); }
};

} // namespace Vantrel::Engine
