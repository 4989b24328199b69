#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// A sign-in or a sign-out, announced on the event bus to the title and settings screens.
struct AuthEvent : Platform::BusEvent<AuthEvent>
{
    enum class E : std::int32_t
    {
        SignedIn = 0,
        SignedOut = 1,
    };

    E EventType{};

    static void Trigger(E eventType)
    {
        Instance().EventType = eventType;
        Raise();
    }
};

} // namespace Vantrel::Engine
