#pragma once

#include "platform/render/FullScreenMode.h"
#include "platform/render/Resolution.h"
#include "platform/render/SleepTimeout.h"

#include <vector>

namespace Vantrel::Platform
{

// The screen as the game sees it, read from the current Display. Without a display the getters read a
// 1920 x 1080 full-screen-window screen at 96 dpi and the setters change nothing (a warning is logged).
class Screen
{
public:
    Screen() = delete;

    // The rendering size in pixels.
    static int Width();
    static int Height();
    // The display's own resolution (the monitor's mode), whatever the rendering size.
    static Resolution CurrentResolution();
    // The modes the display offers (the current one only, for now).
    static std::vector<Resolution> Resolutions();

    static Platform::FullScreenMode FullScreenMode();
    static void SetFullScreenMode(Platform::FullScreenMode mode);
    // Any mode but Windowed.
    static bool FullScreen();
    // true: FullScreenWindow; false: Windowed.
    static void SetFullScreen(bool fullScreen);
    static void SetResolution(int width, int height, Platform::FullScreenMode mode);
    static void SetResolution(int width, int height, bool fullScreen);

    // Seconds before the screen dims, or SleepTimeout::NeverSleep / SleepTimeout::SystemSetting.
    static int SleepTimeout();
    static void SetSleepTimeout(int value);

    static float Dpi();
};

} // namespace Vantrel::Platform
