#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/ShapeKind.h"

namespace Vantrel::Platform
{

// One shape of the immediate-mode shape list, in world space.
struct Shape
{
    ShapeKind Kind = ShapeKind::Line;
    Color Colour;
    float LineWidth = 1.0f;
    // Circle and arc: the centre, the normal of their plane and the radius.
    Vector3 Center;
    Vector3 Normal;
    float Radius = 0.0f;
    // Arc: the unit direction of its first edge and its signed angle in degrees about Normal.
    Vector3 From;
    float Angle = 0.0f;
    // Line: its two ends.
    Vector3 Start;
    Vector3 End;
};

} // namespace Vantrel::Platform
