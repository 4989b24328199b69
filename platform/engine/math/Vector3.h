/*
 * Defines the 3D float vector as a plain value type on which Vector2 builds its conversions. Small
 * operations are inline and the longer ones live in the source file. Most come as static functions
 * that return a new value, while Set, Normalize and the compound assignments modify the vector
 * itself. Equality with == is approximate, and ExactlyEquals is there for strict comparison.
 */
#pragma once

#include "platform/engine/math/Mathf.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace Vantrel::Platform
{

// A 3D vector: y up, left-handed (z forward, x right).
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Length limit below which Normalized, SlerpUnclamped and RotateTowards treat a vector as
    // having no direction.
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares this with the product of both lengths, so it is far smaller than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Leaves z at 0, so two coordinates describe a point in the xy plane.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 PositiveInfinity()
    {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 NegativeInfinity()
    {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // No range check is made: 0 is x, 1 is y and every other index is z.
    float& operator[](std::size_t i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](std::size_t i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Saves the square root when lengths are only compared; the limit must then be squared as
    // well.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction, zero when the vector is (nearly) zero.
    Vector3 Normalized() const;
    // Leaves a zero vector when the length is too small, so the result is not guaranteed to have
    // length 1.
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY, float newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float d) const { return {x * d, y * d, z * d}; }
    // Dividing by 0 does not throw; it gives infinities or NaN as float division does.
    constexpr Vector3 operator/(float d) const { return {x / d, y / d, z / d}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Approximate: equal when the squared distance is below 1e-10.
    bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 9.99999944E-11f; }
    // Follows the tolerance of ==, so a tiny change in position does not count as different.
    bool operator!=(const Vector3& o) const { return !(*this == o); }
    // Tells apart vectors that lie within the tolerance of ==, and finds equal infinities equal,
    // where == would subtract them and get NaN. A NaN component still makes the result false.
    bool ExactlyEquals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

    // Positive when the vectors point to the same side, zero when they are perpendicular; for unit
    // vectors it is the cosine of the angle.
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Argument order sets the sign: Cross(Right(), Up()) is Forward(), and swapping them gives
    // Back(). Parallel vectors give zero, which SlerpUnclamped has to test for before using the
    // result as an axis.
    static Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // Compare with a squared radius: points 3 apart give 9.
    static float SqrDistance(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude(); }
    // The static forms share their names with the members and are told apart by their parameter.
    static float Magnitude(const Vector3& v) { return v.Magnitude(); }
    static float SqrMagnitude(const Vector3& v) { return v.SqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }
    // Taken per component, so the result can mix both inputs: (1, 5, 0) and (3, 2, 4) give (1, 2,
    // 0). Together with Max this yields the corners of a bounding box.
    static Vector3 Min(const Vector3& a, const Vector3& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Clamps t first, so the result does not leave the segment from a to b.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Accepts any t: halfway from (0, 0, 0) to (2, 4, 6) is (1, 2, 3), and t = 2 gives (4, 8, 12).
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps at most maxDistanceDelta along the straight line and returns target itself once it is
    // in reach.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Shortens v to maxLength and keeps its direction; shorter vectors are not stretched.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Unsigned angle in degrees between two directions (0 when either is zero).
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees from `from` to `to`, signed by the rotation sense around `axis`.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The part of v along onNormal, which may have any length; a near-zero onNormal gives zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Expects a unit inNormal, unlike the two projections above, which divide by the squared
    // length themselves.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // Rotates current towards target by at most maxRadiansDelta, changing the length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Turns along the arc between the directions while the length changes linearly, where Lerp
    // would cut across the arc and shorten the vector midway.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Reads and updates currentVelocity, so the caller must keep that variable between calls and
    // use a separate one for each smoothed value.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // With the current frame's delta (Time::DeltaTime()), as the engine's own overloads.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed = Mathf::Infinity);

    // "(x, y, z)" with two decimals, in the invariant locale.
    std::string ToString() const;
};

// Makes d * v work as well as v * d.
constexpr Vector3 operator*(float d, const Vector3& v)
{
    return v * d;
}

} // namespace Vantrel::Platform
