#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/input/TouchPhase.h"

namespace Vantrel::Platform
{

// One finger on the screen as seen in the current frame. Positions are screen pixels, origin bottom-left.
struct Touch
{
    int fingerId = 0;
    Vector2 position;
    // Where the touch began.
    Vector2 rawPosition;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    // Seconds since the touch last changed (unscaled).
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
};

} // namespace Vantrel::Platform
