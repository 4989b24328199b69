/*
 * Four-component float arithmetic with interpolation, stepping and conversions to and from the
 * smaller vectors. Widening fills the new components with 0 and is implicit, while narrowing drops
 * components and must be written out. Equality and normalization both work with small tolerances
 * instead of exact zero tests.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace Vantrel::Platform
{

// A 4D vector (homogeneous coordinates, shader parameters).
struct Vector4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Length at or below which Normalized gives up on a direction.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // w becomes 0, which in homogeneous coordinates marks a direction; a point needs w = 1 set
    // explicitly.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float& operator[](std::size_t i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](std::size_t i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // (3, 0, 4, 0) has length 5 and gives (0.6, 0, 0.8, 0). A vector too short to have a usable
    // direction gives zero, which also keeps the division away from 0.
    Vector4 Normalized() const
    {
        const float mag = Magnitude();
        return mag > kEpsilon ? *this / mag : Zero();
    }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float d) const { return {x * d, y * d, z * d, w * d}; }
    constexpr Vector4 operator/(float d) const { return {x / d, y / d, z / d, w / d}; }
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    // Approximate: equal when the squared distance is below 1e-10.
    bool operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < 9.99999944E-11f; }
    // Shares the tolerance of ==, so vectors 0.000005 apart are not unequal. Closeness does not
    // carry over: a may equal b and b equal c while a and c differ.
    bool operator!=(const Vector4& o) const { return !(*this == o); }

    static float Dot(const Vector4& a, const Vector4& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Vector4 Scale(const Vector4& a, const Vector4& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside 0 to 1 extrapolates: from 0 to 10 with t = 1.5 a component reaches 15, where Lerp
    // stops at 10.
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
    static Vector4 Min(const Vector4& a, const Vector4& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(const Vector4& a, const Vector4& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Moves along the straight line without overshooting: from zero towards (3, 4, 0, 0), a step
    // of 2 gives (1.2, 1.6, 0, 0) and a step of 6 gives the target itself. A negative step moves
    // away from the target.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
    {
        const Vector4 delta = target - current;
        const float sqDist = delta.SqrMagnitude();
        // The zero test prevents a division by 0 below. The sign test is needed because squaring
        // loses the sign: a step of -10 would otherwise pass as 100 and jump to the target.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + delta / std::sqrt(sqDist) * maxDistanceDelta;
    }
};

constexpr Vector4 operator*(float d, const Vector4& v)
{
    return v * d;
}

} // namespace Vantrel::Platform
