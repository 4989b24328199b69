#pragma once

#include "modes/GamePhase.h"
#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine
{

// Raised on the event bus when the match enters a phase.
struct GamePhaseChangedEvent : Platform::BusEvent<GamePhaseChangedEvent>
{
    GamePhase Phase = GamePhase::None;

    static void Trigger(GamePhase phase)
    {
        GamePhaseChangedEvent& e = Instance();
        e.Phase = phase;
        Raise();
    }
};

} // namespace Vantrel::Engine
