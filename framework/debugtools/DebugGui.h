#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace Vantrel::Platform
{
class Window;
}

namespace Vantrel::Tools
{

// The immediate-mode GUI of the debug tools (Dear ImGui on the window's SDL2 events and OpenGL context),
// drawn over the frame after the renderer. Only development builds of the client have it: Create returns null
// in a release build and in the headless build.
class DebugGui
{
public:
    using Panel = std::function<void()>;

    // True when this build carries the debug GUI.
    static constexpr bool Available()
    {
#if VANTREL_DEVELOPMENT_BUILD
        return true;
#else
        return false;
#endif
    }

    static std::unique_ptr<DebugGui> Create(Platform::Window& window, std::string& error);
    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    // Hands a window event to the GUI (the window's event handler calls it).
    void ProcessEvent(const SDL_Event& event);
    // A panel drawn every frame (the optimisation debugger is drawn without being added).
    void AddPanel(Panel panel)
    {
        _panels.push_back(std::move(panel));
    }
    // One GUI frame: every panel, then the GUI drawn into the window's current frame.
    void Frame();
    int FrameCount() const
    {
        return _frames;
    }

private:
    explicit DebugGui(Platform::Window& window) : _window(window) {}

    Platform::Window& _window;
    std::vector<Panel> _panels;
    bool _started = false;
    int _frames = 0;
};

} // namespace Vantrel::Tools
