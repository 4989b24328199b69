#pragma once

#include "platform/net/NetworkString.h"
#include "platform/net/WordCodec.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Vantrel::Engine
{

// What the state authority needs to put a player's runner on the track (266 words). The calls that carry it
// append the deck items and the owned runners as counted arrays.
struct SpawnPlayerArgs
{
    Platform::Net::NetworkString<128> Uid;
    Platform::Net::NetworkString<128> PlayerName;
    float Mmr = 0.0f;
    bool Ranked = false;
    std::int32_t HeroID = 0;
    std::int32_t HeroLevel = 0;
    std::int32_t SkinID = 0;
    std::int32_t MasteryLevel = 0;
    float MasteryExp = 0.0f;
    bool HasBattlePass = false;

    // The ten fields in the order Uid, PlayerName, Mmr, Ranked, HeroID, SkinID, HeroLevel, MasteryLevel,
    // MasteryExp, HasBattlePass (the skin before the level, unlike the layout).
    std::tuple<std::string, std::string, float, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
               float, bool>
    Deconstruct() const;

    bool operator==(const SpawnPlayerArgs&) const = default;
};
VANTREL_NET_STRUCT(SpawnPlayerArgs, Uid, PlayerName, Mmr, Ranked, HeroID, HeroLevel, SkinID, MasteryLevel,
                   MasteryExp, HasBattlePass)

} // namespace Vantrel::Engine
