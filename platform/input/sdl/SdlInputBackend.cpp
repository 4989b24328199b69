#include "platform/input/sdl/SdlInputBackend.h"

#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlKeyMap.h"

#include <SDL2/SDL_events.h>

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
        return sdlButton - 1;
    }
}
} // namespace

SdlInputBackend::SdlInputBackend(InputSystem& input, SizeSource size) : _input(input), _size(std::move(size))
{
}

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
        return false;
    }
}

} // namespace Vantrel::Platform
