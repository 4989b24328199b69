/*
 * Implements the longer Vector3 operations: bounded steps, angles, projections, spherical
 * interpolation and smoothing. Slerp and RotateTowards both build on SlerpUnclamped, which treats
 * direction and length separately, and fall back to straight-line movement when a vector is too
 * short to have a direction. Other degenerate input, such as zero normals or opposite directions,
 * is caught before the division or axis it would spoil.
 */
#include "platform/engine/math/Vector3.h"

#include "platform/engine/Time.h"

#include "platform/engine/math/MathFormat.h"

namespace Vantrel::Platform
{

Vector3 Vector3::Normalized() const
{
    const float mag = Magnitude();
    if (mag > kEpsilon)
        return *this / mag;
    return Zero();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    const Vector3 delta = target - current;
    const float sqDist = delta.SqrMagnitude();
    // Snapping to target makes arrival exact and keeps a zero distance out of the division below.
    // A negative maxDistanceDelta skips the snap and moves away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = std::sqrt(sqDist);
    return current + delta / dist * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength)
{
    const float sq = v.SqrMagnitude();
    // Comparing squares saves the root for vectors already within the limit, which are returned
    // unchanged.
    if (sq > maxLength * maxLength)
        return v / std::sqrt(sq) * maxLength;
    return v;
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // Catches zero vectors before the division.
    if (denominator < kEpsilonNormalSqrt)
        return 0.0f;
    // Rounding can carry the quotient slightly outside -1 to 1, where acos returns NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    const float unsignedAngle = Angle(from, to);
    const Vector3 c = Cross(from, to);
    // Only the sign is used, so axis need not be normalized. Right to Forward around Up has the
    // cross product (0, -1, 0) and gives -90 degrees.
    const float sign = Mathf::Sign(Dot(axis, c));
    return unsignedAngle * sign;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal)
{
    const float sqrMag = onNormal.SqrMagnitude();
    if (sqrMag < Mathf::Epsilon)
        return Zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6
    // / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

// Removes the part that Project would return, leaving (0, 4, 0) from (3, 4, 0) with normal (2, 0,
// 0). A near-zero normal defines no plane, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal)
{
    const float sqrMag = planeNormal.SqrMagnitude();
    if (sqrMag < Mathf::Epsilon)
        return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal)
{
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return inNormal * factor + inDirection;
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    const float magA = a.Magnitude();
    const float magB = b.Magnitude();
    // A vector this short has no usable direction, so the blend runs along a straight line.
    if (magA < kEpsilon || magB < kEpsilon)
        return LerpUnclamped(a, b, t);
    const Vector3 na = a / magA;
    const Vector3 nb = b / magB;
    const float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot);
    // Length is blended linearly apart from the turn: lengths 2 and 4 at t = 0.5 give 3.
    const float mag = magA + (magB - magA) * t;
    // Nearly parallel directions have a cross product too short for a dependable axis, while a
    // straight blend is practically the same as the arc.
    if (theta < 1e-5f)
        return LerpUnclamped(na, nb, t).Normalized() * mag;
    Vector3 axis = Cross(na, nb);
    // Small angles have already returned, so a tiny cross product here means the directions are
    // nearly opposite.
    if (axis.SqrMagnitude() < 1e-12f)
    {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = Cross(na, Vector3::Right());
        // When a itself lies along the x axis, the cross product with Right vanishes too, and Up
        // serves instead.
        if (axis.SqrMagnitude() < 1e-12f)
            axis = Cross(na, Vector3::Up());
    }
    axis = axis.Normalized();
    // t outside 0 to 1 turns past b or back behind a. The rotation below omits the formula's third
    // term, which is zero because the axis is perpendicular to na.
    const float angle = theta * t;
    // Rodrigues' rotation of na about axis (perpendicular to na).
    const Vector3 rotated = na * std::cos(angle) + Cross(axis, na) * std::sin(angle);
    return rotated * mag;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta)
{
    const float magCur = current.Magnitude();
    const float magTarget = target.Magnitude();
    // Without two directions there is no angle to limit, so only maxMagnitudeDelta applies.
    if (magCur < kEpsilon || magTarget < kEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 nc = current / magCur;
    const Vector3 nt = target / magTarget;
    const float theta = std::acos(Mathf::Clamp(Dot(nc, nt), -1.0f, 1.0f));
    const float newMag = Mathf::MoveTowards(magCur, magTarget, maxMagnitudeDelta);
    // Within reach the target's direction is used exactly. The second test also keeps a tiny theta
    // out of the division below.
    if (theta <= maxRadiansDelta || theta < 1e-6f)
        return nt * newMag;
    // Turns the angle limit into a fraction of the arc: 0.25 of a 1 radian gap gives t = 0.25.
    // Normalizing removes rounding drift before the new length is applied.
    const Vector3 dir = SlerpUnclamped(nc, nt, maxRadiansDelta / theta).Normalized();
    return dir * newMag;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of e^-x, the decay of a critically damped spring.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float maxChangeSq = maxChange * maxChange;
    const float sqDist = change.SqrMagnitude();
    // Caps the gap that drives this step, which bounds the speed. The smoothing then aims at
    // clampedTarget instead of the distant target.
    if (sqDist > maxChangeSq)
        change = change / std::sqrt(sqDist) * maxChange;
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector3 output = clampedTarget + (change + temp) * exp;
    // Never overshoot the target.
    const Vector3 origMinusCurrent = originalTo - current;
    const Vector3 outMinusOrig = output - originalTo;
    // On one axis, target 10, current 8 and output 10.5 give 2 * 0.5 = 1, so the output is past
    // the target and is set back to it.
    if (Dot(origMinusCurrent, outMinusOrig) > 0.0f)
    {
        output = originalTo;
        // The difference is zero after the line above, so both branches stop the motion; the test
        // avoids dividing by a zero deltaTime.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : Zero();
    }
    return output;
}

std::string Vector3::ToString() const
{
    return "(" + FormatFixed(x, 2) + ", " + FormatFixed(y, 2) + ", " + FormatFixed(z, 2) + ")";
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed)
{
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

} // namespace Vantrel::Platform
