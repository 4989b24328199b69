/*
 * Compares what a joining peer sent with one reserved player entry and reports the first mismatch
 * as text. Refusal turns the selected and owned heroes into comparable records through RunnerOf,
 * which in turn calls FirstSkinOfHero when no skin id could be read. No state is kept between
 * calls, but that fallback reads the shared skin table, so a result can depend on its content.
 */
#include "session/players/ReservedProfileCheck.h"

#include "data/tables/DataManager.h"
#include "session/records/MatchRecordMaps.h"

#include "data/tables/CharacterSkinData.h"
#include "definition/common.pb.h"

#include <algorithm>

namespace Vantrel::Engine
{

std::int32_t ReservedProfileCheck::FirstSkinOfHero(std::int32_t heroId)
{
    const auto* skins = Data::DataManager::Instance().CharacterSkinData().Find(heroId);
    if (skins == nullptr || *skins == nullptr || (*skins)->empty() || (*skins)->front() == nullptr)
    {
        return 0;
    }
    return (*skins)->front()->ID;
}

PlayerHero ReservedProfileCheck::RunnerOf(const commons::HeroEntry& hero)
{
    PlayerHero runner{MatchRecordMaps::ParseDecimalId(hero.heroid()), hero.level(),
                      MatchRecordMaps::ParseDecimalId(hero.selectedskinid())};
    // Empty text, non-numeric text and "0" all parse to 0 and take this path. If the table's first
    // skin is 501, the peer has to send 501 to match.
    if (runner.SelectedSkinID == 0)
    {
        runner.SelectedSkinID = FirstSkinOfHero(runner.HeroID);
    }
    return runner;
}

std::string ReservedProfileCheck::Refusal(const commons::PlayerEntry& entry, const std::string& uid,
                                          const SpawnPlayerArgs& args,
                                          const std::vector<DeckItemNetworkStruct>& deckItems)
{
    if (args.Uid.ToString() != uid)
    {
        return "user id " + args.Uid.ToString() + " is not the reserved " + uid;
    }
    // The selected hero goes first because the search stops at the first match. If hero 7 is
    // selected at level 5 and also owned at level 3, level 5 is the one compared.
    std::vector<PlayerHero> runners{RunnerOf(entry.selectedhero())};
    for (const commons::HeroEntry& hero : entry.ownedheroes())
    {
        runners.push_back(RunnerOf(hero));
    }
    const auto runner = std::find_if(runners.begin(), runners.end(),
                                     [&](const PlayerHero& each) { return each.HeroID == args.HeroID; });
    // Hero id 0 is refused outright: an unreadable reserved id also parses to 0 and would
    // otherwise match it.
    if (args.HeroID == 0 || runner == runners.end())
    {
        return "runner " + std::to_string(args.HeroID) + " is not reserved";
    }
    if (runner->HeroLevel != args.HeroLevel)
    {
        return "runner " + std::to_string(args.HeroID) + " at level " + std::to_string(args.HeroLevel) +
               " is reserved at level " + std::to_string(runner->HeroLevel);
    }
    if (runner->SelectedSkinID != args.SkinID)
    {
        return "skin " + std::to_string(args.SkinID) + " is not the reserved " +
               std::to_string(runner->SelectedSkinID);
    }
    for (const DeckItemNetworkStruct& item : deckItems)
    {
        if (item.ItemId == 0)
        {
            continue;
        }
        const auto reserved = std::find_if(entry.deckitems().begin(), entry.deckitems().end(),
                                           [&](const commons::DeckItemEntry& each)
                                           { return each.deckitemid() == item.ItemId; });
        // The end test must come first, as the others dereference the iterator. With 3 reserved, a
        // count of 2 passes and 4 is refused.
        if (reserved == entry.deckitems().end() || reserved->level() != item.Level ||
            item.Count > reserved->count())
        {
            return "deck item " + std::to_string(item.ItemId) + " at level " + std::to_string(item.Level) +
                   " is not reserved";
        }
    }
    return {};
}

} // namespace Vantrel::Engine
