#pragma once

#include "match/core/session/records/PlayerInfoNetworkStruct.h"
#include "session/records/MatchRecordMaps.h"

#include "definition/common.pb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

class GameManager;

// The dedicated server's reserved players as entries of the game manager's participant list. Each entry is
// read on its own: a selected hero id that is not decimal text skips that player, a skin id that is not
// decimal text takes the hero's first skin, an owned runner whose hero id is not decimal text is left out;
// each case is logged and the other players are still registered.
class ReservedPlayerRecords
{
public:
    using FirstSkinOfHero = MatchRecordMaps::FirstSkinOfHero;

    ReservedPlayerRecords() = delete;

    // The participant entry of one reserved player (deck items and owned runners past the sixth are left
    // out), or nothing when the player cannot be registered.
    static std::optional<PlayerInfoNetworkStruct> ToPlayerInfo(const commons::PlayerEntry& entry,
                                                               const FirstSkinOfHero& firstSkinOfHero);
    // Stores the players in their order under the next free keys, up to the participant list's capacity;
    // returns how many were stored.
    static int Register(GameManager& gm, const std::vector<commons::PlayerEntry>& players,
                        const FirstSkinOfHero& firstSkinOfHero);

    // Decimal text as a 32-bit integer; nothing for any other text, the empty text included.
    static std::optional<std::int32_t> ParseId(const std::string& text);
};

} // namespace Vantrel::Engine
