/*
 * Creates an SDL window with an OpenGL context and ties it to the engine's Display, the process
 * clipboard and the event loop. Open builds the object step by step, and the destructor undoes
 * whichever steps were reached, so a failed open needs no cleanup of its own. PollEvents turns SDL
 * events into size, pause and quit state and passes them on; Present applies the cursor the
 * Display asks for and swaps the buffers. Once the window watch reports the window gone, polling
 * sets the quit flag and Present does nothing.
 */
#include "platform/render/gl/Window.h"

#include "platform/engine/Application.h"
#include "platform/render/gl/SdlClipboard.h"

#include <SDL.h>

namespace Vantrel::Platform
{

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error)
{
    std::unique_ptr<Window> window(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    window->_videoInitialised = true;
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | (options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.Resizable)
    {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.Width, options.Height, flags);
    if (window->_window == nullptr)
    {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (window->_context == nullptr)
    {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    if (!window->_gl.Load(error))
    {
        return nullptr;
    }
    // The drawable size, not the requested one, sizes the display, since the window manager may
    // have chosen another.
    SDL_GL_GetDrawableSize(window->_window, &window->_width, &window->_height);
    window->_display = std::make_unique<Platform::Display>(window->_width, window->_height);
    window->_display->SetFullScreenMode(FullScreenMode::Windowed);
    // The window is what is drawn into: its drawable size is the rendering size.
    window->_display->KeepRenderingSize(true);
    window->_watch = std::make_unique<X11WindowWatch>(window->_window);
    SDL_StartTextInput();
    window->_clipboard = std::make_unique<SdlClipboard>();
    IClipboard::SetInstance(window->_clipboard.get());
    return window;
}

Window::~Window()
{
    // Unregisters only its own clipboard: if another instance has been set since, that one stays.
    // It must happen before the object is destroyed, or the process would keep a dangling pointer.
    if (_clipboard != nullptr && &IClipboard::Instance() == _clipboard.get())
    {
        IClipboard::SetInstance(nullptr);
    }
    _clipboard.reset();
    _display.reset();
    if (_cursor != nullptr)
    {
        SDL_FreeCursor(static_cast<SDL_Cursor*>(_cursor));
    }
    if (_context != nullptr)
    {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr)
    {
        SDL_DestroyWindow(_window);
    }
    _watch.reset();
    if (_videoInitialised)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::string Window::GlDescription() const
{
    // glGetString returns null on an error, which is shown as a question mark.
    const auto* version = reinterpret_cast<const char*>(_gl.GetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(_gl.GetString(GL_RENDERER));
    return std::string(version != nullptr ? version : "?") + ", " + (renderer != nullptr ? renderer : "?");
}

// Chains handlers instead of replacing them, and the earlier one runs first. A third handler wraps
// the pair, so the first, second and third added are called in that order for every event.
void Window::AddEventHandler(EventHandler handler)
{
    if (!_handler)
    {
        _handler = std::move(handler);
        return;
    }
    _handler = [first = std::move(_handler), second = std::move(handler)](const SDL_Event& event)
    {
        first(event);
        second(event);
    };
}

void Window::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        if (event.type == SDL_QUIT)
        {
            _quit = true;
        }
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        {
            // Tested before the playing check, so resizes are followed while the application is
            // not playing too.
            SDL_GL_GetDrawableSize(_window, &_width, &_height);
            _display->SetRenderingSize(_width, _height);
        }
        else if (event.type == SDL_WINDOWEVENT && Application::IsPlaying())
        {
            // A minimised window pauses the application; shown again (restored or maximised), it resumes.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            {
                Application::SetPaused(true);
            }
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                     event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            {
                Application::SetPaused(false);
            }
        }
        // The watch and the handler see every event, including those handled above.
        if (_watch)
        {
            _watch->Observe(event);
        }
        if (_handler)
        {
            _handler(event);
        }
    }
    // Asked after the queue is empty, so events from this call count.
    if (_watch && _watch->Gone())
    {
        _quit = true;
    }
}

void Window::Present()
{
    if (_watch && _watch->Gone())
    {
        return;
    }
    ApplyCursor();
    SDL_GL_SwapWindow(_window);
}

void Window::ApplyCursor()
{
    const CursorShape wanted = _display->Cursor();
    if (wanted == _cursorShape)
    {
        return;
    }
    SDL_SystemCursor system = SDL_SYSTEM_CURSOR_ARROW;
    switch (wanted)
    {
    case CursorShape::Crosshair:
        system = SDL_SYSTEM_CURSOR_CROSSHAIR;
        break;
    case CursorShape::Hand:
        system = SDL_SYSTEM_CURSOR_HAND;
        break;
    case CursorShape::Move:
        system = SDL_SYSTEM_CURSOR_SIZEALL;
        break;
    case CursorShape::No:
        system = SDL_SYSTEM_CURSOR_NO;
        break;
    default:
        break;
    }
    // Until this succeeds _cursorShape keeps its old value, so a failed creation is tried again on
    // the next Present.
    SDL_Cursor* cursor = SDL_CreateSystemCursor(system);
    if (cursor == nullptr)
    {
        return; // the system has no such cursor: the current one stays
    }
    // The new cursor is set before the old one is freed, so the cursor in use is not the one
    // released.
    SDL_SetCursor(cursor);
    if (_cursor != nullptr)
    {
        SDL_FreeCursor(static_cast<SDL_Cursor*>(_cursor));
    }
    _cursor = cursor;
    _cursorShape = wanted;
}

} // namespace Vantrel::Platform
