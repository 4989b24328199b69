#pragma once

#include "platform/engine/math/Vector2Int.h"
#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine::LevelObjects
{

// A runner entered the sound block of the start cell. Raised on the server by the block; its manager plays
// the note on every peer.
struct SoundBlockEvent : Platform::BusEvent<SoundBlockEvent>
{
    Platform::Vector2Int Grid;

    static void Trigger(Platform::Vector2Int grid)
    {
        SoundBlockEvent& e = Instance();
        e.Grid = grid;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
