#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/render/gl/WindowOptions.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Vantrel::Platform
{

class Window;

// Opens the game window, draws the render test scene (RenderTestScene) for a few frames of the current
// engine and writes the last frame as a PNG: what the client runs to show that its window and renderer work.
//   RenderDemo::Options options;
//   options.screenshot = "screenshots/test_screen.png";
//   const RenderDemo::Result result = RenderDemo::Run(options);   // needs a current Engine
class RenderDemo
{
public:
    struct Options
    {
        WindowOptions window;
        // Frames stepped (at 60 per second) before the screenshot.
        int frames = 3;
        // Where the last frame goes; nothing is written when empty.
        std::filesystem::path screenshot;
        // Called once the window is open, before the first frame: the program attaches its event handlers
        // (the input backend) here. The window closes when Run returns.
        std::function<void(Window& window)> onWindowOpened;
    };
    struct Result
    {
        bool ok = false;
        std::string error;
        std::filesystem::path screenshot;
        // The GL version and renderer that drew it.
        std::string gl;
        // Where the button and the rich text were drawn (screen pixels, origin bottom-left).
        Rect buttonRect;
        Rect textRect;
    };

    static Result Run(const Options& options);
};

} // namespace Vantrel::Platform
