#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// Shows the direction guide at the start of a race. Source is the peer whose countdown ended.
struct DirectionGuideUIEvent : Platform::BusEvent<DirectionGuideUIEvent>
{
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(const Platform::Net::NetworkRunner* source = nullptr)
    {
        Instance().Source = source;
        Raise();
    }
};

} // namespace Vantrel::UI
