/*
 * Defines the 2D float vector as a plain value type, with small operations inline and the longer
 * ones in the source file. It converts implicitly to and from Vector3, which is why Vector3.h must
 * be included first: the inline conversions need the complete type. Operators return new values,
 * while Set, Normalize and the compound assignments change the vector in place.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace Vantrel::Platform
{

// A 2D vector (x right, y up).
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    // Length at or below which Normalized returns zero instead of dividing.
    static constexpr float kEpsilon = 0.00001f;
    // Compared in Angle with the product of the two lengths, not with a single length.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, as the engine's implicit conversion does.
    constexpr Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    // Sets z to 0, so a Vector3 that passes through Vector2 and back loses its depth.
    constexpr operator Vector3() const { return {x, y, 0.0f}; }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // There is no range check: index 0 is x and every other index is y.
    float& operator[](std::size_t i) { return i == 0 ? x : y; }
    float operator[](std::size_t i) const { return i == 0 ? x : y; }

    // Skips the square root, which is enough for comparing lengths; compare it with a squared
    // limit.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const
    {
        const float mag = Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A vector too short to have a reliable
        // direction gives zero, so callers that need a unit vector must handle that result.
        return mag > kEpsilon ? Vector2(x / mag, y / mag) : Zero();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY)
    {
        x = newX;
        y = newY;
    }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float d) const { return {x * d, y * d}; }
    constexpr Vector2 operator/(float d) const { return {x / d, y / d}; }
    // Component-wise, as the engine's Vector2 operators.
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    // A zero component in o yields an infinity or NaN on that axis, as float division does.
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Approximate: equal when the squared distance is below 1e-10.
    bool operator==(const Vector2& o) const { return (*this - o).SqrMagnitude() < 9.99999944E-11f; }
    // Negates the approximate ==, so vectors that differ by less than the tolerance do not count
    // as different.
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(const Vector2& a, const Vector2& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static Vector2 Max(const Vector2& a, const Vector2& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Holds t to 0 to 1, so the result stays between a and b.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Extrapolates when t is outside 0 to 1: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Lands exactly on target once it is within maxDistanceDelta, so repeated calls do not circle
    // around it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees (0 when either vector is zero).
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // inNormal must have unit length, since the factor is not divided by its square. Direction (1,
    // -1) on normal (0, 1) gives (1, 1).
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // currentVelocity is both input and output: keep one variable per smoothed value and pass it
    // back on each call. With deltaTime 0 the velocity is unchanged.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // With the current frame's delta (Time::DeltaTime()), as the engine's own overloads.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed = Mathf::Infinity);

    // "(x, y)" with two decimals, in the invariant locale.
    std::string ToString() const;
};

// Lets the scalar stand on the left; the member operator covers only v * d.
constexpr Vector2 operator*(float d, const Vector2& v)
{
    return v * d;
}

} // namespace Vantrel::Platform
