/*
 * Turns one SDL event at a time into calls on the input system. Handle deals with keys, text,
 * mouse and touch itself and passes the rest to HandleController, whose answer then tells whether
 * the event was input at all. The helpers in the unnamed namespace translate SDL's button and axis
 * numbers, and an empty result means the engine has no counterpart. The window's size is asked for
 * again at each event that needs it, so a resize needs no notice here. An event that is recognised
 * but dropped, such as a key repeat, still counts as handled.
 */
#include "platform/input/sdl/SdlInputBackend.h"

#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlKeyMap.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <optional>

namespace Vantrel::Platform
{

namespace
{
// SDL's buttons are 1 left, 2 middle, 3 right; the engine's 0 left, 1 right, 2 middle.
int EngineButton(std::uint8_t sdlButton)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        // The buttons past the first three keep SDL's order, counted from 0: SDL's 4 becomes 3 and
        // 5 becomes 4.
        return sdlButton - 1;
    }
}
// Names the face buttons by their place on the pad instead of their letter, so SDL's A is South.
// Buttons not listed, the guide button among them, give an empty result, which HandleController
// drops.
std::optional<GamepadButton> PadButton(std::uint8_t sdlButton)
{
    switch (sdlButton)
    {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DpadRight;
    default:
        return std::nullopt;
    }
}

std::optional<GamepadAxis> PadAxis(std::uint8_t sdlAxis)
{
    switch (sdlAxis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return GamepadAxis::RightTrigger;
    default:
        return std::nullopt;
    }
}

// SDL's axes run from -32768 to 32767 with y pointing down.
float PadAxisValue(GamepadAxis axis, std::int16_t raw)
{
    // The negative side has one step more than the positive, so each side has its own divisor:
    // -32768 gives exactly -1 and 32767 exactly 1. One divisor for both would miss or overshoot an
    // end.
    float value = raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
    if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY)
    {
        // A stick pushed fully up arrives as -32768, becomes -1 above and leaves as 1. The
        // triggers and the x axes keep their sign.
        value = -value;
    }
    return value;
}

} // namespace

// The input system is held by reference and must outlive this object. The size source may be
// empty; the width and height then count as 0.
SdlInputBackend::SdlInputBackend(InputSystem& input, SizeSource size) : _input(input), _size(std::move(size))
{
}

// Destroying _gamepads closes the controllers still open, so this has to run while SDL's
// game-controller subsystem is still up.
SdlInputBackend::~SdlInputBackend() = default;

bool SdlInputBackend::HandleController(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device SDL puts the device index in `which`; in the other controller
        // events, removal included, the same field holds the instance id. The two numbers must not
        // be mixed up. The result of Open is not needed, as a controller that did not open sends
        // no button or axis events.
        _gamepads.Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        _gamepads.Close(event.cdevice.which);
        // The input system knows the pad by the same instance id the button and axis events below
        // pass on, so this drops the state they built up.
        _input.RemoveGamepad(static_cast<int>(event.cdevice.which));
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<GamepadButton> button = PadButton(event.cbutton.button))
        {
            if (event.type == SDL_CONTROLLERBUTTONDOWN)
            {
                _input.PressGamepadButton(static_cast<int>(event.cbutton.which), *button);
            }
            else
            {
                _input.ReleaseGamepadButton(static_cast<int>(event.cbutton.which), *button);
            }
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (const std::optional<GamepadAxis> axis = PadAxis(event.caxis.axis))
        {
            _input.MoveGamepadAxis(static_cast<int>(event.caxis.which), *axis,
                                   PadAxisValue(*axis, event.caxis.value));
        }
        return true;
    default:
        return false;
    }
}

// In a window 600 high, y = 100 from the top becomes 500 from the bottom. Without a size source
// the height is 0 and the result is -y.
float SdlInputBackend::FlipY(float y) const
{
    int width = 0;
    int height = 0;
    if (_size)
    {
        _size(width, height);
    }
    return static_cast<float>(height) - y;
}

bool SdlInputBackend::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        // While a key is held SDL keeps sending key-down events marked as repeats. Dropping them
        // gives one PressKey for each physical press, and one "\b" or "\n" for a held editing key.
        if (event.key.repeat != 0)
        {
            return true;
        }
        const KeyCode key = SdlKeyMap::FromSdl(event.key.keysym.sym);
        if (key == KeyCode::None)
        {
            return true;
        }
        if (event.type == SDL_KEYDOWN)
        {
            _input.PressKey(key);
            // Editing keys show in the typed text the way the input fields read it.
            if (key == KeyCode::Backspace)
            {
                // SDL sends no text event for Backspace or Enter, so their characters are added
                // here; printable characters arrive through SDL_TEXTINPUT and must not be typed
                // here as well.
                _input.TypeText("\b");
            }
            else if (key == KeyCode::Return || key == KeyCode::KeypadEnter)
            {
                _input.TypeText("\n");
            }
        }
        else
        {
            _input.ReleaseKey(key);
        }
        return true;
    }
    case SDL_TEXTINPUT:
        _input.TypeText(event.text.text);
        return true;
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. They are dropped, here and for the buttons
        // below, because the same finger already arrives as a finger event and would otherwise
        // count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID)
        {
            return true;
        }
        _input.MoveMouse({static_cast<float>(event.motion.x), FlipY(static_cast<float>(event.motion.y))});
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID)
        {
            return true;
        }
        // The pointer is moved before the button changes, so that the press or release takes
        // effect at the place of the click even when no motion event led there.
        _input.MoveMouse({static_cast<float>(event.button.x), FlipY(static_cast<float>(event.button.y))});
        if (event.type == SDL_MOUSEBUTTONDOWN)
        {
            _input.PressMouseButton(EngineButton(event.button.button));
        }
        else
        {
            _input.ReleaseMouseButton(EngineButton(event.button.button));
        }
        return true;
    case SDL_MOUSEWHEEL:
        // The wheel gives amounts and not a position, so y is not flipped against the window's
        // height.
        _input.ScrollMouse({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        int width = 0;
        int height = 0;
        if (_size)
        {
            _size(width, height);
        }
        // Finger positions are fractions of the window: in one of 800 by 600, (0.5, 0.25) becomes
        // x = 400 and y = 600 - 150 = 450.
        const Vector2 position{event.tfinger.x * static_cast<float>(width),
                               static_cast<float>(height) - event.tfinger.y * static_cast<float>(height)};
        const int finger = static_cast<int>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN)
        {
            _input.BeginTouch(finger, position);
        }
        else if (event.type == SDL_FINGERMOTION)
        {
            _input.MoveTouch(finger, position);
        }
        else
        {
            _input.EndTouch(finger);
        }
        return true;
    }
    default:
        return HandleController(event);
    }
}

} // namespace Vantrel::Platform
