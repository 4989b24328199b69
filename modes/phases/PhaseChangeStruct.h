#pragma once

#include "match/core/modes/GamePhase.h"
#include "platform/net/TickTimer.h"
#include "platform/net/WordCodec.h"

namespace Vantrel::Engine
{

// One requested phase change as the session carries it: the phase left, the phase entered and the tick at
// which the change takes effect (not running = at once).
struct PhaseChangeStruct
{
    GamePhase PrevPhase = GamePhase::None;
    GamePhase NextPhase = GamePhase::None;
    Platform::Net::TickTimer Timer;

    bool operator==(const PhaseChangeStruct&) const = default;
};
VANTREL_NET_STRUCT(PhaseChangeStruct, PrevPhase, NextPhase, Timer)

} // namespace Vantrel::Engine
