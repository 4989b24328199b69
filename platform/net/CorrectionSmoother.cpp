/*
 * Holds the gap between the predicted and the rendered pose: OnCorrection widens it so the
 * rendered pose stays put, Advance shrinks it exponentially, and Apply adds it to the prediction.
 * Once the gap is too small to notice it is set to exactly zero, which is what IsIdle tests for.
 */
#include "platform/net/CorrectionSmoother.h"

#include <cmath>

namespace Vantrel::Platform::Net
{
namespace
{

constexpr float kSettledDistance = 0.0001f;
constexpr float kSettledDegrees = 0.01f;

} // namespace

CorrectionSmoother::CorrectionSmoother(float seconds, float snapDistance)
    : _seconds(seconds > 0.0f ? seconds : 0.0f), _snapDistance(snapDistance)
{
}

void CorrectionSmoother::OnCorrection(const Vector3& before, const Vector3& after,
                                      const Quaternion& rotationBefore, const Quaternion& rotationAfter)
{
    // What is still hidden carries over: with 0.5 left, a correction from 3 to 2 hides 1.5.
    const Vector3 offset = _offset + (before - after);
    // The negated comparison also sends a NaN distance to Reset.
    if (_seconds <= 0.0f || !(offset.Magnitude() <= _snapDistance))
    {
        Reset();
        return;
    }
    _offset = offset;
    // Rendered rotation = offset * predicted; keep the rendered one where it was.
    const Quaternion shown = _rotationOffset * rotationBefore;
    _rotationOffset = Quaternion::Normalize(shown * Quaternion::Inverse(rotationAfter));
}

void CorrectionSmoother::Advance(float seconds)
{
    // With a duration of zero OnCorrection always resets, so this returns before the division by
    // _seconds.
    if (IsIdle() || !(seconds > 0.0f))
    {
        return;
    }
    // e^-3 is 5 %.
    const float keep = std::exp(-3.0f * seconds / _seconds);
    _offset = _offset * keep;
    _rotationOffset = Quaternion::Slerp(Quaternion::Identity(), _rotationOffset, keep);
    if (_offset.Magnitude() < kSettledDistance &&
        Quaternion::Angle(_rotationOffset, Quaternion::Identity()) < kSettledDegrees)
    {
        Reset();
    }
}

void CorrectionSmoother::Reset()
{
    _offset = Vector3();
    _rotationOffset = Quaternion::Identity();
}

bool CorrectionSmoother::IsIdle() const
{
    return _offset.x == 0.0f && _offset.y == 0.0f && _offset.z == 0.0f && _rotationOffset.x == 0.0f &&
           _rotationOffset.y == 0.0f && _rotationOffset.z == 0.0f;
}

} // namespace Vantrel::Platform::Net
