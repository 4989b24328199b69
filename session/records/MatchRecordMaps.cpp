/*
 * Builds the records a match starts from, each conversion filling a fresh record and leaving its
 * source unchanged. Local accounts, reserved players and player infos become spawn arguments,
 * while connected profiles and reserved decks become networked records. No state is shared between
 * calls. Ids that arrive as text pass through ParseDecimalId, so 0 stands for an id that could not
 * be read.
 */
#include "session/records/MatchRecordMaps.h"

#include <algorithm>
#include <charconv>

namespace Vantrel::Engine
{

SpawnPlayerArgs MatchRecordMaps::FromLocalAccount(const UserData& account, std::int32_t equippedSkinId,
                                                  const std::string& selectedHeroFullName)
{
    SpawnPlayerArgs args;
    args.PlayerName = account.Nickname().empty() ? selectedHeroFullName : account.Nickname();
    args.Mmr = account.Mmr();
    args.Ranked = account.Ranked();
    args.HeroID = account.SelectedHeroId();
    const auto hero = std::find_if(account.Heroes.begin(), account.Heroes.end(),
                                   [&](const UserHero& h) { return h.HeroId == account.SelectedHeroId(); });
    if (hero != account.Heroes.end())
    {
        args.HeroLevel = hero->Level;
        args.MasteryLevel = hero->MasteryLevel;
        args.MasteryExp = hero->MasteryExp;
    }
    else
    {
        // A selected hero missing from the account's list still keeps its id, and starts at level
        // 1 and mastery level 1 with no experience.
        args.HeroLevel = 1;
        args.MasteryLevel = 1;
        args.MasteryExp = 0.0f;
    }
    args.SkinID = equippedSkinId;
    args.HasBattlePass =
        account.BattlePass.Type == BattlePassType::VIP || account.BattlePass.Type == BattlePassType::VVIP;
    return args;
}

SpawnPlayerArgs MatchRecordMaps::FromReservedPlayer(const commons::PlayerEntry& entry, const std::string& uid,
                                                    const FirstSkinOfHero& firstSkinOfHero)
{
    SpawnPlayerArgs args;
    args.Uid = uid;
    args.PlayerName = entry.nickname();
    args.Mmr = entry.mmr();
    args.Ranked = entry.ranked();
    const commons::HeroEntry& hero = entry.selectedhero();
    args.HeroID = ParseDecimalId(hero.heroid());
    args.HeroLevel = hero.level();
    args.MasteryLevel = hero.masterylevel();
    args.MasteryExp = static_cast<float>(hero.masteryexp());
    args.SkinID = ParseDecimalId(hero.selectedskinid());
    // Calling an empty std::function throws, so the lookup is tested first; without one the skin
    // stays 0. RunnerOf in ReservedProfileCheck applies the same rule to a skin of 0.
    if (args.SkinID == 0 && firstSkinOfHero)
    {
        args.SkinID = firstSkinOfHero(args.HeroID);
    }
    args.HasBattlePass = HasBattlePass(entry.battlepasstype());
    return args;
}

SpawnPlayerArgs MatchRecordMaps::FromPlayerInfo(const PlayerInfoNetworkStruct& info)
{
    SpawnPlayerArgs args;
    args.Uid = info.Uid;
    args.PlayerName = info.Nickname.ToString();
    args.Mmr = info.Mmr;
    args.Ranked = info.Ranked;
    args.HeroID = info.HeroId;
    args.HeroLevel = info.HeroLevel;
    args.SkinID = info.SkinId;
    args.MasteryLevel = info.MasteryLevel;
    args.MasteryExp = 0.0f;
    // Any positive value counts here, unlike HasBattlePass, which accepts just 1 and 2. The 1 or 0
    // written by FromConnectedPlayer reads back as true or false.
    args.HasBattlePass = info.BattlePassType > 0;
    return args;
}

PlayerInfoNetworkStruct MatchRecordMaps::FromConnectedPlayer(const ConnectedPlayerProfile& player,
                                                             bool fromLobby)
{
    PlayerInfoNetworkStruct info;
    info.Uid = player.Uid;
    info.Nickname = player.PlayerName;
    info.Mmr = player.Mmr;
    info.Ranked = player.Ranked;
    info.HeroId = player.HeroID;
    info.HeroLevel = player.HeroLevel;
    info.SkinId = player.SkinID;
    info.MasteryLevel = player.MasteryLevel;
    info.Accuracy = 0.0f;
    info.HostModePlayerRef = player.PlayerRef;
    // The condition groups as (fromLobby && HasBattlePass), so a pass holder in a single-player
    // game gets 0.
    info.BattlePassType = fromLobby && player.HasBattlePass ? 1 : 0;
    for (std::size_t i = 0; i < info.DeckItems.size(); ++i)
    {
        const DeckItemNetworkStruct& item = player.DeckItems[i];
        // Each slot is copied in place, empty ones included, so an item keeps its position in the
        // deck.
        info.DeckItems[i] = DeckItemNetworkStruct{item.ItemId, true, item.Count, item.Level, 1};
    }
    for (std::size_t i = 0; i < info.PlayerHeroes.size(); ++i)
    {
        // Slots without a hero keep the record's default value, and the others keep their index.
        if (player.PlayerHeroes[i].HeroID != 0)
        {
            info.PlayerHeroes[i] = player.PlayerHeroes[i];
        }
    }
    return info;
}

std::vector<DeckItemNetworkStruct> MatchRecordMaps::DeckFromReservedPlayer(const commons::PlayerEntry& entry)
{
    std::vector<DeckItemNetworkStruct> items;
    items.reserve(static_cast<std::size_t>(entry.deckitems_size()));
    for (const commons::DeckItemEntry& item : entry.deckitems())
    {
        items.push_back(DeckItemNetworkStruct{item.deckitemid(), true, item.count(), item.level(), 1});
    }
    return items;
}

std::int32_t MatchRecordMaps::ParseDecimalId(const std::string& text)
{
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [last, error] = std::from_chars(begin, end, value);
    // The whole text has to be consumed: "42" gives 42, but "42a" stops early and gives 0. Text
    // beyond the 32-bit range, such as "3000000000", reports an error and gives 0 too. A leading
    // space or plus sign is not accepted, whereas a minus sign is, so "-5" gives -5.
    if (error != std::errc() || last != end || text.empty())
    {
        return 0;
    }
    return value;
}

} // namespace Vantrel::Engine
