#pragma once

#include "match/core/session/records/PlayerHero.h"
#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "platform/net/PlayerRef.h"

#include <array>
#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

// The networked profile of a connected player record, as read when a game starts from a player's own lobby or
// single-player session.
struct ConnectedPlayerProfile
{
    Platform::Net::PlayerRef PlayerRef;
    std::string Uid;
    std::string PlayerName;
    float Mmr = 0.0f;
    bool Ranked = false;
    std::int32_t HeroID = 0;
    std::int32_t HeroLevel = 0;
    std::int32_t SkinID = 0;
    std::int32_t MasteryLevel = 0;
    bool HasBattlePass = false;
    std::array<DeckItemNetworkStruct, 6> DeckItems{};
    std::array<PlayerHero, 6> PlayerHeroes{};
};

} // namespace Vantrel::Engine
