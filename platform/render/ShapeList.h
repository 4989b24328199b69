#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Shape.h"

#include <vector>

namespace Vantrel::Platform
{

class Engine;

// The immediate-mode drawing facility of one engine: game code records circles, lines and solid arcs in
// world space during a frame, and the renderer draws the frame's shapes over the world. Recording is the same
// headless. The shapes of a frame are dropped at the first record of a later frame, so a shape drawn once is
// seen for one frame only; a frame in which nothing is recorded leaves the list as it was drawn last.
class ShapeList
{
public:
    // Segments of a full circle in the outline and fill points.
    static constexpr int kCircleSegments = 48;

    ShapeList() = default;

    // The engine's list, made on first use.
    static ShapeList& Of(Engine& engine);
    // The engine's list, or null when nothing was ever recorded.
    static const ShapeList* Find(Engine& engine);

    // A circle outline around `center` in the plane of `normal`. A radius that is not positive or not
    // finite records nothing.
    void DrawCircle(const Vector3& center, const Vector3& normal, float radius, const Color& colour,
                    float lineWidth = 1.0f);
    void DrawLine(const Vector3& start, const Vector3& end, const Color& colour, float lineWidth = 1.0f);
    // The edges of a box of `size` around `center`, turned by `rotation`, as lines: twelve, or the four of
    // its rectangle when the box has no depth. A size below zero or values that are not finite record
    // nothing.
    void DrawWireBox(const Vector3& center, const Vector3& size, const Quaternion& rotation,
                     const Color& colour, float lineWidth = 1.0f);
    // A filled sector from the direction `from` turned by `angle` degrees about `normal` (counter-clockwise
    // when looking down the normal for a positive angle). A zero direction, a radius that is not positive or
    // values that are not finite record nothing.
    void DrawSolidArc(const Vector3& center, const Vector3& normal, const Vector3& from, float angle,
                      float radius, const Color& colour);

    // The shapes of the newest frame that recorded any, in order.
    const std::vector<Shape>& Shapes() const { return _shapes; }
    void Clear() { _shapes.clear(); }

    // The outline of a circle or line as a polyline (a circle closes on its first point), or the fill of an
    // arc as a triangle fan whose first point is the centre.
    static std::vector<Vector3> Points(const Shape& shape);

private:
    void BeginRecord();

    std::vector<Shape> _shapes;
    int _frame = -1;
};

} // namespace Vantrel::Platform
