#pragma once

#include "definition/common.pb.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/records/PlayerInfoNetworkStruct.h"
#include "match/core/session/records/SpawnPlayerArgs.h"
#include "session/records/ConnectedPlayerProfile.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The ways the match records are filled one from another.
class MatchRecordMaps
{
public:
    // The first skin the skin table lists for a hero (0 when it lists none).
    using FirstSkinOfHero = std::function<std::int32_t(std::int32_t heroId)>;

    MatchRecordMaps() = delete;

    // The local account's profile (a game that did not come from matchmaking). equippedSkinId is the skin
    // the account has equipped on the selected hero; selectedHeroFullName names it when the account has no
    // nickname.
    static SpawnPlayerArgs FromLocalAccount(const UserData& account, std::int32_t equippedSkinId,
                                            const std::string& selectedHeroFullName);

    // A reserved player of the dedicated server's match; uid is the id the joining peer sent. Hero and skin
    // ids that are not decimal text read as 0; a skin id of 0 takes the hero's first skin.
    static SpawnPlayerArgs FromReservedPlayer(const commons::PlayerEntry& entry, const std::string& uid,
                                              const FirstSkinOfHero& firstSkinOfHero);

    static SpawnPlayerArgs FromPlayerInfo(const PlayerInfoNetworkStruct& info);

    // A connected player at the start of a game from its lobby (fromLobby) or a single-player game.
    static PlayerInfoNetworkStruct FromConnectedPlayer(const ConnectedPlayerProfile& player, bool fromLobby);

    // The deck item records of a reserved player's deck.
    static std::vector<DeckItemNetworkStruct> DeckFromReservedPlayer(const commons::PlayerEntry& entry);

    // Decimal text as a 32-bit integer; 0 for anything else.
    static std::int32_t ParseDecimalId(const std::string& text);

    // Battle pass kinds VIP (1) and VVIP (2) count as having one.
    static bool HasBattlePass(std::int32_t battlePassType)
    {
        return battlePassType == 1 || battlePassType == 2;
    }
};

} // namespace Vantrel::Engine
