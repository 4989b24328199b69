/*
 * Draws the mission slots, the all-clear reward and the reset countdown from the account, and
 * starts two backend operations: the all-clear claim and the resynchronisation at the reset.
 * UpdateData reads the task id, reward id and expiration that the button, the claim and the
 * countdown work from, so before it has run a click on the reward does nothing. The countdown asks
 * the backoff whether a resynchronisation is due; that one ends in UpdateData, which reads the
 * expiration anew.
 */
#include "ui/rewards/DailyMissionListUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "ui/rewards/ClaimRewardRequest.h"
#include "ui/rewards/TasksUI.h"

#include <exception>
#include <memory>

namespace Vantrel::UI::Lobby
{

namespace
{

// Points at an object held elsewhere, so the methods fetch it again for each use and do not store
// it; null when there is no manager.
const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

std::string ConfigValue(const char* key)
{
    const std::string* value = Engine::Data::DataManager::Instance().GameConfigData().Find(key);
    return value != nullptr ? *value : std::string();
}

void ShowObject(Platform::GameObject* object, bool shown)
{
    if (object != nullptr)
    {
        object->SetActive(shown);
    }
}

// The time left until `to`, at most a century (an account date may lie far beyond the clock's range).
Tools::TimeUtils::TimeSpan Left(Engine::DateTime to, Engine::DateTime now)
{
    // The cap is applied in the tick unit of the account's dates, before the conversion: 30 hours
    // pass unchanged, 5,000 years become 100.
    const Engine::DateTimeTicks left = to - now;
    const Engine::DateTimeTicks century =
        std::chrono::duration_cast<Engine::DateTimeTicks>(std::chrono::years(100));
    return std::chrono::duration_cast<Tools::TimeUtils::TimeSpan>(left < century ? left : century);
}

} // namespace

// Reads the account and the config, not the slots, so it answers without a list on screen.
bool DailyMissionListUI::HasClaimableReward()
{
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        return false;
    }
    for (std::int32_t number = 1; number <= 3; ++number)
    {
        const Engine::DailyMission mission = account->GetDailyMission(number);
        if (!mission.TaskId.empty() && account->HasClaimable(mission.TaskId))
        {
            return true;
        }
    }
    return account->HasClaimable(ConfigValue(kAllClearTaskKey));
}

// Brings the replaceable clock to the tick unit of the account's dates, so that it can be compared
// with _expiration.
Engine::DateTime DailyMissionListUI::Now() const
{
    return std::chrono::time_point_cast<Engine::DateTimeTicks>(_utcNow());
}

void DailyMissionListUI::Awake()
{
    if (Platform::Button* reward = _btnReward.Get())
    {
        _rewardListener = reward->OnClick().AddListener([this] { OnClickAllClearReward(); });
        _wired = true;
    }
}

void DailyMissionListUI::OnDestroy()
{
    // Without _wired, a list whose Awake added no listener would hand RemoveListener an id it was
    // never given.
    if (Platform::Button* reward = _btnReward.Get(); reward != nullptr && _wired)
    {
        reward->OnClick().RemoveListener(_rewardListener);
    }
    _wired = false;
}

void DailyMissionListUI::UpdateData()
{
    _allClearTaskId = ConfigValue(kAllClearTaskKey);
    _allClearRewardId = ConfigValue(kAllClearRewardKey);
    const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        // The slots, the expiration and the button keep their last state until there is an account
        // to draw from.
        return;
    }
    for (std::size_t i = 0; i < _missionSlotList.size(); ++i)
    {
        if (DailyMissionSlotUI* slot = _missionSlotList[i].Get())
        {
            const auto number = static_cast<std::int32_t>(i + 1);
            slot->UpdateData(number, account->GetDailyMission(number));
        }
    }
    // The whole list has one countdown, and mission 1 supplies its end.
    _expiration = account->GetDailyMission(1).Expiration;

    if (Platform::Image* image = _rewardImage.Get())
    {
        const auto* reward = tables.RewardData().Find(_allClearRewardId);
        const auto* content = reward != nullptr && *reward != nullptr
                                  ? tables.ContentData().Find((*reward)->ContentId)
                                  : nullptr;
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        // A missing row, content or atlas manager clears the image, so the icon of an earlier draw
        // does not stay.
        image->SetSprite(content != nullptr && *content != nullptr && atlases != nullptr
                             ? atlases->GetSprite((*content)->IconPath)
                             : nullptr);
    }
    UpdateRewardBtn();
}

