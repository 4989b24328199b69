#pragma once

namespace Vantrel::Platform
{

// The engine's time state, read through Time.
class FrameClock
{
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    // Starts a frame: scaled delta = dt * time scale, unscaled delta = dt, frame count + 1.
    void Advance(float dt);

    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    double RealtimeSinceStartup() const { return _realtime; }
    float TimeScale() const { return _timeScale; }
    // False (and nothing changes) for a negative or non-finite scale.
    bool SetTimeScale(float scale);
    int FrameCount() const { return _frameCount; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    // False (and nothing changes) unless the step is positive and finite.
    bool SetFixedDeltaTime(float step);

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _realtime = 0.0;
    float _timeScale = 1.0f;
    int _frameCount = 0;
    float _fixedDeltaTime = kDefaultFixedDeltaTime;
};

} // namespace Vantrel::Platform
