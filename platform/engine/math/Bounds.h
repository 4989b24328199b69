/*
 * Stores a box as centre and half size and works out the corners on each call. Changes to a corner
 * go through SetMinMax, which turns two corners back into the stored form. It does not sort its
 * arguments, so min must not exceed max on any axis, or the extents turn negative.
 */
#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

// An axis-aligned box given by its centre and extents (half the size).
struct Bounds
{
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // size is the full size; extents become size / 2.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    // The opposite corner stays put, so both fields change: on an axis from 0 to 4, a new minimum
    // of 2 gives extent 1 and centre 3.
    void SetMin(const Vector3& v) { SetMinMax(v, Max()); }
    void SetMax(const Vector3& v) { SetMinMax(Min(), v); }
    void SetMinMax(const Vector3& min, const Vector3& max)
    {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Faces inclusive.
    bool Contains(const Vector3& p) const
    {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Touching boxes intersect.
    bool Intersects(const Bounds& o) const
    {
        const Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
    // The current box is always kept inside the result, so begin with a box that already belongs
    // to the set.
    void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
    void Encapsulate(const Bounds& b)
    {
        // Two opposite corners are enough, because the boxes share the same axes.
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // Grows the size by amount on every axis.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    // The centre stays, so each face moves by half the amount.
    void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    // Clamps the point to the box; a point inside comes back unchanged, which makes its
    // SqrDistance zero.
    Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Min(Vector3::Max(p, Min()), Max()); }
    float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    bool operator!=(const Bounds& o) const { return !(*this == o); }
};

} // namespace Vantrel::Platform
