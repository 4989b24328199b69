#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/gl/Window.h"

#include "WindowTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Platform;

class PauseListener final : public Behaviour
{
public:
    std::vector<std::string> Heard;

protected:
    void OnApplicationPause(bool paused) override { Heard.push_back(paused ? "paused" : "resumed"); }
};

void Deliver(const Window& window, Uint8 windowEvent)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    event.window.windowID = SDL_GetWindowID(window.Native());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The window's own events drive the application's pause: minimised pauses it, restored or maximised resumes
// it, and the other window events leave it as it is.
TEST(WindowPauseTest, MinimiseAndRestoreOfTheWindowPauseAndResumeTheApplication)
{
    REQUIRE_WINDOW(window);
    Engine engine;
    auto& listener = GameObject::Create("Listener").AddComponent<PauseListener>();
    window->PollEvents();

    Deliver(*window, SDL_WINDOWEVENT_MINIMIZED);
    Deliver(*window, SDL_WINDOWEVENT_FOCUS_LOST);
    window->PollEvents();
    EXPECT_TRUE(Application::IsPaused());

    Deliver(*window, SDL_WINDOWEVENT_EXPOSED);
    window->PollEvents();
    EXPECT_TRUE(Application::IsPaused());

    Deliver(*window, SDL_WINDOWEVENT_RESTORED);
    window->PollEvents();
    EXPECT_FALSE(Application::IsPaused());

    Deliver(*window, SDL_WINDOWEVENT_MINIMIZED);
    Deliver(*window, SDL_WINDOWEVENT_MAXIMIZED);
    window->PollEvents();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"paused", "resumed", "paused", "resumed"}));
}

// Without a running engine the window's minimise has no application to pause and does not fail.
TEST(WindowPauseTest, AWindowWithoutARunningEngineIgnoresItsMinimise)
{
    REQUIRE_WINDOW(window);
    ASSERT_FALSE(Application::IsPlaying());
    Deliver(*window, SDL_WINDOWEVENT_MINIMIZED);
    window->PollEvents();
    EXPECT_FALSE(window->QuitRequested());
}

} // namespace
