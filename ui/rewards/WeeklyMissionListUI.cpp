/*
 * Turns the account's weekly points and the milestone configuration into the display and keeps it
 * current across the weekly reset. UpdateData reads both and passes on to UpdateMissionRewards,
 * which sets the slots from the stored thresholds. UpdateResetTime, run from Update, draws the
 * countdown and starts ReSyncUserData when the backoff says it is due. That coroutine ends in
 * UpdateData, which loads the expiry the countdown runs on; _resyncing holds back a second sync
 * meanwhile.
 */
#include "ui/rewards/WeeklyMissionListUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/TimeUtils.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"

#include <charconv>
#include <exception>
#include <memory>

namespace Vantrel::UI::Lobby
{

namespace
{

const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

std::string ConfigValue(const std::string& key)
{
    const std::string* value = Engine::Data::DataManager::Instance().GameConfigData().Find(key);
    return value != nullptr ? *value : std::string();
}

// A threshold as a number; 0 when it is not one.
std::int32_t Threshold(const std::string& text)
{
    // Spaces are skipped by hand because from_chars accepts no leading whitespace: "10, 20" split
    // at the comma still gives 20 for " 20". A number too large for 32 bits gives 0.
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && *begin == ' ')
    {
        ++begin;
    }
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop != begin ? value : 0;
}

// The cap of 100 years keeps the value given to the cast bounded even while _expireTime still
// holds its initial MaxDateTime. There is no lower bound; UpdateResetTime asks only while the
// expiry is ahead.
Tools::TimeUtils::TimeSpan Left(Engine::DateTime to, Engine::DateTime now)
{
    const Engine::DateTimeTicks left = to - now;
    const Engine::DateTimeTicks century =
        std::chrono::duration_cast<Engine::DateTimeTicks>(std::chrono::years(100));
    return std::chrono::duration_cast<Tools::TimeUtils::TimeSpan>(left < century ? left : century);
}

} // namespace

// "10,20,30" is cut at positions 2 and 5 into three parts. Spaces and empty parts are kept, so a
// trailing comma adds an empty last milestone, and the result has at least one entry.
std::vector<std::string> WeeklyMissionListUI::MileStones()
{
    const std::string* value = Engine::Data::DataManager::Instance().GameConfigData().Find(kMilestonesKey);
    if (value == nullptr)
    {
        return {"", "", ""};
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t comma = value->find(',', start);
        parts.push_back(value->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
        {
            return parts;
        }
        start = comma + 1;
    }
}

// Milestones count from 1, so list index 0 asks for the key ending in _01; a missing key gives an
// empty id.
std::string WeeklyMissionListUI::TaskIdOf(int milestone)
{
    return ConfigValue("weekly_mission_task_id_0" + std::to_string(milestone));
}

std::string WeeklyMissionListUI::RewardIdOf(int milestone)
{
    return ConfigValue("weekly_mission_reward_ids_0" + std::to_string(milestone));
}

bool WeeklyMissionListUI::HasClaimableReward()
{
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        return false;
    }
    const std::vector<std::string> milestones = MileStones();
    for (std::size_t i = 0; i < milestones.size(); ++i)
    {
        const std::string taskId = TaskIdOf(static_cast<int>(i + 1));
        if (account->WeeklyMissionPoint >= Threshold(milestones[i]) && !account->HasClaimed(taskId))
        {
            return true;
        }
    }
    return false;
}

Engine::DateTime WeeklyMissionListUI::Now() const
{
    return std::chrono::time_point_cast<Engine::DateTimeTicks>(_utcNow());
}

void WeeklyMissionListUI::UpdateData()
{
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        return;
    }
    // Stored before UpdateMissionRewards runs below, which takes the thresholds and the number of
    // visible slots from this copy.
    _weeklyMissionMileStone = MileStones();
    const std::string last = _weeklyMissionMileStone.empty() ? std::string() : _weeklyMissionMileStone.back();
    if (Platform::Text* count = _txtCompletedCount.Get())
    {
        count->SetText(Tools::CompositeFormat::Format("{0}/{1}", account->WeeklyMissionPoint, last));
    }
    if (Platform::Image* bar = _missionPointBar.Get())
    {
        // With 45 points and a last threshold of "60" the bar fills to 0.75; a threshold of 0
        // empties it instead of dividing by zero.
        const std::int32_t top = Threshold(last);
        bar->SetFillAmount(top > 0 ? static_cast<float>(account->WeeklyMissionPoint) / static_cast<float>(top)
                                   : 0.0f);
    }
    _expireTime = account->WeeklyMissionExpiration;
    UpdateMissionRewards();
}

void WeeklyMissionListUI::UpdateMissionRewards()
{
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < _rewardsSlotList.size(); ++i)
    {
        WeeklyMissionRewardSlotUI* slot = _rewardsSlotList[i].Get();
        if (slot == nullptr)
        {
            continue;
        }
        const int milestone = static_cast<int>(i + 1);
        // A slot past the configured milestones shows none.
        slot->gameObject().SetActive(i < _weeklyMissionMileStone.size());
        if (i >= _weeklyMissionMileStone.size())
        {
            continue;
        }
        const std::string taskId = TaskIdOf(milestone);
        const std::string rewardId = RewardIdOf(milestone);
        // Reaching a threshold exactly counts: with 10, 20, 30 and 20 points, the first two slots
        // unlock and the third stays locked.
        if (account->WeeklyMissionPoint < Threshold(_weeklyMissionMileStone[i]))
        {
            slot->UpdateData(taskId, rewardId, false, false);
        }
        else
        {
            slot->UpdateData(taskId, rewardId, true, account->HasClaimed(taskId));
        }
    }
}

void WeeklyMissionListUI::UpdateResetTime()
{
    const Engine::DateTime now = Now();
    Platform::Text* text = _txtResetTime.Get();
    if (_expireTime > now && !_resyncing)
    {
        if (text != nullptr)
        {
            // With 30 seconds left the formatter receives 1 minute 30 seconds, so the last minute
            // is not passed on as less than one.
            text->SetText(
                Tools::TimeUtils::TimeToStringDHM(Left(_expireTime, now) + std::chrono::minutes(1)));
        }
    }
    else if (text != nullptr)
    {
        text->SetText(kResetText);
    }
    if (!_resyncing && now >= _backoff.NextResync(_expireTime))
    {
        Platform::Task<void> resync = ReSyncUserData();
        resync.Forget();
    }
}

Platform::Task<void> WeeklyMissionListUI::ReSyncUserData()
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        co_return;
    }
    // Set before the await, so frames that run while the sync is pending do not start another.
    _resyncing = true;
    // The component can be destroyed during the await, so after it members are reached only
    // through this reference, which lives in the coroutine.
    const Platform::Ref<WeeklyMissionListUI> self(this);
    bool succeeded = false;
    try
    {
        Platform::Task<std::shared_ptr<Engine::UserData>> sync = client->Sync();
        co_await sync;
        succeeded = true;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogWarning(kLogTag, std::string("Sync failed: ") + error.what());
    }
    WeeklyMissionListUI* list = self.Get();
    if (list == nullptr)
    {
        co_return;
    }
    list->_resyncing = false;
    // UpdateData comes first because it loads the expiry that AfterResync is given. It runs after
    // a failed sync too.
    list->UpdateData();
    list->_backoff.AfterResync(succeeded, list->_expireTime, list->Now());
}

} // namespace Vantrel::UI::Lobby
