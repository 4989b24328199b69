#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform::Net
{

// Hides a predicting client's corrections from the eye: when a correction moves the predicted pose, the
// rendered pose stays where it was and drifts to the new prediction over a short time, instead of jumping.
// Corrections farther than the snap distance are shown at once, and so is a teleport (Reset).
class CorrectionSmoother
{
public:
    // `seconds`: after this long, less than 5 % of a correction is still hidden.
    explicit CorrectionSmoother(float seconds = 0.2f, float snapDistance = 2.0f);

    // A correction moved the predicted pose from `before` to `after`.
    void OnCorrection(const Vector3& before, const Vector3& after, const Quaternion& rotationBefore,
                      const Quaternion& rotationAfter);
    // Time passed: what is still hidden shrinks.
    void Advance(float seconds);
    // Shows every correction at once from now on.
    void Reset();

    Vector3 Apply(const Vector3& predicted) const { return predicted + _offset; }
    Quaternion Apply(const Quaternion& predicted) const { return _rotationOffset * predicted; }
    const Vector3& PositionOffset() const { return _offset; }
    bool IsIdle() const;

private:
    float _seconds;
    float _snapDistance;
    Vector3 _offset;
    Quaternion _rotationOffset = Quaternion::Identity();
};

} // namespace Vantrel::Platform::Net
