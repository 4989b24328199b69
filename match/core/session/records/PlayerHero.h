#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// One runner a player owns (3 words). A HeroID of 0 marks an empty entry.
struct PlayerHero
{
    std::int32_t HeroID = 0;
    std::int32_t HeroLevel = 0;
    std::int32_t SelectedSkinID = 0;

    bool operator==(const PlayerHero&) const = default;
};
VANTREL_NET_STRUCT(PlayerHero, HeroID, HeroLevel, SelectedSkinID)

} // namespace Vantrel::Engine
