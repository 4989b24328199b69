/*
 * Ties one window, its GL renderer and an input backend to the engine. Polling the window sends
 * its events through the handler added in Open to the input system, while drawing hangs on the
 * hook that the renderer returns.
 */
#include "app/client/ClientWindow.h"

#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlInputBackend.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

namespace Vantrel::App
{

std::unique_ptr<ClientWindow> ClientWindow::Open(Platform::Engine& engine, std::string& error)
{
    std::unique_ptr<ClientWindow> client(new ClientWindow());
    Platform::WindowOptions options;
    options.Title = "Vantrel";
    client->_window = Platform::Window::Open(options, error);
    // The callee has filled in the reason; returning frees the partly built client.
    if (!client->_window)
    {
        return nullptr;
    }
    client->_renderer = Platform::GlRenderer::Create(*client->_window, error);
    if (!client->_renderer)
    {
        return nullptr;
    }
    Platform::Window& window = *client->_window;
    // The size is read from the window at each call, so a resize is seen.
    client->_input = std::make_unique<Platform::SdlInputBackend>(Platform::InputSystem::Of(engine),
                                                                 [&window](int& width, int& height)
                                                                 {
                                                                     width = window.Width();
                                                                     height = window.Height();
                                                                 });
    Platform::SdlInputBackend& input = *client->_input;
    window.AddEventHandler([&input](const SDL_Event& event) { input.Handle(event); });
    client->_drawing = client->_renderer->AttachTo(engine);
    return client;
}

// Defaulted here because the header only forward-declares the member types, and deleting them
// needs their full definitions. Members go in reverse order, the drawing hook before its renderer
// and the window last.
ClientWindow::~ClientWindow() = default;

void ClientWindow::PollEvents()
{
    _window->PollEvents();
}

bool ClientWindow::CloseRequested() const
{
    return _window->QuitRequested();
}

} // namespace Vantrel::App
