/*
 * Opens a window, its renderer and its keyboard input as one unit tied to an engine, and reports
 * countdown digits to a stream. Open builds the parts in order, since the renderer and the input
 * backend both need the window; if one of the first two steps fails, the half-built race is
 * dropped and `error` has been handed to the failing call. In the frame loop, PollEvents comes
 * before the engine's step and Show after it.
 */
#include "app/race/RaceWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlInputBackend.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"
#include "ui/hud/InGameCountDownUI.h"

namespace Vantrel::App
{

std::unique_ptr<RaceWindow> RaceWindow::Open(Platform::Engine& engine, std::ostream& out, std::string& error)
{
    std::unique_ptr<RaceWindow> race(new RaceWindow(out));
    Platform::WindowOptions options;
    options.Title = "Vantrel";
    race->_window = Platform::Window::Open(options, error);
    if (!race->_window)
    {
        return nullptr;
    }
    race->_renderer = Platform::GlRenderer::Create(*race->_window, error);
    if (!race->_renderer)
    {
        return nullptr;
    }
    race->_keys = &Platform::InputSystem::Of(engine);
    Platform::Window& window = *race->_window;
    // The size is passed as a callback, so each call reads the window's width and height at that
    // moment rather than those at opening.
    race->_input = std::make_unique<Platform::SdlInputBackend>(*race->_keys,
                                                               [&window](int& width, int& height)
                                                               {
                                                                   width = window.Width();
                                                                   height = window.Height();
                                                               });
    Platform::SdlInputBackend& input = *race->_input;
    window.AddEventHandler([&input](const SDL_Event& event) { input.Handle(event); });
    race->_drawing = race->_renderer->AttachTo(engine);
    return race;
}

RaceWindow::RaceWindow(std::ostream& out) : _out(out) {}

// Defaulted here, where the types the header only declares are complete, as unique_ptr needs to
// delete them. Members go in reverse order of declaration: the drawing hook, the input backend,
// the renderer, then the window they were built on.
RaceWindow::~RaceWindow() = default;

void RaceWindow::PollEvents()
{
    _window->PollEvents();
}

void RaceWindow::Show()
{
    LogCountdownDigit();
}

void RaceWindow::LogCountdownDigit()
{
    if (_countdown.Get() == nullptr)
    {
        // The level scene's screen, hidden until it counts down; each scene's screen counts its own digits.
        _countdown = Platform::Ref<UI::InGameCountDownUI>(
            Platform::Object::FindObjectOfType<UI::InGameCountDownUI>(true));
        // A count of 3 left from the old screen would hide the new screen's digit when its own
        // count stands at 3.
        _digitsLogged = 0;
    }
    const UI::InGameCountDownUI* screen = _countdown.Get();
    // The frame just stepped has drawn what the screen wrote in it.
    if (screen != nullptr && screen->DigitsWritten() != _digitsLogged)
    {
        // The count is compared, not the digit, so several writes between two calls give one line,
        // with the digit the screen holds last.
        _digitsLogged = screen->DigitsWritten();
        _out << "screen \"" << screen->Digit() << "\"\n" << std::flush;
    }
}

bool RaceWindow::LeaveRequested() const
{
    return _window->QuitRequested() || (_keys != nullptr && _keys->GetKeyDown(Platform::KeyCode::Escape));
}

bool RaceWindow::SaveScreenshot(const std::string& path, std::string& error) const
{
    return _renderer->SaveScreenshot(path, error);
}

} // namespace Vantrel::App
