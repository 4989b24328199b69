/*
 * Stores a rectangle as one corner plus a signed size and derives its edges on demand. The setters
 * write the raw fields, while XMin, XMax and their y counterparts order the two sides, and the
 * point and overlap tests go through those. A negative size thus works in the tests without being
 * normalized first.
 */
#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

// An axis-aligned rectangle: position (x, y) of the minimum corner and a size. A negative width or height
// puts the minimum corner on the other side.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_)
    {
    }
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y)
    {
    }

    static constexpr Rect Zero() { return {}; }
    // The size is the plain difference of the edges: (1, 2, 4, 6) gives width 3 and height 4.
    // Edges passed in reverse are kept as a negative size.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    Vector2 Position() const { return {x, y}; }
    void SetPosition(const Vector2& p)
    {
        x = p.x;
        y = p.y;
    }
    Vector2 Size() const { return {width, height}; }
    void SetSize(const Vector2& s)
    {
        width = s.x;
        height = s.y;
    }
    Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the corner and keeps the size, so set the size first when changing both.
    void SetCenter(const Vector2& c)
    {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    // Takes the smaller of the two sides because width may be negative: x = 5 with width -2 gives
    // XMin 3 and XMax 5.
    float XMin() const { return Mathf::Min(x, x + width); }
    float YMin() const { return Mathf::Min(y, y + height); }
    float XMax() const { return Mathf::Max(x, x + width); }
    float YMax() const { return Mathf::Max(y, y + height); }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    // Moving an edge keeps the opposite edge in place.
    void SetXMin(float v)
    {
        // The far edge has to be read before x changes. With x = 2 and width 3, moving the edge to
        // 4 keeps 5 fixed and leaves width 1.
        const float oldXMax = x + width;
        x = v;
        width = oldXMax - x;
    }
    void SetYMin(float v)
    {
        const float oldYMax = y + height;
        y = v;
        height = oldYMax - y;
    }
    // Only the size changes, as x is the edge that stays.
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }
    void SetMin(const Vector2& v)
    {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    void SetMax(const Vector2& v)
    {
        SetXMax(v.x);
        SetYMax(v.y);
    }

    // Min edges inclusive, max edges exclusive.
    bool Contains(const Vector2& p) const
    {
        // With half-open edges, a point on the border shared by two adjoining rectangles belongs
        // to just one of them, and a rectangle of zero width or height contains no point.
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    // Ignores z.
    bool Contains(const Vector3& p) const { return Contains(Vector2(p.x, p.y)); }
    // True when the interiors intersect.
    bool Overlaps(const Rect& o) const
    {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap.
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    bool Overlaps(const Rect& o, bool allowInverse) const
    {
        (void)allowInverse; // min/max are already taken on both sides
        return Overlaps(o);
    }

    // Compares the stored fields exactly. Two rectangles over the same area are unequal if one has
    // a negative size, such as x = 5, width -2 against x = 3, width 2.
    bool operator==(const Rect& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

} // namespace Vantrel::Platform
