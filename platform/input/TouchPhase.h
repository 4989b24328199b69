#pragma once

namespace Vantrel::Platform
{

// The phase of a touch in the current frame.
enum class TouchPhase
{
    Began = 0,      // the finger touched the screen this frame
    Moved = 1,      // the finger moved this frame
    Stationary = 2, // the finger is down and did not move this frame
    Ended = 3,      // the finger left the screen this frame
    Canceled = 4,   // the system stopped tracking the touch this frame
};

} // namespace Vantrel::Platform
