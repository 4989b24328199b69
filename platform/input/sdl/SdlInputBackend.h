#pragma once

#include "platform/input/sdl/SdlGamepads.h"

#include <functional>

union SDL_Event;

namespace Vantrel::Platform
{

class InputSystem;

// Feeds SDL2 events (keyboard, text, mouse, wheel, touch, game controllers) to an input system. Positions are
// turned from SDL's top-left origin into the input layer's bottom-left pixels, using the height the window
// reports; touch positions (normalised by SDL) are scaled by the window's size. The Android back button
// (SDLK_AC_BACK) is the Escape key. Game controllers are told apart by SDL's instance id; their sticks' y is
// turned to point up, and axes are scaled to -1..1 (triggers 0..1). Only reads the events: the window's event
// loop hands them over.
class SdlInputBackend
{
public:
    // (width, height) of the window in pixels.
    using SizeSource = std::function<void(int& width, int& height)>;

    SdlInputBackend(InputSystem& input, SizeSource size);
    ~SdlInputBackend();
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // True when the event was an input event.
    bool Handle(const SDL_Event& event);

private:
    float FlipY(float y) const;
    bool HandleController(const SDL_Event& event);

    InputSystem& _input;
    SizeSource _size;
    SdlGamepads _gamepads;
};

} // namespace Vantrel::Platform
