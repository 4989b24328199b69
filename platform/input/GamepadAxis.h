#pragma once

namespace Vantrel::Platform
{

// The axes of a standard gamepad: sticks from -1 to 1 (y up), triggers from 0 to 1.
enum class GamepadAxis
{
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
};

inline constexpr int kGamepadAxisCount = 6;

} // namespace Vantrel::Platform
