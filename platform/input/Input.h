#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <string>

namespace Vantrel::Platform
{

// The current frame's input, read from the current InputSystem. Without one every key is up, the mouse
// stands at (0, 0) and there are no touches.
class Input
{
public:
    Input() = delete;

    // Held in this frame.
    static bool GetKey(KeyCode key);
    // Went down in this frame.
    static bool GetKeyDown(KeyCode key);
    // Went up in this frame.
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // The text typed in this frame (UTF-8; "\b" for a backspace, "\n" for return).
    static std::string InputString();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left (z is 0).
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    static bool MousePresent();

    static int TouchCount();
    // Throws std::out_of_range for an index outside 0..TouchCount()-1.
    static Touch GetTouch(int index);
    static bool TouchSupported();
};

} // namespace Vantrel::Platform
