#pragma once

#include "platform/engine/math/Vector2Int.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// The pushing block of a start cell is to slide one cell left or right, or to fall. Raised on the server by
// the block; its manager passes it to every peer.
struct PushingBlockEvent : Platform::BusEvent<PushingBlockEvent>
{
    enum class E : std::int32_t
    {
        MoveLeft = 0,
        MoveRight = 1,
        Fall = 2,
    };

    E EventType{};
    Platform::Vector2Int Grid;

    static void Trigger(E eventType, Platform::Vector2Int grid)
    {
        PushingBlockEvent& e = Instance();
        e.EventType = eventType;
        e.Grid = grid;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
