/*
 * Adds each frame's step to the running totals; a new time scale takes effect at the next Advance
 * and touches only the scaled values.
 */
#include "platform/engine/FrameClock.h"

#include <cmath>

namespace Vantrel::Platform
{

void FrameClock::Advance(float dt)
{
    // Such a step counts as a frame of zero length; a NaN would stay in the totals for good.
    if (!std::isfinite(dt) || dt < 0.0f)
    {
        dt = 0.0f;
    }
    _unscaledDeltaTime = dt;
    _deltaTime = dt * _timeScale;
    _time += static_cast<double>(_deltaTime);
    _unscaledTime += static_cast<double>(dt);
    _realtime += static_cast<double>(dt);
    ++_frameCount;
}

bool FrameClock::SetTimeScale(float scale)
{
    if (!std::isfinite(scale) || scale < 0.0f)
    {
        return false;
    }
    _timeScale = scale;
    return true;
}

bool FrameClock::SetFixedDeltaTime(float step)
{
    if (!std::isfinite(step) || step <= 0.0f)
    {
        return false;
    }
    _fixedDeltaTime = step;
    return true;
}

} // namespace Vantrel::Platform
