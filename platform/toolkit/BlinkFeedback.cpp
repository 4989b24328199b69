/*
 * Blinks renderers by setting their enabled state from the elapsed time. PlayFeedback collects
 * them and starts the clock, Update advances it, and stopping or disabling switches them back on.
 */
#include "platform/toolkit/BlinkFeedback.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace Vantrel::Platform
{

// Copies the settings only: a clone starts idle, with no renderers collected.
BlinkFeedback::BlinkFeedback(const BlinkFeedback& other)
    : Cloneable(other), Period(other.Period), VisibleFraction(other.VisibleFraction), Duration(other.Duration)
{
}

bool BlinkFeedback::VisibleAt(float elapsed) const
{
    if (Period <= 0.0f)
    {
        return true;
    }
    // With Period 0.2 and VisibleFraction 0.5, 0.25 seconds gives 0.05, drawn; 0.35 gives 0.15,
    // hidden.
    const float inPeriod = std::fmod(elapsed, Period);
    return inPeriod < Period * VisibleFraction;
}

void BlinkFeedback::PlayFeedback(const Vector3& position, float intensity)
{
    (void)position;
    (void)intensity;
    // Must precede the clear, or a renderer hidden by the last play and no longer below this
    // object would stay hidden.
    StopFeedback();
    _renderers.clear();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true))
    {
        _renderers.emplace_back(renderer);
    }
    _blinking = true;
    _elapsed = 0.0f;
    Show(VisibleAt(0.0f));
}

void BlinkFeedback::Update()
{
    if (!_blinking)
    {
        return;
    }
    _elapsed += Time::DeltaTime();
    if (Duration > 0.0f && _elapsed >= Duration)
    {
        StopFeedback();
        return;
    }
    Show(VisibleAt(_elapsed));
}

void BlinkFeedback::StopFeedback()
{
    if (_blinking)
    {
        // Skipped when idle, so a stray stop does not enable renderers that other code disabled.
        Show(true);
    }
    _blinking = false;
}

void BlinkFeedback::OnDisable()
{
    StopFeedback();
}

void BlinkFeedback::Show(bool visible)
{
    for (const Ref<Renderer>& renderer : _renderers)
    {
        if (Renderer* r = renderer.Get())
        {
            r->SetEnabled(visible);
        }
    }
}

} // namespace Vantrel::Platform
