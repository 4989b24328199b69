#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/TweenCurve.h"

namespace Vantrel::Platform
{

// Moves its object's world position from one point to another: after Delay seconds it runs for Duration
// seconds (scaled time) along Curve and ends exactly on the end point. A new Play replaces the running
// tween; Stop leaves the object where it is. A duration of 0 jumps to the end once the delay has passed.
class PositionTween final : public Cloneable<PositionTween>
{
public:
    PositionTween() = default;
    PositionTween(const PositionTween& other) = default;

    void Play(const Vector3& from, const Vector3& to, float duration, float delay, TweenCurve curve);
    void Stop() { _running = false; }

    bool IsRunning() const { return _running; }
    const Vector3& From() const { return _from; }
    const Vector3& To() const { return _to; }
    // The position `elapsed` seconds after Play.
    Vector3 PositionAt(float elapsed) const;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    Vector3 _from;
    Vector3 _to;
    float _duration = 0.0f;
    float _delay = 0.0f;
    float _elapsed = 0.0f;
    TweenCurve _curve = TweenCurve::Linear;
    bool _running = false;
};

} // namespace Vantrel::Platform
