#pragma once

#include "platform/render/FullScreenMode.h"

#include <cstdint>

namespace Vantrel::Tools
{

// The screen mode the player's saved options hold. On phones it is stored but has no effect: the engine
// always receives the full-screen-window mode.
struct ScreenModeWrapper
{
    enum class ScreenMode : std::int32_t
    {
        FullScreen = 0,
        Borderless = 1,
        Windowed = 2,
    };

    ScreenMode mode = ScreenMode::FullScreen;

    static ScreenModeWrapper FullScreen() { return ScreenModeWrapper{ScreenMode::FullScreen}; }

    operator ScreenMode() const { return mode; }
    // Whatever the engine's mode, a wrapper with FullScreen.
    static ScreenModeWrapper FromEngineMode(Platform::FullScreenMode engineMode)
    {
        (void)engineMode;
        return FullScreen();
    }
    // Whatever the mode, the engine's full-screen-window mode.
    Platform::FullScreenMode ToEngineMode() const { return Platform::FullScreenMode::FullScreenWindow; }

    bool operator==(const ScreenModeWrapper&) const = default;
};

} // namespace Vantrel::Tools
