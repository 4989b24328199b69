#pragma once

#include "platform/engine/math/Vector2Int.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// A pick-up of the cell was taken by the player (Hit), or its respawn time is over (Respawn). Raised on the
// server by the pick-up; the pick-ups' manager passes it to every peer.
struct ItemBoxEvent : Platform::BusEvent<ItemBoxEvent>
{
    enum class E : std::int32_t
    {
        Hit = 0,
        Respawn = 1,
    };

    E EventType{};
    Platform::Vector2Int Grid;
    Platform::Net::PlayerRef PlayerRef;

    static void Trigger(E eventType, Platform::Vector2Int grid) { Trigger(eventType, grid, {}); }
    static void Trigger(E eventType, Platform::Vector2Int grid, Platform::Net::PlayerRef player)
    {
        ItemBoxEvent& e = Instance();
        e.EventType = eventType;
        e.Grid = grid;
        e.PlayerRef = player;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
