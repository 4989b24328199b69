#pragma once

namespace Vantrel::Platform
{

// The buttons of a standard gamepad, named by place: the face buttons South, East, West, North.
enum class GamepadButton
{
    South,
    East,
    West,
    North,
    Select,
    Start,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

inline constexpr int kGamepadButtonCount = 14;

} // namespace Vantrel::Platform
