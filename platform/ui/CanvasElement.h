#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <array>

namespace Vantrel::Platform
{

class Canvas;
class Graphic;

// One graphic of a root canvas's draw list, in drawing order, with its geometry on the screen.
struct CanvasElement
{
    Graphic* graphic = nullptr;
    // The nearest canvas above the graphic (its raycaster receives the hits).
    Canvas* canvas = nullptr;
    // Drawing order within the root canvas: later elements draw over earlier ones.
    int depth = 0;
    // The corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> corners{};
    // The corners' bounding box.
    Rect bounds;
    // True when the corners form an axis-aligned rectangle (no rotation).
    bool axisAligned = true;
    // The masks above the graphic confine it to `clip` (screen pixels).
    bool clipped = false;
    Rect clip;
    // Product of the canvas groups' alphas.
    float groupAlpha = 1.0f;
    // The canvas groups let pointer hits through to it.
    bool blocksRaycasts = true;

    // The screen point lies inside the element's quad and inside its clip.
    bool Contains(const Vector2& point) const;
};

} // namespace Vantrel::Platform
