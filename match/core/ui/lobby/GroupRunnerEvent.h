#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// Which of the party manager's three lists has just been refreshed, broadcast on the event bus for the
// friends and party screens and the lobby's counter badges.
struct GroupRunnerEvent : Platform::BusEvent<GroupRunnerEvent>
{
    enum class E : std::int32_t
    {
        AsyncNormal = 0,  // the friend list
        AsyncInvite = 1,  // the party invites
        AsyncRequest = 2, // the friend requests
    };

    E EventType{};

    static void Trigger(E eventType)
    {
        Instance().EventType = eventType;
        Raise();
    }
};

} // namespace Vantrel::UI
