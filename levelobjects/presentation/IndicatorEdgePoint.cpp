/*
 * Stateless geometry for edge indicators: AngleOf turns a direction into degrees, and For turns
 * such an angle into a point near the screen's border.
 */
#include "levelobjects/presentation/IndicatorEdgePoint.h"

#include <cmath>
#include <numbers>

namespace Vantrel::Engine
{

float IndicatorEdgePoint::AngleOf(const Platform::Vector2& direction)
{
    if (direction.x == 0.0f && direction.y == 0.0f)
    {
        return 0.0f;
    }
    // Results lie between -180 and 180: direction (0, -1) gives -90.
    return std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
}

Platform::Vector2 IndicatorEdgePoint::For(float angleDegrees, float width, float height,
                                          const Platform::Vector2& canvasScale)
{
    const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // A zero scale counts as 1, which keeps the divisions below finite.
    const float scaleX = canvasScale.x != 0.0f ? canvasScale.x : 1.0f;
    const float scaleY = canvasScale.y != 0.0f ? canvasScale.y : 1.0f;
    Platform::Vector2 point;
    // |tan| < H / W, written without dividing by cos so that straight up and down need no special case.
    if (std::abs(s) * width < std::abs(c) * height)
    {
        const float halfWidth = width * 0.5f / scaleX;
        point.x = c > 0.0f ? halfWidth : -halfWidth;
        point.y = s / c * point.x;
    }
    else
    {
        // At 45 degrees on 1600 x 900 with scale 1, this branch gives (450, 450), and the edge
        // share makes it (382.5, 382.5).
        const float halfHeight = height * 0.5f / scaleY;
        point.y = s > 0.0f ? halfHeight : -halfHeight;
        point.x = std::abs(s) > 0.0f ? c / s * point.y : 0.0f;
    }
    return point * kEdgeShare;
}

} // namespace Vantrel::Engine
