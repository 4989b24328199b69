#pragma once

#include "match/core/backend/BattlePass.h"
#include "match/core/backend/DailyMission.h"
#include "match/core/backend/DateTime.h"
#include "match/core/backend/MissionContainer.h"
#include "match/core/backend/RewardedAd.h"
#include "match/core/backend/UserHero.h"
#include "match/core/skills/deck/DeckItem.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace PlayRecords
{
class GamePlayData;
}

// The signed-in player's account: profile, balances, runners, deck, reward tasks, missions, battle pass.
// The backend owns it: every answer that carries the account state builds a new one, which replaces the one
// the account manager holds. A saving setter stores the value and then has the process's account manager save
// the account it holds at that moment (not necessarily this object); the other members are plain.
struct UserData
{
    static constexpr std::int32_t MissionSlots = 5;

    UserData();

    // Empties the profile (ids and nickname "", account level 1, experience, gold, gems and MMR 0) and the
    // runners, deck, runner cards, saved missions, reward tasks and rewarded ads, without saving. Every other
    // member keeps its value.
    void Clear();

    // ---- profile and balances (saving setters)
    const std::string& UserId() const { return _userId; }
    void SetUserId(std::string value);
    const std::string& Nickname() const { return _nickname; }
    void SetNickname(std::string value);
    const std::string& RunnerTag() const { return _runnerTag; }
    void SetRunnerTag(std::string value);
    std::int32_t AccountLevel() const { return _accountLevel; }
    void SetAccountLevel(std::int32_t value);
    float Exp() const { return _exp; }
    void SetExp(float value);
    // Also refreshes the top frame, before the save.
    std::int32_t Gold() const { return _gold; }
    void SetGold(std::int32_t value);
    std::int32_t Gem() const { return _gem; }
    void SetGem(std::int32_t value);
    std::int32_t HeroMaterial() const { return _heroMaterial; }
    void SetHeroMaterial(std::int32_t value);
    std::int32_t BoxTicket() const { return _boxTicket; }
    void SetBoxTicket(std::int32_t value);
    bool Ranked() const { return _ranked; }
    void SetRanked(bool value);
    float Mmr() const { return _mmr; }
    void SetMmr(float value);
    std::int32_t SelectedHeroId() const { return _selectedHeroId; }
    void SetSelectedHeroId(std::int32_t value);
    std::int32_t SelectedSkinId() const { return _selectedSkinId; }
    void SetSelectedSkinId(std::int32_t value);

    // No nickname chosen yet.
    bool IsFirstLaunch() const { return _nickname.empty(); }
    // The experience gathered since the current account level began: 0 without game data, the whole
    // experience when the account-level table has no row for the level, never below 0.
    float ExpFromCurLevel() const;
    std::int32_t Trophies() const { return MmrToTrophies(_mmr); }
    // floor(mmr × 14) + 3000.
    static std::int32_t MmrToTrophies(float mmr);
    static std::int32_t GetTrophiesDiff(float mmrBeforeMatch, float mmrDiff);
    // Until the current attendance day ends (negative once it has).
    DateTimeTicks TimeUntilNextDay() const;

    // ---- missions: slots 1 to 5; another number reads an empty record and stores nothing
    DailyMission GetDailyMission(std::int32_t slot) const;
    void SetDailyMission(std::int32_t slot, DailyMission mission);
    DailyMission GetPassMission(std::int32_t slot) const;
    void SetPassMission(std::int32_t slot, DailyMission mission);
    std::array<DailyMission, MissionSlots> AllDailyMissions() const { return _dailyMissions; }
    std::array<DailyMission, MissionSlots> AllPassMissions() const { return _passMissions; }

    // ---- reward tasks: a level above 0 can be claimed, -1 has been claimed, anything else is neither
    bool ExistClaimableTask(const std::string& taskId) const { return _claimableTasks.contains(taskId); }
    bool HasClaimable(const std::string& taskId) const;
    bool HasClaimed(const std::string& taskId) const;
    // Stores the task's state; saves nothing.
    void SetTaskClaimable(const std::string& taskId, std::int32_t acquiredLevel);
    // The stored state, -1 when the task is unknown.
    std::int32_t TaskCompletedLevel(const std::string& taskId) const;
    // The ids, in key order.
    std::vector<std::string> AllClaimableTaskIds() const;
    std::vector<std::string> AllClaimedTaskIds() const;
    const std::map<std::string, std::int32_t>& ClaimableTasks() const { return _claimableTasks; }

    // While held, the saving setters store without saving; the release saves once when one of them ran
    // (what it saves is the manager's account, the same text however many setters ran).
    void HoldSaves();
    void ReleaseSaves();
    // Ends the hold without saving (an account being restored from its saved form).
    void DropHeldSaves();

    // ---- plain members
    std::vector<std::string> FriendRunnerTags;
    DateTime BoxTicketStockRefillTime = MinDateTime();
    // The lifetime play statistics by mission type; null until an account state has been converted.
    std::shared_ptr<const PlayRecords::GamePlayData> LifetimePlayData;
    std::int32_t WeeklyMissionPoint = 0;
    DateTime WeeklyMissionExpiration = MinDateTime();
    std::int32_t WelcomeAttendancePoint = 0;
    DateTime WelcomeAttendanceExpiration = MinDateTime();
    std::int32_t CurrentMissionRerollCount = 0;
    std::int32_t MissionRerollCost = 0;
    std::int32_t LastBaseClaimableLootboxRollCount = 0;
    std::int32_t LastExtraClaimableLootboxRollCount = 0;
    std::vector<Engine::RewardedAd> RewardedAds;
    Engine::MissionContainer MissionContainer;
    std::vector<UserHero> Heroes;
    std::vector<DeckItem> OwnedDeckItems;
    // The owned cards marked equipped, in owned order.
    std::vector<DeckItem> EquippedDeckItems;
    // The equipped ids as the backend sent them (items the item table lacks among them).
    std::vector<std::int32_t> EquippedDeckItemIds;
    // Hero id to runner card count.
    std::map<std::int32_t, std::int32_t> RunnerCards;
    Engine::BattlePass BattlePass;

private:
    void Save();

    std::string _userId;
    std::string _nickname;
    std::string _runnerTag;
    std::int32_t _accountLevel = 1;
    float _exp = 0.0f;
    std::int32_t _gold = 0;
    std::int32_t _gem = 0;
    std::int32_t _heroMaterial = 0;
    std::int32_t _boxTicket = 0;
    bool _ranked = false;
    float _mmr = 0.0f;
    std::int32_t _selectedHeroId = 0;
    std::int32_t _selectedSkinId = 0;
    std::array<DailyMission, MissionSlots> _dailyMissions{};
    std::array<DailyMission, MissionSlots> _passMissions{};
    std::map<std::string, std::int32_t> _claimableTasks;
    bool _savesHeld = false;
    bool _saveRequested = false;
};

} // namespace Vantrel::Engine
