#pragma once

#include "framework/display/ScreenResolution.h"
#include "platform/toolkit/PersistentSingleton.h"

namespace Vantrel::Tools
{

// Sets the game's rendering resolution and keeps the device screen awake. The game renders full screen at a
// width of 1920 pixels with the display's aspect ratio; the screen mode is stored but has no effect. A
// persistent single instance (the first one wins).
class NativeScreen : public Platform::PersistentSingleton<NativeScreen>
{
public:
    static constexpr int kRenderWidth = 1920;
    static constexpr const char* kFullScreenPreference = "FullScreen";

    // The engine screen's current size with the FullScreen wrapper.
    ScreenResolution Resolution() const;
    // Sets the engine's resolution in full-screen-window mode; the given mode is ignored.
    void SetResolutionValue(const ScreenResolution& resolution);

    // Reads the display's current resolution (w, h), keeps the screen from sleeping and returns
    // (1920, 1920 / (w / h) rounded half to even, FullScreen).
    ScreenResolution GetResolution();
    // The same arithmetic for a given display size.
    static ScreenResolution ResolutionFor(int displayWidth, int displayHeight);

    void SetResolution(const ScreenResolution& resolution);
    // Logs the engine warning "Cannot change resolution on mobile devices", saves the mode's number under the
    // preference "FullScreen" and sets the engine's resolution in full-screen-window mode.
    void SetResolution(int screenWidth, int screenHeight, ScreenModeWrapper screenModeWrapper);
};

} // namespace Vantrel::Tools
