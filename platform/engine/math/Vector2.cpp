/*
 * Implements the longer Vector2 operations: bounded steps, angles, reflection, smoothing and text
 * output. They keep no state of their own; SmoothDamp carries its motion in the caller's
 * currentVelocity. Lengths are compared as squares where possible, so the square root is taken
 * only when a vector must be rescaled.
 */
#include "platform/engine/math/Vector2.h"

#include "platform/engine/Time.h"

#include "platform/engine/math/MathFormat.h"

namespace Vantrel::Platform
{

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    const Vector2 delta = target - current;
    const float sqDist = delta.SqrMagnitude();
    // Returning target itself makes arrival exact and keeps a zero distance out of the division
    // below. A negative step skips the arrival test.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    // From (0, 0) towards (3, 4) with step 1 this gives (0.6, 0.8); with step -1 it moves away, to
    // (-0.6, -0.8).
    return current + delta / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength)
{
    const float sq = v.SqrMagnitude();
    // (3, 4) with limit 2 compares 25 with 4 and becomes (1.2, 1.6).
    if (sq > maxLength * maxLength)
        return v / std::sqrt(sq) * maxLength;
    return v;
}

float Vector2::Angle(const Vector2& from, const Vector2& to)
{
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // Catches zero vectors before the division.
    if (denominator < kEpsilonNormalSqrt)
        return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to)
{
    const float unsignedAngle = Angle(from, to);
    // The sign comes from the z of the 3D cross product: (1, 0) to (0, 1) gives 1, hence +90
    // degrees.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal)
{
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return inNormal * factor + inDirection;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x by a rational function: x = 1 gives 1 / 2.715 = 0.3683, against 0.3679.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    const Vector2 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqDist = change.SqrMagnitude();
    // Limits the gap treated in this step: maxSpeed 10 and smoothTime 0.5 allow 5 units. An
    // infinite maxSpeed makes the test false.
    if (sqDist > maxChange * maxChange)
        change = change / std::sqrt(sqDist) * maxChange;
    const Vector2 clampedTarget = current - change;
    const Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector2 output = clampedTarget + (change + temp) * exp;
    // A positive dot product means output lies beyond target as seen from current, so the motion
    // ends there with no velocity left to swing back.
    if (Dot(originalTo - current, output - originalTo) > 0.0f)
    {
        output = originalTo;
        currentVelocity = Zero();
    }
    return output;
}

std::string Vector2::ToString() const
{
    return "(" + FormatFixed(x, 2) + ", " + FormatFixed(y, 2) + ")";
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed)
{
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

} // namespace Vantrel::Platform
