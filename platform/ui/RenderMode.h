#pragma once

namespace Vantrel::Platform
{

// How a root canvas is placed.
enum class RenderMode
{
    // Covers the screen, drawn over everything; UI units are screen pixels divided by the scale factor.
    ScreenSpaceOverlay = 0,
    // Covers the screen as seen by its camera. Laid out and hit-tested like an overlay (the camera's
    // viewport is the screen); the renderer draws it with the camera.
    ScreenSpaceCamera = 1,
    // A rectangle in the world, seen through its camera.
    WorldSpace = 2,
};

} // namespace Vantrel::Platform
