#include "platform/async/EngineClock.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameClock.h"

namespace Vantrel::Platform
{

ISchedulerClock::Reading EngineClock::Now() const
{
    const FrameClock& clock = _engine.Clock();
    Reading reading;
    reading.time = clock.Time();
    reading.unscaledTime = clock.UnscaledTime();
    reading.realtime = clock.RealtimeSinceStartup();
    reading.frameCount = clock.FrameCount();
    return reading;
}

} // namespace Vantrel::Platform
