#pragma once

namespace Vantrel::Platform
{

// How the game's window covers the display.
enum class FullScreenMode
{
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3,
};

} // namespace Vantrel::Platform
