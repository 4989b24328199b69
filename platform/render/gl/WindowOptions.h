#pragma once

#include <string>

namespace Vantrel::Platform
{

// How the game window opens.
struct WindowOptions
{
    std::string Title = "Vantrel";
    int Width = 1280;
    int Height = 720;
    // Not shown on screen (offscreen runs, screenshots in tests); it still renders.
    bool Hidden = false;
    bool Resizable = true;
    bool VSync = true;
};

} // namespace Vantrel::Platform
