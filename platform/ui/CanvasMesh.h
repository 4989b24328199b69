#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/render/MeshRenderer.h"

#include <cstddef>

namespace Vantrel::Platform
{

// A mesh renderer that a screen-space root canvas draws among its graphics (see Canvas::Meshes), with its
// place in the canvas's pixel space.
struct CanvasMesh
{
    Ref<MeshRenderer> renderer;
    // Drawn after the draw list's elements before this index and under those from it on.
    std::size_t beforeElement = 0;
    // Mesh space to the canvas's pixel space: x and y are screen pixels from the lower-left corner, z runs
    // away from the viewer in the same units.
    Matrix4x4 pixels = Matrix4x4::Identity();
    // Screen pixels per unit of the nearest UI rectangle above the mesh: what the sizes its look gives in
    // world units (an outline's width) come to on the screen.
    float unitPixels = 1.0f;
    // The masks above the mesh confine it to `clip` (screen pixels).
    bool clipped = false;
    Rect clip;
    // Product of the canvas groups' alphas.
    float groupAlpha = 1.0f;
};

} // namespace Vantrel::Platform
