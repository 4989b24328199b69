#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

class InputSystem;

// One control a binding's path names: "<Keyboard>/w", "<Keyboard>/upArrow", "<Gamepad>/buttonSouth",
// "<Gamepad>/select", "<Gamepad>/leftStick", "<Pointer>/position", "<Pointer>/press" (the pointer is the
// first touch, or the mouse and its left button without one). Keys use their KeyCode names with a lower-case
// first letter
// ("space", "comma", "escape", "leftArrow").
class InputControl
{
public:
    enum class Device
    {
        Keyboard,
        Gamepad,
        Pointer,
    };
    enum class Kind
    {
        Key,
        PadButton,
        LeftStick,
        RightStick,
        PointerPosition,
        PointerPress,
    };

    static constexpr float kStickDeadZone = 0.125f;

    // The control, or nothing for a path this layer does not know.
    static std::optional<InputControl> Parse(std::string_view path);

    Device DeviceKind() const { return _device; }
    // The device's name in paths: "Keyboard", "Gamepad".
    std::string DeviceName() const;
    // 0 or 1 for keys and buttons; a stick's length for sticks.
    float ReadMagnitude(const InputSystem& input) const;
    // A stick's value, zero inside the dead zone and at most of length 1; (ReadMagnitude, 0) for keys and
    // buttons.
    Vector2 ReadVector(const InputSystem& input) const;

private:
    Device _device = Device::Keyboard;
    Kind _kind = Kind::Key;
    KeyCode _key = KeyCode::None;
    GamepadButton _button = GamepadButton::South;
};

} // namespace Vantrel::Platform