void DailyMissionListUI::UpdateRewardBtn()
{
    if (_allClearTaskId.empty())
    {
        return;
    }
    // Both effects go off first and come on again below, so a reward that stays claimable has them
    // activated afresh at each redraw.
    ShowObject(_claimableOverEffect.Get(), false);
    ShowObject(_claimableUnderEffect.Get(), false);
    const Engine::UserData* account = Account();
    Platform::Button* button = _btnReward.Get();
    const bool claimable = account != nullptr && account->HasClaimable(_allClearTaskId);
    // Claimable wins over claimed, so exactly one of the three states holds; without an account
    // that is the locked one.
    const bool claimed = !claimable && account != nullptr && account->HasClaimed(_allClearTaskId);
    if (button != nullptr)
    {
        button->SetInteractable(claimable);
    }
    ShowObject(_locked.Get(), !claimable && !claimed);
    ShowObject(_rewarded.Get(), claimed);
    ShowObject(_claimableOverEffect.Get(), claimable);
    ShowObject(_claimableUnderEffect.Get(), claimable);
}

void DailyMissionListUI::UpdateResetTime()
{
    const Engine::DateTime now = Now();
    Platform::Text* text = _txtResetTime.Get();
    if (_expiration > now && !_resyncing)
    {
        if (text != nullptr)
        {
            // The added minute keeps the formatted span at one minute or more until the reset,
            // even in the final second.
            text->SetText(
                Tools::TimeUtils::TimeToStringDHM(Left(_expiration, now) + std::chrono::minutes(1)));
        }
    }
    else if (text != nullptr)
    {
        text->SetText(kResetText);
    }
    // This runs every frame, so without the flag a slow call would be joined by another one on the
    // next frame.
    if (!_resyncing && now >= _backoff.NextResync(_expiration))
    {
        Platform::Task<void> resync = ReSyncUserData();
        resync.Forget();
    }
}

Platform::Task<void> DailyMissionListUI::ReSyncUserData()
{
    // The cast gives null both for no client and for one of another type, so one test covers the
    // two.
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        co_return;
    }
    _resyncing = true;
    // The list may be destroyed while the call runs. After the await it is reached through this
    // reference, not through the members directly.
    const Platform::Ref<DailyMissionListUI> self(this);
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
    DailyMissionListUI* list = self.Get();
    if (list == nullptr)
    {
        co_return;
    }
    // The flag is cleared after success and failure alike, or the countdown would stay at the
    // reset text. UpdateData has to run before AfterResync, because the backoff is given the
    // expiration that UpdateData has just read.
    list->_resyncing = false;
    list->UpdateData();
    list->_backoff.AfterResync(succeeded, list->_expiration, list->Now());
}

void DailyMissionListUI::OnClickAllClearReward()
{
    const Engine::UserData* account = Account();
    if (_allClearTaskId.empty() || account == nullptr || !account->HasClaimable(_allClearTaskId))
    {
        return;
    }
    if (Platform::Button* button = _btnReward.Get())
    {
        // Blocks a second click while the claim runs; UpdateRewardBtn sets the button again from
        // the account.
        button->SetInteractable(false);
    }
    auto request = Rewards::ClaimRewardRequest::Create();
    request
        ->SetClaimRewardContainers(
            {Rewards::ClaimRewardContainer(_allClearTaskId, std::vector<std::string>{_allClearRewardId})})
        .AddOnClaimEvent(
            []
            {
                // The callback captures nothing of the list, so it can run after the list is gone;
                // the UI manager may be gone by then too.
                if (Core::UIManager::HasInstance())
                {
                    Core::UIManager::Instance().RefreshUI<TasksUI>();
                }
            });
    Platform::Task<void> claim = request->ClaimRewards();
    claim.Forget();
}

} // namespace Vantrel::UI::Lobby
