#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::LevelObjects
{

// The server decided that a group's signal changes: on (released) or off (pressed). Raised by a switch or a
// pressure plate; the group manager of the same peer (Source) passes it to every peer.
struct GroupInteractionEvent : Platform::BusEvent<GroupInteractionEvent>
{
    bool IsOn = true;
    int GroupID = 0;
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(bool isOn, int groupID, const Platform::Net::NetworkRunner* source = nullptr)
    {
        GroupInteractionEvent& e = Instance();
        e.IsOn = isOn;
        e.GroupID = groupID;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
