/*
 * Shakes a transform by adding an offset to its local position and remembering what was added.
 * PlayFeedback picks the target and restarts the clock, LateUpdate swaps the previous offset for
 * the next, and stopping takes the last one away.
 */
#include "platform/toolkit/CameraShakeFeedback.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantrel::Platform
{

// The set target is not copied, so a clone falls back to the main camera until SetTarget is
// called.
CameraShakeFeedback::CameraShakeFeedback(const CameraShakeFeedback& other)
    : Cloneable(other), Duration(other.Duration), Amplitude(other.Amplitude), Frequency(other.Frequency),
      AxisAmplitudes(other.AxisAmplitudes)
{
}

void CameraShakeFeedback::SetProperties(float duration, float amplitude, float frequency,
                                        const Vector3& axisAmplitudes)
{
    Duration = std::max(duration, 0.0f);
    Amplitude = amplitude;
    Frequency = frequency;
    AxisAmplitudes = axisAmplitudes;
}

void CameraShakeFeedback::SetTarget(Transform* target)
{
    _target = Ref<Transform>(target);
}

Transform* CameraShakeFeedback::ShakeTarget() const
{
    if (Transform* target = _target.Get())
    {
        return target;
    }
    Camera* main = Camera::Main();
    return main != nullptr ? &main->transform() : nullptr;
}

Vector3 CameraShakeFeedback::OffsetAt(float elapsed) const
{
    if (Duration <= 0.0f || elapsed >= Duration)
    {
        return {};
    }
    // With the default settings and intensity 1, 0.0125 seconds gives a fade of 0.9375 and a
    // quarter wave, so x is about 0.094.
    const float fade = 1.0f - elapsed / Duration;
    const float phase = 2.0f * std::numbers::pi_v<float> * Frequency * elapsed;
    // Three waves out of step with each other, so the shake does not run along one line.
    const float scale = _intensity * fade;
    return {(Amplitude + AxisAmplitudes.x) * std::sin(phase) * scale,
            (Amplitude + AxisAmplitudes.y) * std::sin(phase * 1.3f + 1.7f) * scale,
            (Amplitude + AxisAmplitudes.z) * std::sin(phase * 0.7f + 3.1f) * scale};
}

void CameraShakeFeedback::PlayFeedback(const Vector3& position, float intensity)
{
    (void)position;
    // Takes the running shake's offset off its own target before another target is chosen.
    StopFeedback();
    Transform* target = ShakeTarget();
    if (target == nullptr || Duration <= 0.0f)
    {
        return;
    }
    // Held apart from _target, so a SetTarget during a shake waits for the next play and the
    // offset is removed from the transform that received it.
    _shaken = Ref<Transform>(target);
    _intensity = intensity;
    _elapsed = 0.0f;
    _shaking = true;
    ++_shakeCount;
}

void CameraShakeFeedback::Apply(const Vector3& offset)
{
    if (Transform* shaken = _shaken.Get())
    {
        // Writes only the difference: at 5.1 with 0.1 applied, a new offset of 0.04 gives 5.04,
        // and any movement made by other code since then stays.
        shaken->SetLocalPosition(shaken->LocalPosition() - _applied + offset);
    }
    _applied = offset;
}

void CameraShakeFeedback::LateUpdate()
{
    if (!_shaking)
    {
        return;
    }
    if (_shaken.Get() == nullptr)
    {
        _shaking = false;
        // The transform is gone, so there is nothing to restore; a leftover offset would be
        // subtracted from the next target.
        _applied = {};
        return;
    }
    _elapsed += Time::DeltaTime();
    if (_elapsed >= Duration)
    {
        StopFeedback();
        return;
    }
    Apply(OffsetAt(_elapsed));
}

void CameraShakeFeedback::StopFeedback()
{
    if (_shaking)
    {
        // Has to run before _shaken and _applied are cleared, as it needs both to undo the offset.
        Apply({});
    }
    _shaking = false;
    _shaken = {};
    _applied = {};
}

void CameraShakeFeedback::OnDisable()
{
    StopFeedback();
}

} // namespace Vantrel::Platform
