#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::LevelObjects
{

// A trigger area fired its trigger id. Raised on the server by the area; Source is the area's session (none
// in a scene without one), whose trigger manager relays the id to every peer.
struct TriggerEvent : Platform::BusEvent<TriggerEvent>
{
    int TriggerID = 0;
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(int triggerID, const Platform::Net::NetworkRunner* source = nullptr)
    {
        TriggerEvent& e = Instance();
        e.TriggerID = triggerID;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
