#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// One player's rewards as every peer receives them: seven words in this order, floats raw. PlayerRef is
// none for a user who is not a loaded player of this session.
struct GameResultResponse
{
    Platform::Net::PlayerRef PlayerRef;
    std::int32_t Gold = 0;
    float Mmr = 0.0f;
    float Exp = 0.0f;
    std::int32_t Mastery = 0;
    std::int32_t PassPoint = 0;
    std::int32_t HeroMaterial = 0;

    bool operator==(const GameResultResponse&) const = default;
};
VANTREL_NET_STRUCT(GameResultResponse, PlayerRef, Gold, Mmr, Exp, Mastery, PassPoint, HeroMaterial)

} // namespace Vantrel::Engine
