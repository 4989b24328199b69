/*
 * Forwards screen queries and changes to the current Display, which each call looks up again, so a
 * change of display shows at the next call. Getters fall back silently to fixed defaults when
 * there is no display. Setters go through Require, which logs a warning and lets them do nothing.
 * The boolean full-screen forms reduce to the ones that take a mode.
 */
#include "platform/render/Screen.h"

#include "platform/engine/Debug.h"
#include "platform/render/Display.h"

#include <string>

namespace Vantrel::Platform
{

namespace
{
// Fetches the display for a setter; `what` is the setter's name for the warning. The result can be
// null, so callers test it before use.
Display* Require(const char* what)
{
    Display* display = Display::Current();
    if (display == nullptr)
    {
        Debug::LogWarning(std::string("Screen: no display; ") + what + " is ignored");
    }
    return display;
}
} // namespace

int Screen::Width()
{
    const Display* display = Display::Current();
    return display != nullptr ? display->Width() : Display::kDefaultWidth;
}

int Screen::Height()
{
    const Display* display = Display::Current();
    return display != nullptr ? display->Height() : Display::kDefaultHeight;
}

Resolution Screen::CurrentResolution()
{
    const Display* display = Display::Current();
    return display != nullptr ? display->NativeResolution()
                              : Resolution{Display::kDefaultWidth, Display::kDefaultHeight, 60.0};
}

std::vector<Resolution> Screen::Resolutions()
{
    return {CurrentResolution()};
}

// Inside Screen the plain name FullScreenMode finds this method, so the enum needs its Platform::
// qualifier.
Platform::FullScreenMode Screen::FullScreenMode()
{
    const Display* display = Display::Current();
    return display != nullptr ? display->FullScreenMode() : Platform::FullScreenMode::FullScreenWindow;
}

void Screen::SetFullScreenMode(Platform::FullScreenMode mode)
{
    if (Display* display = Require("SetFullScreenMode"))
    {
        display->SetFullScreenMode(mode);
    }
}

// Without a display this is true, because the fallback mode is FullScreenWindow.
bool Screen::FullScreen()
{
    return FullScreenMode() != Platform::FullScreenMode::Windowed;
}

// Passing true asks for FullScreenWindow even when another full-screen mode is in use.
void Screen::SetFullScreen(bool fullScreen)
{
    SetFullScreenMode(fullScreen ? Platform::FullScreenMode::FullScreenWindow
                                 : Platform::FullScreenMode::Windowed);
}

// The display decides whether the size is valid. A refusal is logged as an error but not returned,
// so a caller that must know has to read the size back.
void Screen::SetResolution(int width, int height, Platform::FullScreenMode mode)
{
    if (Display* display = Require("SetResolution"))
    {
        if (!display->SetResolution(width, height, mode))
        {
            Debug::LogError("Screen.SetResolution: invalid size " + std::to_string(width) + " x " +
                            std::to_string(height));
        }
    }
}

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    SetResolution(width, height,
                  fullScreen ? Platform::FullScreenMode::FullScreenWindow
                             : Platform::FullScreenMode::Windowed);
}

int Screen::SleepTimeout()
{
    const Display* display = Display::Current();
    // The qualifier reaches the namespace's SleepTimeout, which this method's name hides.
    return display != nullptr ? display->SleepTimeout() : Platform::SleepTimeout::SystemSetting;
}

void Screen::SetSleepTimeout(int value)
{
    if (Display* display = Require("SetSleepTimeout"))
    {
        display->SetSleepTimeout(value);
    }
}

float Screen::Dpi()
{
    const Display* display = Display::Current();
    return display != nullptr ? display->Dpi() : Display::kDefaultDpi;
}

} // namespace Vantrel::Platform
