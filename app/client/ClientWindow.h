#pragma once

#include "platform/engine/HookHandle.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{
class Engine;
class GlRenderer;
class SdlInputBackend;
class Window;
} // namespace Vantrel::Platform

namespace Vantrel::App
{

// The client's window outside a race: the GL renderer draws every frame of the engine, and the window's
// mouse, touches and keyboard reach the engine's input system, where the scenes' event systems read the
// pointer for the screens. Closing the window asks the program to end.
class ClientWindow
{
public:
    // Null, with the reason, when no window can be opened (no display server, no GL 3.3).
    static std::unique_ptr<ClientWindow> Open(Platform::Engine& engine, std::string& error);
    ~ClientWindow();
    ClientWindow(const ClientWindow&) = delete;
    ClientWindow& operator=(const ClientWindow&) = delete;

    // Before each frame: the window's events.
    void PollEvents();
    bool CloseRequested() const;

private:
    ClientWindow() = default;

    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<Platform::GlRenderer> _renderer;
    std::unique_ptr<Platform::SdlInputBackend> _input;
    Platform::HookHandle _drawing;
};

} // namespace Vantrel::App
