/*
 * Gives static access to the FrameClock of the current engine. The getters look the engine up on
 * each call through Clock(), so they follow a change of engine and have a fallback value when
 * there is none. The setters go through Engine::Require() instead and log an error when the clock
 * returns false.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameClock.h"

namespace Vantrel::Platform
{

namespace
{
const FrameClock* Clock()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->Clock() : nullptr;
}
} // namespace

float Time::DeltaTime()
{
    return Clock() ? Clock()->DeltaTime() : 0.0f;
}
float Time::UnscaledDeltaTime()
{
    return Clock() ? Clock()->UnscaledDeltaTime() : 0.0f;
}
float Time::GetTime()
{
    // The cast to float loses fine steps as the time grows; TimeAsDouble() returns the value
    // uncast.
    return Clock() ? static_cast<float>(Clock()->Time()) : 0.0f;
}
double Time::TimeAsDouble()
{
    return Clock() ? Clock()->Time() : 0.0;
}
float Time::UnscaledTime()
{
    return Clock() ? static_cast<float>(Clock()->UnscaledTime()) : 0.0f;
}
float Time::TimeScale()
{
    return Clock() ? Clock()->TimeScale() : 1.0f;
}
int Time::FrameCount()
{
    return Clock() ? Clock()->FrameCount() : 0;
}
double Time::RealtimeSinceStartup()
{
    return Clock() ? Clock()->RealtimeSinceStartup() : 0.0;
}
float Time::FixedDeltaTime()
{
    // Falls back to the clock's default step, not to zero like the other durations.
    return Clock() ? Clock()->FixedDeltaTime() : FrameClock::kDefaultFixedDeltaTime;
}

void Time::SetTimeScale(float scale)
{
    if (!Engine::Require().Clock().SetTimeScale(scale))
    {
        Debug::LogError("Time scale must be a finite value of zero or more");
    }
}

void Time::SetFixedDeltaTime(float step)
{
    if (!Engine::Require().Clock().SetFixedDeltaTime(step))
    {
        Debug::LogError("Fixed delta time must be a positive finite value");
    }
}

} // namespace Vantrel::Platform
