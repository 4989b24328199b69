#pragma once

#include "platform/render/CursorShape.h"
#include "platform/render/Display.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/SdlClipboard.h"
#include "platform/render/gl/WindowOptions.h"
#include "platform/render/gl/X11WindowWatch.h"

#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace Vantrel::Platform
{

// The game window: an SDL2 window with an OpenGL 3.3 core context and the Display the game's Screen reads
// (kept at the window's drawable size: a rendering size asked of it through Screen leaves it so, see
// Display::KeepRenderingSize), and the desktop's clipboard as the process's clipboard while it is
// open. Open() fails cleanly (null and a reason) without a display server or
// without GL 3.3. Main thread only.
class Window
{
public:
    using EventHandler = std::function<void(const SDL_Event& event)>;

    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const GlFunctions& Gl() const { return _gl; }
    Platform::Display& Display() { return *_display; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The GL version and renderer strings of the context ("4.5 (Core Profile) Mesa ..., llvmpipe ...").
    std::string GlDescription() const;

    // Handles the queued events: window size changes update the display, a quit request (or the window
    // destroyed from outside) sets QuitRequested(), minimising pauses the running engine's application and
    // restoring (or maximising) resumes it (Application::SetPaused), every event goes to the handler (the
    // input backend, the debug GUI).
    void PollEvents();
    void SetEventHandler(EventHandler handler) { _handler = std::move(handler); }
    void AddEventHandler(EventHandler handler);
    bool QuitRequested() const { return _quit; }

    // Shows the frame drawn since the last call (nothing once the window is gone).
    void Present();

    SDL_Window* Native() const { return _window; }
    void* NativeContext() const { return _context; }

private:
    Window() = default;

    // Shows the display's cursor shape when it changed since the last frame.
    void ApplyCursor();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    // The SDL cursor shown (SDL_Cursor, freed with the window) and the shape it is.
    void* _cursor = nullptr;
    CursorShape _cursorShape = CursorShape::Default;
    GlFunctions _gl;
    std::unique_ptr<Platform::Display> _display;
    std::unique_ptr<X11WindowWatch> _watch;
    // The desktop's clipboard, the process's clipboard while the window is open.
    std::unique_ptr<SdlClipboard> _clipboard;
    EventHandler _handler;
    int _width = 0;
    int _height = 0;
    bool _quit = false;
    bool _videoInitialised = false;
};

} // namespace Vantrel::Platform
