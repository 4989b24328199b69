/*
 * Numbers the phases of a match from 0 to 8 and declares None to POTG as their network range.
 */
#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The phases of a match.
enum class GamePhase : std::int32_t
{
    None = 0,
    Introduction = 1,
    Loading = 2,
    ReadyCamera = 3,
    Countdown = 4,
    Running = 5,
    RoundResult = 6,
    GameResult = 7,
    POTG = 8,
};
VANTREL_NET_ENUM(GamePhase, None, POTG)

} // namespace Vantrel::Engine
