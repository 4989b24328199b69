/*
 * Turns the reserved players' protocol entries into networked player records and stores them in
 * the game manager's participant list. Register walks the entries, ToPlayerInfo converts each one,
 * and ParseId reads the ids that arrive as text. An unreadable hero id drops the player, while an
 * unreadable skin id or owned hero is logged and worked around.
 */
#include "session/launcher/ReservedPlayerRecords.h"

#include "platform/engine/Debug.h"
#include "protocol/extensions/PlayerEntryExtensions.h"
#include "session/game/GameManager.h"
#include "session/launcher/ParticipantList.h"

#include <charconv>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

std::int32_t SkinOf(const commons::HeroEntry& hero, std::int32_t heroId, const std::string& uid,
                    const ReservedPlayerRecords::FirstSkinOfHero& firstSkinOfHero)
{
    if (const std::optional<std::int32_t> skin = ReservedPlayerRecords::ParseId(hero.selectedskinid()))
    {
        return *skin;
    }
    // Without a lookup function the fallback skin is 0.
    const std::int32_t first = firstSkinOfHero ? firstSkinOfHero(heroId) : 0;
    Debug::LogWarning("Reserved player " + uid + ": skin id '" + hero.selectedskinid() + "' of hero " +
                      std::to_string(heroId) + " is not a number; using the hero's first skin " +
                      std::to_string(first));
    return first;
}

// Writes every deck slot of the record, so slots that no item filled show up with their default
// id.
std::string DeckIdsText(const PlayerInfoNetworkStruct& info)
{
    std::string text;
    for (std::size_t i = 0; i < info.DeckItems.size(); ++i)
    {
        text += (i == 0 ? "" : ",") + std::to_string(info.DeckItems[i].ItemId);
    }
    return text;
}

} // namespace

std::optional<std::int32_t> ReservedPlayerRecords::ParseId(const std::string& text)
{
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [last, error] = std::from_chars(begin, end, value);
    // The whole text must be the number: "12a" stops before the end and is refused, as are an
    // empty text, a leading space or plus sign, and a value beyond 32 bits. A minus sign is
    // accepted.
    if (text.empty() || error != std::errc() || last != end)
    {
        return std::nullopt;
    }
    return value;
}

std::optional<PlayerInfoNetworkStruct>
ReservedPlayerRecords::ToPlayerInfo(const commons::PlayerEntry& entry, const FirstSkinOfHero& firstSkinOfHero)
{
    const std::string& uid = Grpc::Extensions::PlayerEntryExtensions::GetUid(entry);
    const commons::HeroEntry& hero = entry.selectedhero();
    const std::optional<std::int32_t> heroId = ParseId(hero.heroid());
    if (!heroId)
    {
        Debug::LogError("Reserved player " + uid + " skipped: hero id '" + hero.heroid() +
                        "' is not a number");
        return std::nullopt;
    }
    PlayerInfoNetworkStruct info;
    info.Uid = uid;
    info.Nickname = entry.nickname();
    info.Mmr = entry.mmr();
    info.Ranked = entry.ranked();
    info.BattlePassType = entry.battlepasstype();
    info.HeroId = *heroId;
    info.HeroLevel = hero.level();
    info.SkinId = SkinOf(hero, *heroId, uid, firstSkinOfHero);
    info.MasteryLevel = hero.masterylevel();
    info.Accuracy = 0.0f;
    // No connection is tied to the record at this point.
    info.HostModePlayerRef = Platform::Net::PlayerRef::None();
    std::size_t slot = 0;
    for (const commons::DeckItemEntry& item : entry.deckitems())
    {
        // The record's arrays have a fixed size, so items beyond the last slot are dropped without
        // a log line.
        if (slot == info.DeckItems.size())
        {
            break;
        }
        info.DeckItems[slot++] =
            DeckItemNetworkStruct{item.deckitemid(), true, item.count(), item.level(), 1};
    }
    slot = 0;
    for (const commons::HeroEntry& owned : entry.ownedheroes())
    {
        if (slot == info.PlayerHeroes.size())
        {
            break;
        }
        const std::optional<std::int32_t> ownedId = ParseId(owned.heroid());
        if (!ownedId)
        {
            Debug::LogWarning("Reserved player " + uid + ": owned hero id '" + owned.heroid() +
                              "' is not a number; left out");
            // The slot does not advance here, so a skipped hero leaves no gap: if the second of
            // three ids is unreadable, the first and third fill slots 0 and 1.
            continue;
        }
        info.PlayerHeroes[slot++] =
            PlayerHero{*ownedId, owned.level(), SkinOf(owned, *ownedId, uid, firstSkinOfHero)};
    }
    return info;
}

// Returns how many records were stored, which can be fewer than the players given: those refused
// by a full list, by ToPlayerInfo or by Add are not counted.
int ReservedPlayerRecords::Register(GameManager& gm, const std::vector<commons::PlayerEntry>& players,
                                    const FirstSkinOfHero& firstSkinOfHero)
{
    Debug::Log("Syncing all player info from Orchestrator " + std::to_string(players.size()));
    int stored = 0;
    for (const commons::PlayerEntry& entry : players)
    {
        // Asked again for each entry because every stored record uses up capacity. The loop goes
        // on when the list is full, so each player left out gets a warning.
        if (ParticipantList::IsFull(gm))
        {
            Debug::LogWarning("Reserved player " + Grpc::Extensions::PlayerEntryExtensions::GetUid(entry) +
                              " not registered: the participant list is full");
            continue;
        }
        const std::optional<PlayerInfoNetworkStruct> info = ToPlayerInfo(entry, firstSkinOfHero);
        if (!info)
        {
            continue;
        }
        Debug::Log("Adding player " + info->Nickname.ToString() + " " + std::to_string(info->Mmr) + " " +
                   std::to_string(info->HeroId) + " " + std::to_string(info->HeroLevel) + " " +
                   std::to_string(info->SkinId) + " " + std::to_string(info->MasteryLevel) + " " +
                   DeckIdsText(*info));
        // The key is worked out anew for each record, since the previous Add changed the count it
        // starts from.
        if (gm.AllPlayerInfo.Add(ParticipantList::NextKey(gm), *info))
        {
            ++stored;
        }
    }
    return stored;
}

} // namespace Vantrel::Engine
