/*
 * Hit-tests a screen point against one drawn element, trying the cheap rectangle tests before the
 * edge-by-edge test that a rotated quad needs.
 */
#include "platform/ui/CanvasElement.h"

namespace Vantrel::Platform
{

namespace
{
float Cross(const Vector2& a, const Vector2& b, const Vector2& p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
} // namespace

bool CanvasElement::Contains(const Vector2& point) const
{
    if (clipped && !clip.Contains(point))
    {
        return false;
    }
    if (!bounds.Contains(point))
    {
        return false;
    }
    if (axisAligned)
    {
        return true;
    }
    // Inside a convex quad: on the same side of all four edges.
    bool positive = false;
    bool negative = false;
    // A zero cross product sets neither flag, so a point on an edge counts as inside, and either
    // winding of the corners works.
    for (std::size_t i = 0; i < 4; ++i)
    {
        const float c = Cross(corners[i], corners[(i + 1) % 4], point);
        positive = positive || c > 0.0f;
        negative = negative || c < 0.0f;
    }
    return !(positive && negative);
}

} // namespace Vantrel::Platform
