/*
 * Defines an integer 2D vector whose equality is exact, together with the std::hash specialization
 * that lets it serve as a key in unordered containers. It widens to Vector2 implicitly, but the
 * way back must name its rounding through FloorToInt, CeilToInt or RoundToInt. Arithmetic stays in
 * int, and only lengths and distances are floats.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

#include <cmath>
#include <cstddef>
#include <functional>

namespace Vantrel::Platform
{

// A 2D vector of ints (grid cells, pixel sizes).
struct Vector2Int
{
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Exact for components up to 2^24 in magnitude; beyond that float cannot hold every int and
    // the value is rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Any index other than 0 refers to y.
    int& operator[](std::size_t i) { return i == 0 ? x : y; }
    int operator[](std::size_t i) const { return i == 0 ? x : y; }

    // Computed in int, so the sum of squares must fit in 2147483647: (30000, 30000) gives
    // 1800000000.
    int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    void Set(int newX, int newY)
    {
        x = newX;
        y = newY;
    }
    // Limits each axis on its own and changes this vector in place.
    void Clamp(const Vector2Int& min, const Vector2Int& max)
    {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    constexpr Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(const Vector2Int& o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2Int operator*(int d) const { return {x * d, y * d}; }
    // Integer division drops the fraction towards zero, so (-3, 3) / 2 is (-1, 1). d must not be
    // 0.
    constexpr Vector2Int operator/(int d) const { return {x / d, y / d}; }
    Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    // Exact, unlike the tolerance in Vector2. The hash below relies on this, because equal keys
    // must have equal hashes.
    constexpr bool operator==(const Vector2Int& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vector2Int& o) const { return !(*this == o); }

    // Subtracts in int and takes the root in float: (1, 1) to (4, 5) is 5.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).Magnitude(); }
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return a * b; }
    // Rounds down on both sides of zero, so -0.5 becomes -1 and cells keep the same width across
    // the origin, which a truncating cast would not give.
    static Vector2Int FloorToInt(const Vector2& v)
    {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    // Rounds up, so -0.5 becomes 0 and 0.5 becomes 1.
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v)
    {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }
};

} // namespace Vantrel::Platform

// Must stay in step with operator==: a field added to the comparison may be left out here, but a
// field that is not compared must not be hashed.
template <> struct std::hash<Vantrel::Platform::Vector2Int>
{
    std::size_t operator()(const Vantrel::Platform::Vector2Int& v) const noexcept
    {
        // Packs x into the high half and y into the low half, so different vectors give different
        // 64-bit keys. Casting y to unsigned stops a negative y from sign-extending over x: (1,
        // -1) packs to 8589934591.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
