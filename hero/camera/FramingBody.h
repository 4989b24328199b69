#pragma once

namespace Vantrel::Engine
{

// The framing of a follow rig: the camera's distance from the followed point along its view, and where on
// the screen the point stands (fractions of the screen: X from the left, Y from the top; 0.5 is the centre).
struct FramingBody
{
    float CameraDistance = 10.0f;
    float ScreenX = 0.5f;
    float ScreenY = 0.5f;
};

} // namespace Vantrel::Engine
