/*
 * Moves an object between two points over time: Play stores the path and restarts the clock,
 * Update advances it and asks PositionAt for the place.
 */
#include "platform/toolkit/PositionTween.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace Vantrel::Platform
{

void PositionTween::Play(const Vector3& from, const Vector3& to, float duration, float delay,
                         TweenCurve curve)
{
    _from = from;
    _to = to;
    _duration = std::max(duration, 0.0f);
    _delay = std::max(delay, 0.0f);
    _curve = curve;
    _elapsed = 0.0f;
    _running = true;
}

Vector3 PositionTween::PositionAt(float elapsed) const
{
    const float moving = elapsed - _delay;
    if (moving < 0.0f)
    {
        return _from;
    }
    // The _duration test also keeps the division below from dividing by zero. With delay 1 and
    // duration 4, an elapsed of 3 gives moving 2 and a curve input of 0.5.
    if (_duration <= 0.0f || moving >= _duration)
    {
        return _to;
    }
    const float share = EvaluateTweenCurve(_curve, moving / _duration);
    return _from + (_to - _from) * share;
}

void PositionTween::Update()
{
    if (!_running)
    {
        return;
    }
    _elapsed += Time::DeltaTime();
    // The object is left untouched during the delay, not put at _from.
    if (_elapsed < _delay)
    {
        return;
    }
    transform().SetPosition(PositionAt(_elapsed));
    if (_elapsed >= _delay + _duration)
    {
        _running = false;
    }
}

} // namespace Vantrel::Platform
