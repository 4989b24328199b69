/*
 * Works out the fixed-width render size from the display and passes sizes to the engine.
 * GetResolution only returns the size; it takes effect when a caller hands it to
 * SetResolutionValue or SetResolution.
 */
#include "framework/display/NativeScreen.h"

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/render/SleepTimeout.h"

namespace Vantrel::Tools
{

ScreenResolution NativeScreen::Resolution() const
{
    return {Platform::Screen::Width(), Platform::Screen::Height(), ScreenModeWrapper::FullScreen()};
}

void NativeScreen::SetResolutionValue(const ScreenResolution& resolution)
{
    Platform::Screen::SetResolution(resolution.width, resolution.height,
                                    Platform::FullScreenMode::FullScreenWindow);
}

ScreenResolution NativeScreen::ResolutionFor(int displayWidth, int displayHeight)
{
    const float aspect = static_cast<float>(displayWidth) / static_cast<float>(displayHeight);
    // A 2400x1080 display has an aspect of about 2.222, which gives a height of 864. The float
    // casts above keep the fraction that integer division would drop.
    const float height = static_cast<float>(kRenderWidth) / aspect;
    return {kRenderWidth, static_cast<int>(Platform::Mathf::Round(height)), ScreenModeWrapper::FullScreen()};
}

ScreenResolution NativeScreen::GetResolution()
{
    const Platform::Resolution display = Platform::Screen::CurrentResolution();
    // This getter also changes engine state: the sleep timeout is set on each call.
    Platform::Screen::SetSleepTimeout(Platform::SleepTimeout::NeverSleep);
    return ResolutionFor(display.width, display.height);
}

void NativeScreen::SetResolution(const ScreenResolution& resolution)
{
    SetResolution(resolution.width, resolution.height, resolution.screenMode);
}

void NativeScreen::SetResolution(int screenWidth, int screenHeight, ScreenModeWrapper screenModeWrapper)
{
    Platform::Debug::LogWarning("Cannot change resolution on mobile devices");
    // The chosen mode is stored as its number, so Windowed saves 2, even though ToEngineMode below
    // yields the full-screen window for every mode.
    Platform::PlayerPrefs::SetInt(kFullScreenPreference, static_cast<int>(screenModeWrapper.mode));
    Platform::PlayerPrefs::Save();
    Platform::Screen::SetResolution(screenWidth, screenHeight, screenModeWrapper.ToEngineMode());
}

} // namespace Vantrel::Tools
