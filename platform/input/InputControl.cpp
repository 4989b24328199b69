/*
 * Turns a binding's path into a control and reads that control's current value from an
 * InputSystem. Parse fixes the device, the kind and, for keys and pad buttons, which one; the two
 * read methods then switch on the kind alone. ReadMagnitude and ReadVector call each other for
 * opposite kinds, so a kind has to be computed directly in exactly one of them. Nothing is cached:
 * a read gives the state the input system formed for the current frame.
 */
#include "platform/input/InputControl.h"

#include "platform/input/GamepadAxis.h"
#include "platform/input/InputSystem.h"

#include <array>
#include <cmath>
#include <utility>

namespace Vantrel::Platform
{

namespace
{

constexpr std::string_view kKeyboardPrefix = "<Keyboard>/";
constexpr std::string_view kGamepadPrefix = "<Gamepad>/";
constexpr std::string_view kPointerPosition = "<Pointer>/position";
constexpr std::string_view kPointerPress = "<Pointer>/press";

// The first touch still on the screen, in the input system's list order. Touches stay listed for
// the frame in which they end, so those are passed over; null lets the callers fall back to the
// mouse.
const Touch* FirstTouch(const InputSystem& input)
{
    for (const Touch& touch : input.Touches())
    {
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
        {
            return &touch;
        }
    }
    return nullptr;
}

constexpr std::array<std::pair<std::string_view, KeyCode>, 28> kNamedKeys = {{
    {"space", KeyCode::Space},
    {"escape", KeyCode::Escape},
    {"enter", KeyCode::Return},
    {"tab", KeyCode::Tab},
    {"backspace", KeyCode::Backspace},
    {"comma", KeyCode::Comma},
    {"period", KeyCode::Period},
    {"slash", KeyCode::Slash},
    {"semicolon", KeyCode::Semicolon},
    {"minus", KeyCode::Minus},
    {"equals", KeyCode::Equals},
    {"upArrow", KeyCode::UpArrow},
    {"downArrow", KeyCode::DownArrow},
    {"leftArrow", KeyCode::LeftArrow},
    {"rightArrow", KeyCode::RightArrow},
    {"leftShift", KeyCode::LeftShift},
    {"rightShift", KeyCode::RightShift},
    {"leftCtrl", KeyCode::LeftControl},
    {"rightCtrl", KeyCode::RightControl},
    {"leftAlt", KeyCode::LeftAlt},
    {"rightAlt", KeyCode::RightAlt},
    {"delete", KeyCode::Delete},
    {"insert", KeyCode::Insert},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"pageUp", KeyCode::PageUp},
    {"pageDown", KeyCode::PageDown},
    {"backquote", KeyCode::BackQuote},
}};

// Path names after the "<Gamepad>/" prefix. The d-pad names contain a slash themselves, which
// works because Parse compares everything after the prefix as one name.
constexpr std::array<std::pair<std::string_view, GamepadButton>, kGamepadButtonCount> kPadButtons = {{
    {"buttonSouth", GamepadButton::South},
    {"buttonEast", GamepadButton::East},
    {"buttonWest", GamepadButton::West},
    {"buttonNorth", GamepadButton::North},
    {"select", GamepadButton::Select},
    {"start", GamepadButton::Start},
    {"leftShoulder", GamepadButton::LeftShoulder},
    {"rightShoulder", GamepadButton::RightShoulder},
    {"leftStickPress", GamepadButton::LeftStickPress},
    {"rightStickPress", GamepadButton::RightStickPress},
    {"dpad/up", GamepadButton::DpadUp},
    {"dpad/down", GamepadButton::DpadDown},
    {"dpad/left", GamepadButton::DpadLeft},
    {"dpad/right", GamepadButton::DpadRight},
}};

// Gives the key for a name without its device prefix. Matching is case-sensitive: "w" is a key,
// "W" is not.
std::optional<KeyCode> ParseKey(std::string_view name)
{
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    {
        // Counts from KeyCode::A, so the letters must be consecutive in KeyCode: 'd' gives A + 3.
        // The digits below rely on the same from Alpha0.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    for (const auto& [text, key] : kNamedKeys)
    {
        if (text == name)
        {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<InputControl> InputControl::Parse(std::string_view path)
{
    InputControl control;
    // Pointer paths are compared whole, as there are just these two.
    if (path == kPointerPosition || path == kPointerPress)
    {
        control._device = Device::Pointer;
        control._kind = path == kPointerPosition ? Kind::PointerPosition : Kind::PointerPress;
        return control;
    }
    if (path.starts_with(kKeyboardPrefix))
    {
        const std::optional<KeyCode> key = ParseKey(path.substr(kKeyboardPrefix.size()));
        if (!key)
        {
            return std::nullopt;
        }
        control._device = Device::Keyboard;
        control._kind = Kind::Key;
        control._key = *key;
        return control;
    }
    if (path.starts_with(kGamepadPrefix))
    {
        const std::string_view name = path.substr(kGamepadPrefix.size());
        control._device = Device::Gamepad;
        if (name == "leftStick" || name == "rightStick")
        {
            control._kind = name == "leftStick" ? Kind::LeftStick : Kind::RightStick;
            return control;
        }
        // An unknown pad name matches no entry and falls through to the empty result, so the
        // half-filled control is not returned.
        for (const auto& [text, button] : kPadButtons)
        {
            if (text == name)
            {
                control._kind = Kind::PadButton;
                control._button = button;
                return control;
            }
        }
    }
    return std::nullopt;
}

std::string InputControl::DeviceName() const
{
    switch (_device)
    {
    case Device::Keyboard:
        return "Keyboard";
    case Device::Gamepad:
        return "Gamepad";
    case Device::Pointer:
        return "Pointer";
    }
    return {};
}

// One number for any kind of control, for callers that only ask how far it is actuated. For the
// pointer's position it is the length of the position vector, not a 0 to 1 value.
float InputControl::ReadMagnitude(const InputSystem& input) const
{
    switch (_kind)
    {
    case Kind::Key:
        return input.GetKey(_key) ? 1.0f : 0.0f;
    case Kind::PadButton:
        return input.GetGamepadButton(_button) ? 1.0f : 0.0f;
    case Kind::PointerPress:
        // A touch or the left mouse button is enough; the conditional applies to the whole "or".
        return FirstTouch(input) != nullptr || input.GetKey(KeyCode::Mouse0) ? 1.0f : 0.0f;
    case Kind::LeftStick:
    case Kind::RightStick:
    case Kind::PointerPosition:
        // These kinds must be handled in ReadVector without coming back here, or the two methods
        // would call each other without end.
        return ReadVector(input).Magnitude();
    }
    return 0.0f;
}

Vector2 InputControl::ReadVector(const InputSystem& input) const
{
    if (_kind == Kind::PointerPosition)
    {
        const Touch* touch = FirstTouch(input);
        // While a finger is down it takes precedence over the mouse, even if the mouse moves.
        return touch != nullptr ? touch->position : input.MousePosition();
    }
    if (_kind != Kind::LeftStick && _kind != Kind::RightStick)
    {
        return Vector2(ReadMagnitude(input), 0.0f);
    }
    const bool left = _kind == Kind::LeftStick;
    const Vector2 value(input.GetGamepadAxis(left ? GamepadAxis::LeftX : GamepadAxis::RightX),
                        input.GetGamepadAxis(left ? GamepadAxis::LeftY : GamepadAxis::RightY));
    // A stick at rest is never quite centred; its drift reads as rest.
    return value.Magnitude() < kStickDeadZone ? Vector2() : Vector2::ClampMagnitude(value, 1.0f);
}

} // namespace Vantrel::Platform
