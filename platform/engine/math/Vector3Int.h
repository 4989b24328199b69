/*
 * Integer vector arithmetic for grid cells, with conversions to and from the float Vector3 and a
 * hash for unordered containers. Operators work component by component and return new values; Set,
 * Clamp, the compound assignments and the writable index change the object in place. All sums and
 * products are computed in int, so callers must keep them within int range. Lengths and distances
 * leave integers only at the final square root.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

#include <cmath>
#include <cstddef>
#include <functional>

namespace Vantrel::Platform
{

// A 3D vector of ints (grid cells).
struct Vector3Int
{
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3Int(int x_, int y_) : x(x_), y(y_), z(0) {}
    // Implicit, so a cell can be passed where a Vector3 is expected. A float holds every int
    // exactly only up to 16777216; 16777217 arrives as 16777216.
    constexpr operator Vector3() const
    {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // No range check: 0 is x, 1 is y and every other index, such as 7, is z.
    int& operator[](std::size_t i) { return i == 0 ? x : (i == 1 ? y : z); }
    int operator[](std::size_t i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Stays in int, so comparing two squared lengths is exact as long as the sum fits.
    int SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    void Set(int newX, int newY, int newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }
    void Clamp(const Vector3Int& min, const Vector3Int& max)
    {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    constexpr Vector3Int operator+(const Vector3Int& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(const Vector3Int& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(const Vector3Int& o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3Int operator*(int d) const { return {x * d, y * d, z * d}; }
    // Int division drops the fraction towards zero: (-3, 3, 5) / 2 is (-1, 1, 2). Cells -1 and 1
    // therefore both land in 0 when halved. d must not be 0.
    constexpr Vector3Int operator/(int d) const { return {x / d, y / d, z / d}; }
    Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    // Exact comparison over the same three components that the hash reads, which keeps equal
    // vectors at equal hashes. Change both together.
    constexpr bool operator==(const Vector3Int& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vector3Int& o) const { return !(*this == o); }

    // From (1, 2, 3) to (4, 6, 3) the difference is (-3, -4, 0), its squared length 25 and the
    // distance 5.
    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).Magnitude(); }
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) { return a * b; }
    static Vector3Int FloorToInt(const Vector3& v)
    {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v)
    {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // What happens to exact halves is decided by Mathf::RoundToInt.
    static Vector3Int RoundToInt(const Vector3& v)
    {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
};

} // namespace Vantrel::Platform

template <> struct std::hash<Vantrel::Platform::Vector3Int>
{
    std::size_t operator()(const Vantrel::Platform::Vector3Int& v) const noexcept
    {
        std::size_t h = std::hash<int>()(v.x);
        // Multiplying before each addition makes the order of components matter. With a
        // std::hash<int> that returns its argument, (1, 2, 3) gives (1 * 31 + 2) * 31 + 3 = 1026
        // and (3, 2, 1) gives 2946. Overflow wraps, as size_t is unsigned.
        h = h * 31u + std::hash<int>()(v.y);
        h = h * 31u + std::hash<int>()(v.z);
        return h;
    }
};
