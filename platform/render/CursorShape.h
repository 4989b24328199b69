#pragma once

namespace Vantrel::Platform
{

// The shape of the pointer cursor over the game's view.
enum class CursorShape
{
    Default = 0,   // the system's arrow
    Crosshair = 1, // placing on a grid
    Hand = 2,      // over something to pick up
    Move = 3,      // dragging something
    No = 4,        // where nothing can be done
};

} // namespace Vantrel::Platform
