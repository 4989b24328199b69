#pragma once

#include "platform/engine/math/Vector2Int.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// A box obstacle of the cell was run into by the player (Hit), smashed by an effect (Destruction), or its
// respawn time is over (Respawn). Raised on the server by the box; its manager passes it to every peer.
struct BoxObstacleEvent : Platform::BusEvent<BoxObstacleEvent>
{
    enum class E : std::int32_t
    {
        Hit = 0,
        Destruction = 1,
        Respawn = 2,
    };

    E EventType{};
    Platform::Vector2Int Grid;
    Platform::Net::PlayerRef PlayerRef;

    static void Trigger(E eventType, Platform::Vector2Int grid) { Trigger(eventType, grid, {}); }
    static void Trigger(E eventType, Platform::Vector2Int grid, Platform::Net::PlayerRef player)
    {
        BoxObstacleEvent& e = Instance();
        e.EventType = eventType;
        e.Grid = grid;
        e.PlayerRef = player;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
