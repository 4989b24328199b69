#pragma once

#include "platform/net/Tick.h"

namespace Vantrel::Engine
{

class IAgent;
class IRunnerMotion;

// A level object that moves the runners standing on it or riding it. The runner's movement step asks every
// ride it is on, at the start of its own tick, in forward and re-simulated ticks alike; the motion a ride
// gives for a tick depends only on that tick and on whom the object carries, so a re-run tick moves the
// runner exactly as its first run did.
class IPlatformRide
{
public:
    // Rides that carry (move the rider's place by what its platform moves) run first, then those that put
    // the platforms where they are in the tick, then those that push (move the rider through its controller
    // against the platforms as they now stand).
    enum class RideOrder
    {
        Carry = 0,
        Place = 1,
        Push = 2,
    };

    virtual ~IPlatformRide() = default;

    virtual RideOrder Order() const = 0;
    // Moves the rider for `tick`, through its motion only. `rider` is the runner the motion belongs to (null
    // for a movement that is not a runner's).
    virtual void MoveRider(IRunnerMotion& motion, const IAgent* rider, Platform::Net::Tick tick) = 0;
};

} // namespace Vantrel::Engine
