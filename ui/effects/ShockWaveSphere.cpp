/*
 * Steps through waiting, growing and idle: StartScaling resets the scale and timers from whichever
 * stage is current, and Update does the rest.
 */
#include "ui/effects/ShockWaveSphere.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Effects
{

void ShockWaveSphere::StartScaling()
{
    transform().SetLocalScale(Platform::Vector3::Zero());
    _stage = Stage::Waiting;
    _waited = 0.0f;
    _t = 0.0f;
}

void ShockWaveSphere::Update()
{
    const float delta = Platform::Time::DeltaTime();
    if (_stage == Stage::Waiting)
    {
        _waited += delta;
        // Once the delay has passed, the same frame goes on to grow, so a delay of 0 shows
        // Curve(0) at the first Update.
        if (_waited < delay)
        {
            return;
        }
        _stage = Stage::Growing;
        _t = 0.0f;
    }
    if (_stage != Stage::Growing)
    {
        return;
    }
    if (_t < 1.0f)
    {
        transform().SetLocalScale(Size * Curve.Evaluate(_t));
        _t += duration > 0.0f ? delta / duration : 1.0f;
        return;
    }
    // The last frame shows the full size whatever the curve ends on.
    transform().SetLocalScale(Size);
    _stage = Stage::Idle;
}

} // namespace Vantrel::Effects
