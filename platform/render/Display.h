#pragma once

#include "platform/engine/Event.h"
#include "platform/render/CursorShape.h"
#include "platform/render/FullScreenMode.h"
#include "platform/render/Resolution.h"
#include "platform/render/SleepTimeout.h"

namespace Vantrel::Platform
{

// The display the game renders to: the monitor's own resolution and the game's rendering size, window mode,
// sleep setting and pixel density. Constructing one makes it current (read by Screen); destroying it restores
// the previous one. Headless runs and tests use it as it is; a window backend updates it from the platform.
// Main thread only.
class Display
{
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kDefaultDpi = 96.0f;

    // A display whose monitor and rendering size are width x height.
    explicit Display(int width = kDefaultWidth, int height = kDefaultHeight);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display* Current();

    // The monitor's resolution.
    const Resolution& NativeResolution() const { return _native; }
    // Called by a backend (or a test) when the monitor's mode changes.
    void SetNativeResolution(const Resolution& resolution) { _native = resolution; }

    // The rendering size in pixels.
    int Width() const { return _width; }
    int Height() const { return _height; }
    Platform::FullScreenMode FullScreenMode() const { return _mode; }
    // Sizes below 1 are refused (false, nothing changes). Raises ResolutionChanged when the size changes.
    // While the size is kept (KeepRenderingSize) only the mode is taken.
    bool SetResolution(int width, int height, Platform::FullScreenMode mode);
    // A window's display: the rendering size is the window's drawable size, which the window sets with
    // SetRenderingSize; a size asked through SetResolution (a game's resolution setting, made for phones that
    // render below their screen's size) leaves it as it is.
    void KeepRenderingSize(bool keep) { _keepSize = keep; }
    bool KeepsRenderingSize() const { return _keepSize; }
    // Sets the rendering size whether or not it is kept; sizes below 1 are refused (false). Raises
    // ResolutionChanged when the size changes.
    bool SetRenderingSize(int width, int height);
    void SetFullScreenMode(Platform::FullScreenMode mode) { _mode = mode; }

    int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int value) { _sleepTimeout = value; }

    float Dpi() const { return _dpi; }
    void SetDpi(float dpi) { _dpi = dpi; }

    // The pointer cursor's shape; a window backend shows it.
    CursorShape Cursor() const { return _cursor; }
    void SetCursor(CursorShape shape) { _cursor = shape; }

    // (width, height) after a change of the rendering size.
    Event<int, int>& ResolutionChanged() { return _resolutionChanged; }

private:
    Display* _previous;
    Resolution _native;
    int _width;
    int _height;
    Platform::FullScreenMode _mode = Platform::FullScreenMode::FullScreenWindow;
    int _sleepTimeout = SleepTimeout::SystemSetting;
    float _dpi = kDefaultDpi;
    CursorShape _cursor = CursorShape::Default;
    Event<int, int> _resolutionChanged;
    bool _keepSize = false;
};

} // namespace Vantrel::Platform
