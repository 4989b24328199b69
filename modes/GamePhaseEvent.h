#pragma once

#include "match/core/modes/GamePhase.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// Raised on the state authority at the moment a phase change is requested.
struct GamePhaseEvent : Platform::BusEvent<GamePhaseEvent>
{
    GamePhase PrevPhase = GamePhase::None;
    GamePhase NextPhase = GamePhase::None;
    std::int32_t Round = -1;

    static void Trigger(GamePhase prevPhase, GamePhase nextPhase) { Trigger(prevPhase, nextPhase, -1); }
    static void Trigger(GamePhase prevPhase, GamePhase nextPhase, std::int32_t round)
    {
        GamePhaseEvent& e = Instance();
        e.PrevPhase = prevPhase;
        e.NextPhase = nextPhase;
        e.Round = round;
        Raise();
    }
};

} // namespace Vantrel::Engine
