#pragma once

#include "platform/engine/math/Vector2.h"

namespace Vantrel::Engine
{

// Where an off-screen indicator sits on the screen: the point at which a ray from the screen centre at an
// angle leaves the screen's rectangle (centred on the origin), pulled in to 85% so the arrow stays on
// screen. The ray meets the left or right edge when |tan angle| < height / width, else the top or bottom.
class IndicatorEdgePoint
{
public:
    static constexpr float kEdgeShare = 0.85f;

    IndicatorEdgePoint() = delete;

    // The signed angle in degrees from +x to the direction, counter-clockwise positive; 0 for a zero
    // direction.
    static float AngleOf(const Platform::Vector2& direction);

    // The edge point for an angle in degrees on a width x height pixel screen. A canvas scale other than one
    // divides the half-sizes: its x for the left and right edges, its y for the top and bottom edges.
    static Platform::Vector2 For(float angleDegrees, float width, float height,
                                 const Platform::Vector2& canvasScale = {1.0f, 1.0f});
};

} // namespace Vantrel::Engine
