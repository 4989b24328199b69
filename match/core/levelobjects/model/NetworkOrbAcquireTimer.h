#pragma once

#include "platform/net/TickTimer.h"
#include "platform/net/WordCodec.h"

namespace Vantrel::Engine
{

// The delay before a runner may take an orb of one kind again, as networked state holds it (one word).
struct NetworkOrbAcquireTimer
{
    Platform::Net::TickTimer DelayTimer;

    // The delay runs `seconds` from the runner's current tick.
    void StartDelayTimer(const Platform::Net::NetworkRunner& runner, float seconds)
    {
        DelayTimer = Platform::Net::TickTimer::CreateFromSeconds(runner, seconds);
    }
    // Expired or not running.
    bool IsExpired(const Platform::Net::NetworkRunner& runner) const
    {
        return DelayTimer.ExpiredOrNotRunning(runner);
    }

    bool operator==(const NetworkOrbAcquireTimer&) const = default;
};
VANTREL_NET_STRUCT(NetworkOrbAcquireTimer, DelayTimer)

} // namespace Vantrel::Engine
