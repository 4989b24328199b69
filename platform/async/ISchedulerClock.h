#pragma once

#include "platform/async/DelayType.h"

namespace Vantrel::Platform
{

// The clock the scheduler reads: the engine's frame clock in the game, a hand-driven one in tools.
class ISchedulerClock
{
public:
    // One reading, taken once per pump.
    struct Reading
    {
        double time = 0.0;         // scaled game time, seconds
        double unscaledTime = 0.0; // unscaled frame time, seconds
        double realtime = 0.0;     // real time since start-up, seconds
        int frameCount = 0;

        double On(DelayType type) const
        {
            switch (type)
            {
            case DelayType::UnscaledDeltaTime:
                return unscaledTime;
            case DelayType::Realtime:
                return realtime;
            case DelayType::DeltaTime:
            default:
                return time;
            }
        }
    };

    virtual ~ISchedulerClock() = default;
    virtual Reading Now() const = 0;
};

} // namespace Vantrel::Platform
