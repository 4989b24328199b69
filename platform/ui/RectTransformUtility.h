#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Ray.h"

namespace Vantrel::Platform
{

class Camera;
class RectTransform;

// Conversions between screen points and rectangles. The camera is the one that sees the rectangle's canvas:
// null for a screen-space overlay canvas (and for a screen-space camera canvas, whose UI units are laid out
// on the screen here); the canvas's camera for a world-space canvas.
class RectTransformUtility
{
public:
    RectTransformUtility() = delete;

    // The point on the rectangle's plane under the screen point, in the rectangle's local space (relative to
    // its pivot). False when the plane is not hit (seen edge-on or behind the camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // Whether the screen point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
};

} // namespace Vantrel::Platform
