#pragma once

#include "match/core/session/records/PlayerHero.h"
#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "platform/net/NetworkString.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/WordCodec.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine
{

// The networked description of one participant as the state authority registered it for the match
// (315 words). Floats travel as they are.
struct PlayerInfoNetworkStruct
{
    static constexpr std::size_t DeckSize = 6;
    static constexpr std::size_t HeroesSize = 6;

    Platform::Net::NetworkString<128> Uid;
    Platform::Net::NetworkString<128> Nickname;
    float Mmr = 0.0f;
    bool Ranked = false;
    std::int32_t BattlePassType = 0;
    std::int32_t HeroId = 0;
    std::int32_t HeroLevel = 0;
    std::int32_t SkinId = 0;
    std::int32_t MasteryLevel = 0;
    // A bot's accuracy; 0 for a human player.
    float Accuracy = 0.0f;
    // The peer's player for a game started from a lobby or single-player session, the bot's own for a bot,
    // none for players reserved by matchmaking.
    Platform::Net::PlayerRef HostModePlayerRef;
    // Fixed views of six elements: an element read is a copy, an element written is set in place.
    std::array<DeckItemNetworkStruct, DeckSize> DeckItems{};
    std::array<PlayerHero, HeroesSize> PlayerHeroes{};

    bool operator==(const PlayerInfoNetworkStruct&) const = default;
};
VANTREL_NET_STRUCT(PlayerInfoNetworkStruct, Uid, Nickname, Mmr, Ranked, BattlePassType, HeroId, HeroLevel,
                   SkinId, MasteryLevel, Accuracy, HostModePlayerRef, DeckItems, PlayerHeroes)

} // namespace Vantrel::Engine
