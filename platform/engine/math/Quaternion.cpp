/*
 * Creates, blends and decomposes rotations held as quaternions, with angles in degrees at the
 * interface and radians inside. LookRotation builds an orthonormal basis and hands it to
 * FromBasis, or falls back on FromToRotation when up gives no usable direction. The clamped Slerp
 * and Lerp limit t and pass it to their unclamped forms, and RotateTowards turns an angle limit
 * into such a t. Normalize closes most of the paths that could drift from unit length, while
 * EulerAngles and the vector product rely on the quaternion already being unit length.
 */
#include "platform/engine/math/Quaternion.h"

#include "platform/engine/math/MathFormat.h"

#include <cmath>

namespace Vantrel::Platform
{
namespace
{

// Wraps into [0, 360). std::fmod keeps the sign of its input, so -90 stays -90 and needs the added
// turn to become 270.
float NormalizeAngle(float degrees)
{
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in single precision, which
    // must become 0 to stay inside the range.
    if (a >= 360.0f)
        a -= 360.0f;
    return a;
}

// Rotation from an orthonormal basis given as the matrix columns (right, up, forward).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f)
{
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    // For a unit quaternion the trace plus 1 equals 4w², so s below is four times w. When w is
    // small the other branches solve for the largest of x, y and z first, which keeps the divisor
    // away from zero. A half turn about y has diagonal (-1, 1, -1): the trace is -1, the y branch
    // gets s = 4, and y = 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f)
    {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q.w = 0.25f * s;
        q.x = (m21 - m12) / s;
        q.y = (m02 - m20) / s;
        q.z = (m10 - m01) / s;
    }
    else if (m00 > m11 && m00 > m22)
    {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q.w = (m21 - m12) / s;
        q.x = 0.25f * s;
        q.y = (m01 + m10) / s;
        q.z = (m02 + m20) / s;
    }
    else if (m11 > m22)
    {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q.w = (m02 - m20) / s;
        q.x = (m01 + m10) / s;
        q.y = 0.25f * s;
        q.z = (m12 + m21) / s;
    }
    else
    {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q.w = (m10 - m01) / s;
        q.x = (m02 + m20) / s;
        q.y = (m12 + m21) / s;
        q.z = 0.25f * s;
    }
    return Quaternion::Normalize(q);
}

} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg)
{
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx);
    const float cy = std::cos(hy), sy = std::sin(hy);
    const float cz = std::cos(hz), sz = std::sin(hz);
    // q = qy * qx * qz
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::EulerAngles() const
{
    // Rotation matrix elements needed for the y-x-z decomposition.
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z;
    const float wx = w * x, wy = w * y, wz = w * z;
    // In the y-x-z order this matrix element equals -sin(x), so it yields the x angle by itself.
    const float m12 = 2.0f * (yz - wx);
    // Rounding can push the value just past 1, where std::asin would return NaN.
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Both atan2 calls take arguments scaled by cos(x), which fade to noise near the poles. The
    // limit hands over within about 0.8 degrees of 90.
    if (std::fabs(sinX) < 0.9999f)
    {
        const float m02 = 2.0f * (xz + wy);
        const float m22 = 1.0f - 2.0f * (xx + yy);
        const float m10 = 2.0f * (xy + wz);
        const float m11 = 1.0f - 2.0f * (xx + zz);
        ex = std::asin(sinX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    else
    {
        // Gimbal lock: x is +-90 degrees, fold z into y.
        const float m20 = 2.0f * (xz - wy);
        const float m00 = 1.0f - 2.0f * (yy + zz);
        ex = sinX > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // At x = 90 only y - z can be recovered, so Euler(90, 30, 10) reads back as about (90, 20,
        // 0). The angles differ but the rotation is the same.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {NormalizeAngle(ex * Mathf::Rad2Deg), NormalizeAngle(ey * Mathf::Rad2Deg),
            NormalizeAngle(ez * Mathf::Rad2Deg)};
}

// Stores the axis times the sine of half the angle, and the cosine in w: 90 degrees about up gives
// y = w = 0.7071. An axis that normalises to zero means no rotation.
Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis)
{
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f)
        return Identity();
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const
{
    const Quaternion q = Normalized();
    const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // The angle runs from 0 to 360, since a negative w gives more than 180 instead of a flipped
    // axis.
    angleDeg = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    // This is the sine of half the angle. Near zero the rotation has no meaningful axis, so a
    // fixed one is returned rather than dividing by it.
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cw * cw));
    if (s < 0.0001f)
        axis = Vector3::Right();
    else
        axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards)
{
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
        return Identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // upwards is not normalised, so its length counts in this test, and a zero up also ends here.
    if (r.SqrMagnitude() < 1e-12f)
        // Up parallel to forward: turn the default forward onto the requested one.
        return FromToRotation(Vector3::Forward(), f);
    r = r.Normalized();
    // Replaces the caller's up with one exactly perpendicular to f. It needs no normalising
    // because f and r are perpendicular unit vectors.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection)
{
    const Vector3 a = fromDirection.Normalized();
    const Vector3 b = toDirection.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f)
        return Identity();
    const float d = Vector3::Dot(a, b);
    // Here both the cross product and 1 + d approach zero, leaving the general formula below no
    // axis to normalise.
    if (d < -0.999999f)
    {
        // Opposite: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // a lies along the x axis itself, so the y axis supplies the perpendicular.
        if (axis.SqrMagnitude() < 1e-12f)
            axis = Vector3::Cross(Vector3::Up(), a);
        axis = axis.Normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // sin(angle) to 1 + cos(angle) is the ratio of sine to cosine of the half angle, so
    // normalising gives the rotation without trigonometry. At 90 degrees the parts are 1 and 1,
    // which is a half angle of 45.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    Quaternion end = b;
    float cosom = Dot(a, b);
    // q and -q are the same rotation, so flipping one end makes the blend take the shorter arc.
    if (cosom < 0.0f)
    {
        cosom = -cosom;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // Closer than this, about 1.6 degrees of rotation, the sine used as divisor gets small, and
    // linear weights are practically the same.
    if (cosom < 0.9999f)
    {
        const float omega = std::acos(Mathf::Min(cosom, 1.0f));
        const float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    else
    {
        s0 = 1.0f - t;
        s1 = t;
    }
    return Normalize(
        {s0 * a.x + s1 * end.x, s0 * a.y + s1 * end.y, s0 * a.z + s1 * end.z, s0 * a.w + s1 * end.w});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Blends the components linearly, which is cheaper than Slerp but does not turn at a constant
// rate. The sign picks the shorter arc.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s0 = 1.0f - t;
    const float s1 = t * sign;
    return Normalize({s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshoot. A
    // negative limit gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q)
{
    const float n = Dot(q, q);
    if (n == 0.0f)
        return Identity();
    // For a unit quaternion n is 1 and this is just the conjugate; dividing by the squared length
    // covers other lengths.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q)
{
    const float mag = std::sqrt(Dot(q, q));
    // Epsilon is the smallest denormal, so this catches only a length of zero, including
    // components so small that their squares underflow.
    if (mag < Mathf::Epsilon)
        return Identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// The absolute value makes q and -q zero degrees apart, although operator== tells them apart.
// Differences below roughly 0.16 degrees report exactly 0, which makes RotateTowards snap to its
// target.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon)
        return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

// Applies the matrix that Matrix4x4::Rotate would build, without storing it. A quaternion that is
// not unit length would distort the vector as well as turn it.
Vector3 Quaternion::operator*(const Vector3& point) const
{
    const float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
    const float xx = x * x2, yy = y * y2, zz = z * z2;
    const float xy = x * y2, xz = x * z2, yz = y * z2;
    const float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

std::string Quaternion::ToString() const
{
    return "(" + FormatFixed(x, 5) + ", " + FormatFixed(y, 5) + ", " + FormatFixed(z, 5) + ", " +
           FormatFixed(w, 5) + ")";
}

} // namespace Vantrel::Platform
