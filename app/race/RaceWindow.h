#pragma once

#include "platform/engine/HookHandle.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <ostream>
#include <string>

namespace Vantrel::Platform
{
class Engine;
class GlRenderer;
class InputSystem;
class SdlInputBackend;
class Window;
} // namespace Vantrel::Platform

namespace Vantrel::UI
{
class InGameCountDownUI;
}

namespace Vantrel::App
{

// The race in a window: the GL renderer draws every frame of the engine with the level scene's HUD over the
// world, the window's keyboard reaches the engine's input system (the action map's keys steer the local
// runner), and the match's own result screens end the race over the result stage. Closing the window or
// pressing Escape leaves the race.
// Each digit the countdown screen writes is logged on `out` once a frame has drawn it: `screen "3"`.
class RaceWindow
{
public:
    // Null, with the reason, when no window can be opened (no display server, no GL 3.3).
    static std::unique_ptr<RaceWindow> Open(Platform::Engine& engine, std::ostream& out, std::string& error);
    ~RaceWindow();
    RaceWindow(const RaceWindow&) = delete;
    RaceWindow& operator=(const RaceWindow&) = delete;

    // Before each frame: the window's events.
    void PollEvents();
    // After each frame: logs what the frame drew.
    void Show();
    bool LeaveRequested() const;
    // The frame drawn last, written as a PNG; false with the reason otherwise.
    bool SaveScreenshot(const std::string& path, std::string& error) const;

private:
    explicit RaceWindow(std::ostream& out);

    // Logs the digit the countdown screen wrote since the last frame, if any.
    void LogCountdownDigit();

    std::ostream& _out;
    Platform::Ref<UI::InGameCountDownUI> _countdown;
    int _digitsLogged = 0;
    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<Platform::GlRenderer> _renderer;
    std::unique_ptr<Platform::SdlInputBackend> _input;
    Platform::HookHandle _drawing;
    Platform::InputSystem* _keys = nullptr;
};

} // namespace Vantrel::App
