#pragma once

namespace Vantrel::Platform
{

// The points of a frame at which other layers hook in (see Engine::Step).
enum class FrameStage
{
    Input = 0,        // input layer: poll devices, fill the frame's input state
    Tasks = 1,        // async scheduler: due delays, frame waits and conditions resume
    FixedNetwork = 2, // network ticks, after Update
    Render = 3,       // render callbacks, after LateUpdate
    EndOfFrame = 4,   // end-of-frame waits, before deferred destruction
};

inline constexpr int kFrameStageCount = 5;

} // namespace Vantrel::Platform
