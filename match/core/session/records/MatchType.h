#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// How a match came about.
enum class MatchType : std::int32_t
{
    HostJoin = 0,
    Matchmake = 1,
    TimeAttack = 2,
    DailyPuzzle = 3,
};
VANTREL_NET_ENUM(MatchType, HostJoin, DailyPuzzle)

} // namespace Vantrel::Engine
