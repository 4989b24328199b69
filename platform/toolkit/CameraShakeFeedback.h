#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/Feedback.h"

#include <cstdint>

namespace Vantrel::Platform
{

class Transform;

// A feedback that shakes a camera: for Duration seconds (scaled time) the target's local position is offset
// by a wave of Frequency shakes per second whose size is (Amplitude + the axis's own amplitude) times the
// play's intensity, fading out linearly. The target is the one set, else the main camera at play time. The
// offset is added to whatever else moves the target each frame and taken away again when the shake ends or
// stops, so a camera that follows something keeps following it.
class CameraShakeFeedback final : public Cloneable<CameraShakeFeedback, Feedback>
{
public:
    float Duration = 0.2f;
    VANTREL_FIELD_NAMED(CameraShakeFeedback, Duration, "duration");
    float Amplitude = 0.1f;
    VANTREL_FIELD_NAMED(CameraShakeFeedback, Amplitude, "amplitude");
    float Frequency = 20.0f;
    VANTREL_FIELD_NAMED(CameraShakeFeedback, Frequency, "frequency");
    Vector3 AxisAmplitudes;

    CameraShakeFeedback() = default;
    CameraShakeFeedback(const CameraShakeFeedback& other);

    void SetProperties(float duration, float amplitude, float frequency, const Vector3& axisAmplitudes);
    void SetTarget(Transform* target);

    void PlayFeedback(const Vector3& position, float intensity) override;
    void StopFeedback() override;

    bool IsShaking() const { return _shaking; }
    std::uint64_t ShakeCount() const { return _shakeCount; }
    // The offset applied to the target now.
    const Vector3& CurrentOffset() const { return _applied; }
    // The offset of the shake `elapsed` seconds after it began.
    Vector3 OffsetAt(float elapsed) const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Transform* ShakeTarget() const;
    void Apply(const Vector3& offset);

    Ref<Transform> _target;
    Ref<Transform> _shaken;
    bool _shaking = false;
    float _elapsed = 0.0f;
    float _intensity = 1.0f;
    Vector3 _applied;
    std::uint64_t _shakeCount = 0;
};

} // namespace Vantrel::Platform
