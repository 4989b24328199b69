#pragma once

namespace Vantrel::Platform
{

// Frame time of the current engine (see Engine::Step). Without a current engine the getters read zero
// (time scale one) and the setters throw std::logic_error.
class Time
{
public:
    Time() = delete;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled time since the engine started, in seconds.
    static float GetTime();
    static double TimeAsDouble();
    static float UnscaledTime();
    static float TimeScale();
    // Negative or non-finite scales are refused with an error log.
    static void SetTimeScale(float scale);
    static int FrameCount();
    // Advanced by the unscaled frame time, so that tests stay deterministic.
    static double RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
};

} // namespace Vantrel::Platform
