/*
 * Plays one forward move per request: Update clears isRunning as it starts, so setting it again
 * mid-move begins anew from the position Start recorded.
 */
#include "ui/effects/MoveForwardComponent.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Effects
{

void MoveForwardComponent::Start()
{
    _position = transform().Position();
}

void MoveForwardComponent::Update()
{
    if (isRunning)
    {
        isRunning = false;
        transform().SetPosition(_position);
        _moving = true;
        _t = 0.0f;
    }
    if (!_moving)
    {
        return;
    }
    transform().SetPosition(transform().Position() + transform().Forward() * speedCurve.Evaluate(_t));
    // A duration of 0 or less ends the move after this one step.
    _t += duration > 0.0f ? Platform::Time::DeltaTime() / duration : 1.0f;
    _moving = _t < 1.0f;
}

} // namespace Vantrel::Effects
