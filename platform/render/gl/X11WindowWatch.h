#pragma once

union SDL_Event;
struct SDL_Window;

namespace Vantrel::Platform
{

// Watches the game window's X11 window for its destruction from outside the program (another client closing
// it): the window then reads as gone, and the X requests that still name it fail without ending the process
// (Xlib's default error handler would exit with status 1). Does nothing on another video backend. Xlib has
// one error handler per process: one watch at a time; the handler before it is restored when it ends.
class X11WindowWatch
{
public:
    explicit X11WindowWatch(SDL_Window* window);
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    // Takes note of the window system's event (SDL_SYSWMEVENT), its window's destruction among them.
    void Observe(const SDL_Event& event);
    // The window was destroyed, or an X request on it failed because it is gone.
    bool Gone() const { return _gone; }

    // Called by the error handler: a request on a window or drawable that does not exist.
    void MarkGone() { _gone = true; }

private:
    void* _display = nullptr;
    unsigned long _window = 0;
    bool _gone = false;
};

} // namespace Vantrel::Platform
