/*
 * Opens a hidden window through RenderDemo, attaches an SDL input backend in the window-opened
 * callback and pushes one key press into SDL's queue. The demo's frames take the event from the
 * queue and hand it to the backend, which feeds the engine's input system, where the test looks
 * for the key afterwards.
 */
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlInputBackend.h"
#include "platform/render/gl/RenderDemo.h"
#include "platform/render/gl/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

using namespace Vantrel::Platform;

// The client's wiring: the input backend attached to the window as it opens, fed by the frames' event loop.
TEST(RenderDemoInputTest, TheOpenWindowsEventsReachTheInputSystemThroughTheAttachedBackend)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    }
    Engine engine;
    InputSystem& input = InputSystem::Of(engine);
    // Declared outside the callback because the window's event handler refers to it for as long as
    // the demo runs.
    std::unique_ptr<SdlInputBackend> backend;
    int opened = 0;
    RenderDemo::Options options;
    options.window.Hidden = true;
    options.window.VSync = false;
    options.frames = 4;
    options.onWindowOpened = [&](Window& window)
    {
        ++opened;
        backend = std::make_unique<SdlInputBackend>(input,
                                                    [&window](int& width, int& height)
                                                    {
                                                        width = window.Width();
                                                        height = window.Height();
                                                    });
        window.AddEventHandler([&backend](const SDL_Event& event) { backend->Handle(event); });
        // What the player does before the first frame: a key held down.
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_d;
        key.key.keysym.scancode = SDL_SCANCODE_D;
        // SDL_PushEvent gives 1 when the event was queued. A failed ASSERT here leaves the
        // callback, not the test, so Run still goes on. No key-up is ever pushed, which is why the
        // key must still be held at the end.
        ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
    };
    const RenderDemo::Result result = RenderDemo::Run(options);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(input.GetKey(KeyCode::D)) << "the key is still held after the frames";
    EXPECT_FALSE(input.HasPendingEvents());
}

} // namespace
