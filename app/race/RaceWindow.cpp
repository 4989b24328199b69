#include "app/race/RaceWindow.h"

#include "app/race/RaceMonitor.h"
#include "app/race/RaceTexts.h"
#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlInputBackend.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/TtfFont.h"
#include "platform/render/gl/Window.h"

namespace Vantrel::App
{

namespace
{

// Debian's fonts-dejavu-core.
constexpr const char* TableFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

} // namespace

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
    race->_input = std::make_unique<Platform::SdlInputBackend>(*race->_keys,
                                                               [&window](int& width, int& height)
                                                               {
                                                                   width = window.Width();
                                                                   height = window.Height();
                                                               });
    Platform::SdlInputBackend& input = *race->_input;
    window.AddEventHandler([&input](const SDL_Event& event) { input.Handle(event); });
    // The result table keeps its columns in a fixed-width font; without one it takes the default.
    std::string monoError;
    std::shared_ptr<Platform::TtfFont> tableFont = Platform::TtfFont::Open(TableFontPath, monoError);
    race->_texts = std::make_unique<RaceTexts>(race->_renderer->DefaultFont(),
                                               tableFont ? tableFont : race->_renderer->DefaultFont());
    race->_drawing = race->_renderer->AttachTo(engine);
    return race;
}

RaceWindow::RaceWindow(std::ostream& out) : _out(out) {}

RaceWindow::~RaceWindow() = default;

void RaceWindow::PollEvents()
{
    _window->PollEvents();
}

void RaceWindow::Show(const RaceMonitor& monitor)
{
    // The canvas holds what the frame just stepped has drawn.
    if (const std::string drawn = _texts->Status(); !drawn.empty() && drawn != _loggedStatus)
    {
        _loggedStatus = drawn;
        _out << "screen \"" << drawn << "\"\n" << std::flush;
    }
    _texts->Update(monitor);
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
