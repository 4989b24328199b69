/*
 * Turns the backend's state message into a new account object. The required parts are checked
 * before anything is built; then helpers copy the profile, heroes, deck and missions into the one
 * account while its saves are held back. Failures come in two strengths: a malformed id throws and
 * the half-built account is dropped, while unknown deck items and short mission lists only leave
 * gaps.
 */
#include "backend/account/UserStateExtensions.h"

#include "backend/account/AccountRecords.h"
#include "backend/account/UserStateConversionError.h"
#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "modes/records/GamePlayData.h"
#include "platform/engine/Debug.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Vantrel::Engine
{

namespace
{

// Null covers two cases, tables that do not exist yet and an id without a row; callers treat them
// alike.
const Data::ItemData* ItemRow(std::int32_t itemId)
{
    return Data::DataManager::HasInstance() ? Data::DataManager::Instance().GetItem(itemId) : nullptr;
}

// Fills the slots in order until a mission is missing or cannot be converted; that ends the list with one
// error log, and the slots after it keep the empty record.
template <class Store>
void FillMissionSlots(const google::protobuf::RepeatedPtrField<commons::DailyMission>& missions,
                      const char* failureLog, Store&& store)
{
    // The try surrounds the whole loop, so the first failure ends it. With three missions for five
    // slots, slots 1 to 3 are filled, then i = 3 throws "no mission at position 4 of 3" and slots
    // 4 and 5 stay as they were.
    try
    {
        for (int i = 0; i < UserData::MissionSlots; ++i)
        {
            if (i >= missions.size())
            {
                throw UserStateConversionError("no mission at position " + std::to_string(i + 1) + " of " +
                                               std::to_string(missions.size()));
            }
            // Positions in the message count from 0, slots from 1.
            store(i + 1, AccountRecords::DailyMissionFromProto(&missions.Get(i)));
        }
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError(std::string(failureLog) + " " + error.what());
    }
}

// Writes through the account's setters, so it relies on GetUserData having held the saves first.
void TakeProfile(const commons::UserData& profile, UserData& account)
{
    account.SetUserId(profile.userid());
    account.SetNickname(profile.nickname());
    account.SetGold(profile.gold());
    account.SetMmr(profile.mmr());
    account.SetRanked(profile.ranked());
    account.SetAccountLevel(profile.accountlevel());
    account.SetExp(static_cast<float>(profile.accountexp()));
    account.SetGem(profile.gem());
    account.SetRunnerTag(profile.runnertag());
    account.SetBoxTicket(profile.boxticket());
    account.SetHeroMaterial(profile.heromaterial());
    account.FriendRunnerTags.insert(account.FriendRunnerTags.end(), profile.friendrunnertags().begin(),
                                    profile.friendrunnertags().end());
}

void TakeHeroes(const commons::UserState& state, UserData& account)
{
    account.Heroes.reserve(static_cast<std::size_t>(state.heroes_size()));
    for (const commons::HeroEntry& entry : state.heroes())
    {
        // An entry without a hero id is passed over before ParseId sees it; a malformed id in any
        // other entry rejects the whole state.
        if (entry.heroid().empty())
        {
            continue;
        }
        const std::int32_t id = AccountRecords::ParseId(entry.heroid(), "UserState.heroes.heroId");
        std::vector<std::int32_t> skins;
        skins.reserve(static_cast<std::size_t>(entry.ownedskinids_size()));
        for (const std::string& skin : entry.ownedskinids())
        {
            // The second argument is the field name that the error message carries.
            skins.push_back(AccountRecords::ParseId(skin, "UserState.heroes.ownedSkinIds"));
        }
        const std::int32_t selected =
            AccountRecords::ParseId(entry.selectedskinid(), "UserState.heroes.selectedSkinId");
        account.Heroes.emplace_back(id, entry.level(), entry.masterylevel(),
                                    static_cast<float>(entry.masteryexp()),
                                    std::optional<std::vector<std::int32_t>>(std::move(skins)), selected);
        // For a repeated hero id the first card count stays: counts 10 and then 4 leave 10. Heroes
        // still gets both entries, and GetHeroData finds the first.
        account.RunnerCards.try_emplace(id, entry.cardcount());
    }
}

void TakeDeck(const commons::UserState& state, UserData& account)
{
    const auto& equippedIds = state.equippeddeckitemids();
    // A set for the lookup per owned item; the original list is still needed below for its order.
    const std::unordered_set<std::int32_t> equipped(equippedIds.begin(), equippedIds.end());
    for (const commons::DeckItemEntry& entry : state.owneddeckitems())
    {
        const Data::ItemData* row = ItemRow(entry.deckitemid());
        // Unlock level, rarity and type come from the row, so an item without one cannot be
        // completed and is left out. Without tables the owned deck is therefore empty.
        if (row == nullptr)
        {
            continue;
        }
        DeckItem item(entry.deckitemid(), equipped.contains(entry.deckitemid()), entry.count(), entry.level(),
                      0);
        item.UnlockLevel = row->UnlockAccountLevel;
        item.RarityType = row->RarityType;
        item.ItemType = row->ItemType;
        account.OwnedDeckItems.push_back(item);
    }
    // The ids keep the backend's order and include those without an owned item, while
    // EquippedDeckItems follows the owned list. Equipped ids 9, 4 with owned items 4, 7, 9 give
    // the ids 9, 4 but the items 4, 9.
    account.EquippedDeckItemIds.assign(equippedIds.begin(), equippedIds.end());
    for (const DeckItem& item : account.OwnedDeckItems)
    {
        if (item.Equipped)
        {
            account.EquippedDeckItems.push_back(item);
        }
    }
}

} // namespace

std::shared_ptr<UserData> UserStateExtensions::GetUserData(const commons::UserState& state)
{
    // A protobuf getter returns a default message for an absent one, so absence has to be asked
    // for; otherwise an empty profile or date would pass as real.
    if (!state.has_userdata())
    {
        throw UserStateConversionError("UserState.userData is absent");
    }
    if (!state.has_weeklymissionexpiration())
    {
        throw UserStateConversionError("UserState.weeklyMissionExpiration is absent");
    }
    if (!state.has_welcomeattendanceexpiration())
    {
        throw UserStateConversionError("UserState.welcomeAttendanceExpiration is absent");
    }

    auto account = std::make_shared<UserData>();
    // Every saving setter would save the manager's account, the same text each time: save it once at the end.
    account->HoldSaves();

    TakeProfile(state.userdata(), *account);
    TakeHeroes(state, *account);
    account->SetSelectedHeroId(AccountRecords::ParseId(state.selectedheroid(), "UserState.selectedHeroId"));
    account->SetSelectedSkinId(AccountRecords::ParseId(state.selectedskinid(), "UserState.selectedSkinId"));
    TakeDeck(state, *account);
    for (const auto& [taskId, level] : state.claimabletasks())
    {
        account->SetTaskClaimable(taskId, level);
    }
    // Shared as const, so holders can read the record but not change it. An absent message is
    // passed on as null.
    account->LifetimePlayData =
        std::make_shared<const PlayRecords::GamePlayData>(PlayRecords::GamePlayData::FromProto(
            state.has_lifetimeplaydata() ? &state.lifetimeplaydata() : nullptr));

    // Daily and pass missions are filled by separate calls, so a gap in the first list does not
    // stop the second.
    FillMissionSlots(state.dailymissions(), "Error in parsing Daily Missions from UserState.",
                     [&](std::int32_t slot, DailyMission mission)
                     { account->SetDailyMission(slot, std::move(mission)); });
    FillMissionSlots(state.passmissions(), "Error in parsing Pass Missions from UserState.",
                     [&](std::int32_t slot, DailyMission mission)
                     { account->SetPassMission(slot, std::move(mission)); });

    account->WeeklyMissionPoint = state.weeklymissionpoint();
    account->WeeklyMissionExpiration = AccountRecords::ToDateTime(state.weeklymissionexpiration());
    account->WelcomeAttendancePoint = state.welcomeattendancepoint();
    account->WelcomeAttendanceExpiration = AccountRecords::ToDateTime(state.welcomeattendanceexpiration());
    std::vector<RewardedAd> ads = AccountRecords::RewardedAdsFromProto(state.rewardedads());
    account->RewardedAds.insert(account->RewardedAds.end(), ads.begin(), ads.end());
    account->BattlePass =
        AccountRecords::BattlePassFromProto(state.has_battlepass() ? &state.battlepass() : nullptr);
    account->CurrentMissionRerollCount = state.currentmissionrerollcount();
    account->MissionRerollCost = state.missionrerollcost();
    // This date is optional, unlike the two checked at the top; without it the account keeps its
    // initial value.
    if (state.has_boxticketstockrefilltime())
    {
        account->BoxTicketStockRefillTime = AccountRecords::ToDateTime(state.boxticketstockrefilltime());
    }
    account->LastBaseClaimableLootboxRollCount = state.lastbaseclaimablelootboxrollcount();
    account->LastExtraClaimableLootboxRollCount = state.lastextraclaimablelootboxrollcount();

    // Must follow the last setter, or the remaining ones would save one by one. The new account is
    // not the held one until someone passes it to SetUserData.
    account->ReleaseSaves();
    return account;
}

} // namespace Vantrel::Engine
