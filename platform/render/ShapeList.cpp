/*
 * Collects world-space shapes for immediate-mode drawing and turns a shape into the points that
 * trace it. The draw calls check their input, silently drop what is unusable and append the rest.
 * The first shape accepted in a new frame discards the older ones, so callers must repeat their
 * shapes every frame. Points works on the shape it is given and does not touch the list.
 */
#include "platform/render/ShapeList.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Vantrel::Platform
{
namespace
{

// Guards the draw calls: one NaN or infinite coordinate would spread through the rotation maths
// into the computed points.
bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A unit direction in the plane of `normal`.
Vector3 InPlane(const Vector3& normal)
{
    // A zero normal has no direction to normalise, so the z axis stands in for it.
    const Vector3 n = normal.Magnitude() > 0.0f ? normal.Normalized() : Vector3(0.0f, 0.0f, 1.0f);
    // The cross product shrinks to nothing when the helper is parallel to n, so within about 8
    // degrees of the y axis the x axis is used instead: n = (0, 1, 0) takes the helper (1, 0, 0)
    // and gives (0, 0, 1).
    const Vector3 helper = std::fabs(n.y) < 0.99f ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    return Vector3::Cross(helper, n).Normalized();
}

} // namespace

ShapeList& ShapeList::Of(Engine& engine)
{
    return engine.Services().GetOr<ShapeList>([] { return std::make_unique<ShapeList>(); });
}

const ShapeList* ShapeList::Find(Engine& engine)
{
    return engine.Services().Find<ShapeList>();
}

// Must run before each push_back, and only once the input is accepted, so a rejected shape does
// not clear the list. Later calls in the same frame find _frame equal and just append.
void ShapeList::BeginRecord()
{
    const int frame = Time::FrameCount();
    if (frame != _frame)
    {
        _shapes.clear();
        _frame = frame;
    }
}

void ShapeList::DrawCircle(const Vector3& center, const Vector3& normal, float radius, const Color& colour,
                           float lineWidth)
{
    // Written as !(radius > 0) because that also rejects NaN, which `radius <= 0` would let
    // through.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !Finite(center) || !Finite(normal))
    {
        return;
    }
    BeginRecord();
    Shape shape;
    shape.Kind = ShapeKind::Circle;
    shape.Colour = colour;
    shape.LineWidth = lineWidth;
    shape.Center = center;
    shape.Normal = normal;
    shape.Radius = radius;
    _shapes.push_back(shape);
}

// A box has no kind of its own: it is recorded as separate Line shapes, so it adds up to 12
// entries to the list. Zero sizes are accepted, negative ones are not.
void ShapeList::DrawWireBox(const Vector3& center, const Vector3& size, const Quaternion& rotation,
                            const Color& colour, float lineWidth)
{
    const bool finiteRotation = std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
                                std::isfinite(rotation.z) && std::isfinite(rotation.w);
    if (!Finite(center) || !Finite(size) || !finiteRotation || size.x < 0.0f || size.y < 0.0f ||
        size.z < 0.0f)
    {
        return;
    }
    const Vector3 half{size.x / 2.0f, size.y / 2.0f, size.z / 2.0f};
    // The signs choose the corner: size (2, 4, 6) gives half (1, 2, 3), so corner(1, -1, 1) is
    // center + rotation * (1, -2, 3).
    const auto corner = [&](float sx, float sy, float sz)
    { return center + rotation * Vector3(sx * half.x, sy * half.y, sz * half.z); };
    const auto rectangle = [&](float sz)
    {
        DrawLine(corner(-1, -1, sz), corner(1, -1, sz), colour, lineWidth);
        DrawLine(corner(1, -1, sz), corner(1, 1, sz), colour, lineWidth);
        DrawLine(corner(1, 1, sz), corner(-1, 1, sz), colour, lineWidth);
        DrawLine(corner(-1, 1, sz), corner(-1, -1, sz), colour, lineWidth);
    };
    // With no depth the two z faces coincide, so one rectangle of 4 lines covers the box and
    // avoids duplicates and zero-length edges.
    if (size.z == 0.0f)
    {
        rectangle(0.0f);
        return;
    }
    rectangle(-1.0f);
    rectangle(1.0f);
    // The four edges along the box's own z axis join the two rectangles, making 4 + 4 + 4 = 12
    // lines.
    for (const auto& [sx, sy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
    {
        DrawLine(corner(sx, sy, -1), corner(sx, sy, 1), colour, lineWidth);
    }
}

void ShapeList::DrawLine(const Vector3& start, const Vector3& end, const Color& colour, float lineWidth)
{
    if (!Finite(start) || !Finite(end))
    {
        return;
    }
    BeginRecord();
    Shape shape;
    shape.Kind = ShapeKind::Line;
    shape.Colour = colour;
    shape.LineWidth = lineWidth;
    shape.Start = start;
    shape.End = end;
    _shapes.push_back(shape);
}

void ShapeList::DrawSolidArc(const Vector3& center, const Vector3& normal, const Vector3& from, float angle,
                             float radius, const Color& colour)
{
    // A zero `from` is refused because it cannot be normalised below. An angle of 0 passes, and so
    // does a negative one.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(angle) || !Finite(center) ||
        !Finite(normal) || !Finite(from) || from.Magnitude() <= 0.0f)
    {
        return;
    }
    BeginRecord();
    Shape shape;
    shape.Kind = ShapeKind::SolidArc;
    shape.Colour = colour;
    shape.Center = center;
    shape.Normal = normal;
    shape.Radius = radius;
    // With a unit direction, Radius alone sets the size of the arc in Points.
    shape.From = from.Normalized();
    shape.Angle = angle;
    _shapes.push_back(shape);
}

// A line gives its two ends, a circle a closed loop, and an arc its centre followed by the rim
// from first edge to last. A Kind outside the enum gives an empty list.
std::vector<Vector3> ShapeList::Points(const Shape& shape)
{
    std::vector<Vector3> points;
    switch (shape.Kind)
    {
    case ShapeKind::Line:
        points = {shape.Start, shape.End};
        break;
    case ShapeKind::Circle:
    {
        const Vector3 start = InPlane(shape.Normal);
        points.reserve(kCircleSegments + 1);
        for (int i = 0; i <= kCircleSegments; ++i)
        {
            // The modulo turns the last step into 0 degrees instead of 360, so the last point
            // equals the first exactly and rounding leaves no gap.
            const float degrees = 360.0f * static_cast<float>(i % kCircleSegments) / kCircleSegments;
            points.push_back(shape.Center +
                             Quaternion::AngleAxis(degrees, shape.Normal) * start * shape.Radius);
        }
        break;
    }
    case ShapeKind::SolidArc:
    {
        // Spends segments at the circle's density, rounded up: 90 degrees take a quarter of
        // kCircleSegments. The minimum of 1 keeps the division below valid when the angle is 0.
        const int segments =
            std::max(1, static_cast<int>(std::ceil(std::fabs(shape.Angle) / 360.0f * kCircleSegments)));
        // Room for the centre and the segments + 1 rim points.
        points.reserve(static_cast<std::size_t>(segments) + 2);
        points.push_back(shape.Center);
        for (int i = 0; i <= segments; ++i)
        {
            // The angle keeps its sign here, so a negative arc sweeps the other way: -90 degrees
            // in 3 segments gives 0, -30, -60 and -90.
            const float degrees = shape.Angle * static_cast<float>(i) / static_cast<float>(segments);
            points.push_back(shape.Center +
                             Quaternion::AngleAxis(degrees, shape.Normal) * shape.From * shape.Radius);
        }
        break;
    }
    }
    return points;
}

} // namespace Vantrel::Platform
