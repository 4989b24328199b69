#include "platform/render/gl/X11WindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Vantrel::Platform
{

namespace
{

using ErrorHandler = int (*)(::Display*, XErrorEvent*);

// Xlib's error handler is a plain function: it reaches the one watch through this pointer.
X11WindowWatch* activeWatch = nullptr;
ErrorHandler previousHandler = nullptr;

int OnXError(::Display* display, XErrorEvent* error)
{
    if (activeWatch != nullptr && (error->error_code == BadWindow || error->error_code == BadDrawable))
    {
        activeWatch->MarkGone();
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

} // namespace

X11WindowWatch::X11WindowWatch(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || activeWatch != nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
    {
        return;
    }
    _display = info.info.x11.display;
    _window = info.info.x11.window;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    previousHandler = XSetErrorHandler(&OnXError);
    activeWatch = this;
}

X11WindowWatch::~X11WindowWatch()
{
    if (activeWatch != this)
    {
        return;
    }
    // The errors of the requests made so far reach this watch's handler before the earlier one is back.
    XSync(static_cast<::Display*>(_display), False);
    XSetErrorHandler(previousHandler);
    activeWatch = nullptr;
    previousHandler = nullptr;
}

void X11WindowWatch::Observe(const SDL_Event& event)
{
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
    {
        return;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == _window)
    {
        _gone = true;
    }
}

} // namespace Vantrel::Platform
