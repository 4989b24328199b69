#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/input/Touch.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// One frame of the pointer devices as the editor reads them: the touches, and the mouse's position, left and
// right buttons and wheel.
struct PointerFrame
{
    bool TouchSupported = false;
    std::vector<Platform::Touch> Touches;
    Platform::Vector3 MousePosition;
    bool LeftDown = false;
    bool LeftUp = false;
    bool RightDown = false;
    bool RightUp = false;
    Platform::Vector2 Scroll;

    // The current frame of the platform's input.
    static PointerFrame FromInput();
};

} // namespace Vantrel::Engine::UserLevelEditor
