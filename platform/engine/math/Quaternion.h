#pragma once

#include "platform/engine/math/Vector3.h"

#include <string>

namespace Vantrel::Platform
{

// A rotation. Euler angles are in degrees and applied in the engine's order: z first, then x, then y
// (so Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)).
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& eulerDeg) { return Euler(eulerDeg.x, eulerDeg.y, eulerDeg.z); }
    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& eulerDeg) { *this = Euler(eulerDeg); }

    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    // Rotation whose forward (z) axis looks along `forward` and whose up is as close to `upwards` as
    // possible. Identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    Quaternion Normalized() const { return Normalize(*this); }

    // Composition: (a * b) applies b first, then a.
    Quaternion operator*(const Quaternion& o) const
    {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
    // Rotates a point or direction.
    Vector3 operator*(const Vector3& point) const;
    // Equal when they describe (nearly) the same rotation with the same sign: Dot > 1 - 1e-6.
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - kEpsilon; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }

    std::string ToString() const;
};

} // namespace Vantrel::Platform
