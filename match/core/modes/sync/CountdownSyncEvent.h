#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// Every peer is about to start a round's countdown: each reports ready to the state authority.
// Source is the peer whose countdown raised it; a manager of another peer of the same process ignores it.
struct CountdownSyncEvent : Platform::BusEvent<CountdownSyncEvent>
{
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(const Platform::Net::NetworkRunner* source = nullptr)
    {
        Instance().Source = source;
        Raise();
    }
};

} // namespace Vantrel::Engine
