#pragma once

#include "match/core/modes/GamePhase.h"
#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// Raised on the event bus when the match enters a phase. Source is the peer whose phase was entered (none
// outside a match, for the level editor's play-test).
struct GamePhaseChangedEvent : Platform::BusEvent<GamePhaseChangedEvent>
{
    GamePhase Phase = GamePhase::None;
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(GamePhase phase, const Platform::Net::NetworkRunner* source = nullptr)
    {
        GamePhaseChangedEvent& e = Instance();
        e.Phase = phase;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::Engine
