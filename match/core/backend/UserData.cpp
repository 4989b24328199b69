/*
 * Holds the account's values and decides when changing them leads to a save. The saving setters
 * store first and then go through Save, which either notes the request while saves are held or
 * passes it to the account manager. Missions and reward tasks change in memory only. The remaining
 * functions derive values on each call from the stored experience, rating, dates and task levels,
 * and cache nothing.
 */
#include "match/core/backend/UserData.h"

#include "data/tables/AccountLevelData.h"
#include "data/tables/DataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/ITopFrameUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vantrel::Engine
{

namespace
{

// Slots count from 1 while the arrays count from 0, so callers check here before indexing with
// slot - 1.
bool IsSlot(std::int32_t slot)
{
    return slot >= 1 && slot <= UserData::MissionSlots;
}

} // namespace

UserData::UserData()
{
    Clear();
}

void UserData::Clear()
{
    // The fields are written directly because the setters would each request a save, and the gold
    // setter would refresh the top frame too.
    _userId.clear();
    _nickname.clear();
    _accountLevel = 1;
    _exp = 0.0f;
    _gold = 0;
    _gem = 0;
    _mmr = 0.0f;
    Heroes.clear();
    OwnedDeckItems.clear();
    RunnerCards.clear();
    MissionContainer.Clear();
    _claimableTasks.clear();
    RewardedAds.clear();
}

void UserData::Save()
{
    // A held save leaves only a flag, so three setters during a hold lead to one save at release.
    if (_savesHeld)
    {
        _saveRequested = true;
        return;
    }
    if (IUserDataManager* manager = IUserDataManager::Instance())
    {
        manager->SaveUserData();
    }
}

void UserData::HoldSaves()
{
    _savesHeld = true;
}

void UserData::ReleaseSaves()
{
    // The request is copied and the hold ended before Save runs; with the hold still set, Save
    // would just record the request again. Holds are not counted, so the first release ends them
    // all.
    const bool requested = _saveRequested;
    _savesHeld = false;
    _saveRequested = false;
    if (requested)
    {
        Save();
    }
}

void UserData::DropHeldSaves()
{
    _savesHeld = false;
    _saveRequested = false;
}

void UserData::SetUserId(std::string value)
{
    _userId = std::move(value);
    Save();
}

void UserData::SetNickname(std::string value)
{
    _nickname = std::move(value);
    Save();
}

void UserData::SetRunnerTag(std::string value)
{
    _runnerTag = std::move(value);
    Save();
}

void UserData::SetAccountLevel(std::int32_t value)
{
    _accountLevel = value;
    Save();
}

void UserData::SetExp(float value)
{
    _exp = value;
    Save();
}

void UserData::SetGold(std::int32_t value)
{
    _gold = value;
    // The refresh runs even while saves are held, since only Save looks at the hold.
    if (UI::ITopFrameUI* topFrame = UI::ITopFrameUI::Instance())
    {
        topFrame->Refresh();
    }
    Save();
}

void UserData::SetGem(std::int32_t value)
{
    _gem = value;
    Save();
}

void UserData::SetHeroMaterial(std::int32_t value)
{
    _heroMaterial = value;
    Save();
}

void UserData::SetBoxTicket(std::int32_t value)
{
    _boxTicket = value;
    Save();
}

void UserData::SetRanked(bool value)
{
    _ranked = value;
    Save();
}

void UserData::SetMmr(float value)
{
    _mmr = value;
    Save();
}

void UserData::SetSelectedHeroId(std::int32_t value)
{
    _selectedHeroId = value;
    Save();
}

void UserData::SetSelectedSkinId(std::int32_t value)
{
    _selectedSkinId = value;
    Save();
}

float UserData::ExpFromCurLevel() const
{
    if (!Data::DataManager::HasInstance())
    {
        return 0.0f;
    }
    const auto* row = Data::DataManager::Instance().AccountLevelData().Find(_accountLevel);
    // Both the lookup and the record pointer it finds can be null.
    if (row == nullptr || *row == nullptr)
    {
        return _exp;
    }
    // RequiredExp counts as a running total: 1500 experience with 1200 required gives 300.
    return std::max(0.0f, _exp - static_cast<float>((*row)->RequiredExp));
}

std::int32_t UserData::MmrToTrophies(float mmr)
{
    // Rounding down before the cast matters below zero: -0.05 gives -0.7, then -1 and 2999, where
    // the cast alone would give 3000.
    return static_cast<std::int32_t>(std::floor(mmr * 14.0f)) + 3000;
}

std::int32_t UserData::GetTrophiesDiff(float mmrBeforeMatch, float mmrDiff)
{
    // Each side is rounded before subtracting, so the result matches the displayed totals: from
    // 0.05, a gain of 0.1 moves 3000 to 3002, though 0.1 × 14 is only 1.4.
    return MmrToTrophies(mmrBeforeMatch + mmrDiff) - MmrToTrophies(mmrBeforeMatch);
}

DateTimeTicks UserData::TimeUntilNextDay() const
{
    const DateTime now = std::chrono::time_point_cast<DateTimeTicks>(std::chrono::system_clock::now());
    return WelcomeAttendanceExpiration - now;
}

DailyMission UserData::GetDailyMission(std::int32_t slot) const
{
    return IsSlot(slot) ? _dailyMissions[static_cast<std::size_t>(slot - 1)] : DailyMission{};
}

void UserData::SetDailyMission(std::int32_t slot, DailyMission mission)
{
    if (IsSlot(slot))
    {
        _dailyMissions[static_cast<std::size_t>(slot - 1)] = std::move(mission);
    }
}

DailyMission UserData::GetPassMission(std::int32_t slot) const
{
    return IsSlot(slot) ? _passMissions[static_cast<std::size_t>(slot - 1)] : DailyMission{};
}

void UserData::SetPassMission(std::int32_t slot, DailyMission mission)
{
    if (IsSlot(slot))
    {
        _passMissions[static_cast<std::size_t>(slot - 1)] = std::move(mission);
    }
}

bool UserData::HasClaimable(const std::string& taskId) const
{
    const auto found = _claimableTasks.find(taskId);
    return found != _claimableTasks.end() && found->second > 0;
}

bool UserData::HasClaimed(const std::string& taskId) const
{
    const auto found = _claimableTasks.find(taskId);
    // An unknown task is not claimed here, although TaskCompletedLevel answers -1 for it as well.
    return found != _claimableTasks.end() && found->second == -1;
}

void UserData::SetTaskClaimable(const std::string& taskId, std::int32_t acquiredLevel)
{
    _claimableTasks[taskId] = acquiredLevel;
}

std::int32_t UserData::TaskCompletedLevel(const std::string& taskId) const
{
    const auto found = _claimableTasks.find(taskId);
    return found == _claimableTasks.end() ? -1 : found->second;
}

std::vector<std::string> UserData::AllClaimableTaskIds() const
{
    std::vector<std::string> ids;
    for (const auto& [id, level] : _claimableTasks)
    {
        if (level > 0)
        {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<std::string> UserData::AllClaimedTaskIds() const
{
    std::vector<std::string> ids;
    for (const auto& [id, level] : _claimableTasks)
    {
        if (level == -1)
        {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace Vantrel::Engine
