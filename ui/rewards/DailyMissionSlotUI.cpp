/*
 * Draws one daily mission from the tables and the account, and runs its two actions, the change
 * for gold and the claim. UpdateData stores the mission; RefreshUI turns it into texts and one of
 * three states, and keeps the gold reward row that OnClickReward shows later. Both actions call
 * the backend behind the loading overlay and then refresh the tasks window rather than edit the
 * slot's state themselves. After their awaits they work from copies, since the slot may have been
 * redrawn or destroyed meanwhile.
 */
#include "ui/rewards/DailyMissionSlotUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/MissionData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/RewardSlotData.h"
#include "ui/rewards/TasksUI.h"
#include "ui/shop/CommonRewardPopupUI.h"
#include "ui/shop/ShopTabJump.h"
#include "ui/shop/ShopTabType.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

namespace
{

const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

void ShowObject(Platform::GameObject* object, bool shown)
{
    if (object != nullptr)
    {
        object->SetActive(shown);
    }
}

void SetText(Platform::Text* text, const std::string& value)
{
    if (text != nullptr)
    {
        text->SetText(value);
    }
}

// Called after awaits, when the UI manager may no longer exist.
void RefreshTasks()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<TasksUI>();
    }
}

// Null both when there is no client and when it is of another type; the callers stop on either.
Engine::FrontendServiceClient* Client()
{
    return dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
}

} // namespace

std::int32_t DailyMissionSlotUI::ChangeCost()
{
    const std::string* value = Engine::Data::DataManager::Instance().GameConfigData().Find(kChangeCostKey);
    if (value == nullptr)
    {
        return 0;
    }
    std::int32_t cost = 0;
    const char* begin = value->data();
    const char* end = begin + value->size();
    while (begin != end && *begin == ' ')
    {
        ++begin;
    }
    // from_chars does not skip blanks, which is why the loop above does. It stops at the first
    // character that is no digit: " 250" and "250 gold" both give 250, while "abc", an empty value
    // or a number too large for 32 bits is logged and gives 0.
    const auto [stop, error] = std::from_chars(begin, end, cost);
    if (error != std::errc() || stop == begin)
    {
        Core::DebugPrint::LogWarning(kLogTag, std::string(kChangeCostKey) + " is not a number: " + *value);
        return 0;
    }
    return cost;
}

void DailyMissionSlotUI::Awake()
{
    if (Platform::Button* change = _btnChangeMission.Get())
    {
        _changeListener = change->OnClick().AddListener([this] { OnClickChangeMission(); });
    }
    if (Platform::Button* reward = _btnReward.Get())
    {
        // A click cannot wait for the claim, so the task is let go; OnClickReward handles a failed
        // call itself.
        _rewardListener = reward->OnClick().AddListener(
            [this]
            {
                Platform::Task<void> claim = OnClickReward();
                claim.Forget();
            });
    }
    _wired = true;
}

void DailyMissionSlotUI::OnDestroy()
{
    // A slot that is destroyed without Awake having run has no listeners to take off.
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* change = _btnChangeMission.Get())
    {
        change->OnClick().RemoveListener(_changeListener);
    }
    if (Platform::Button* reward = _btnReward.Get())
    {
        reward->OnClick().RemoveListener(_rewardListener);
    }
    _wired = false;
}

void DailyMissionSlotUI::UpdateData(std::int32_t missionNumber, Engine::DailyMission mission)
{
    _missionNumber = missionNumber;
    _mission = std::move(mission);
    RefreshUI();
}

void DailyMissionSlotUI::RefreshUI()
{
    const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
    const auto* row = tables.DailyMissionData().Find(_mission.TaskId);
    const Engine::UserData* account = Account();
    // An empty slot, or a mission the table lacks, has nothing to show.
    gameObject().SetActive(row != nullptr && *row != nullptr && account != nullptr);
    if (row == nullptr || *row == nullptr || account == nullptr)
    {
        return;
    }
    const Engine::Data::MissionData& mission = **row;
    // The target and the progress are separate texts: 3 of 5 is written as "/5" here and as "3" in
    // the progress text.
    SetText(_txtMissionCompleteCount.Get(), Tools::CompositeFormat::Format("/{0}", mission.MeasureValue));
    SetText(_txtMissionDescription.Get(),
            Engine::Data::LocalizationManager::Instance().Get(mission.TitleKey));

    // Emptied first, so a mission without one of the two rewards does not keep the row of the
    // mission drawn before.
    _goldRewardData = {};
    _accountXpRewardData = {};
    // Keeps one row for gold and one for account experience and passes over other content. A later
    // row of the same type replaces the earlier one: gold 100 followed by gold 50 leaves 50.
    // Rewards with missing rows are skipped.
    for (const std::string& rewardId : mission.RewardIds)
    {
        const auto* reward = tables.RewardData().Find(rewardId);
        if (reward == nullptr || *reward == nullptr)
        {
            continue;
        }
        const auto* content = tables.ContentData().Find((*reward)->ContentId);
        if (content == nullptr || *content == nullptr)
        {
            continue;
        }
        if ((*content)->ContentType == Engine::Data::ContentType::Gold)
        {
            _goldRewardData = **reward;
        }
        else if ((*content)->ContentType == Engine::Data::ContentType::AccountExp)
        {
            _accountXpRewardData = **reward;
        }
    }
    SetText(_txtGoldReward.Get(), Tools::CompositeFormat::Format("{0}", _goldRewardData.Amount));
    SetText(_txtAccountExpReward.Get(), Tools::CompositeFormat::Format("{0}", _accountXpRewardData.Amount));

    // Switched off here because the in-progress and claimed paths below do not touch the effects
    // again.
    ShowObject(_claimableOverEffect.Get(), false);
    ShowObject(_claimableUnderEffect.Get(), false);
    Platform::Button* claim = _btnReward.Get();
    Platform::Button* change = _btnChangeMission.Get();
    // Tested before HasClaimed, so a claimable task is drawn as claimable whatever the account
    // says about earlier claims. The progress text then shows the target and not the recorded
    // value.
    if (account->HasClaimable(_mission.TaskId))
    {
        if (claim != nullptr)
        {
            claim->gameObject().SetActive(true);
            // OnClickReward switches the button off, so a task that is still claimable after a
            // failed claim needs it switched on here.
            claim->SetInteractable(true);
        }
        ShowObject(change != nullptr ? &change->gameObject() : nullptr, false);
        ShowObject(_rewarded.Get(), false);
        SetText(_txtMissionProgress.Get(), Tools::CompositeFormat::Format("{0}", mission.MeasureValue));
        ShowObject(_claimableOverEffect.Get(), true);
        ShowObject(_claimableUnderEffect.Get(), true);
        return;
    }
    ShowObject(claim != nullptr ? &claim->gameObject() : nullptr, false);
    const bool claimed = account->HasClaimed(_mission.TaskId);
    ShowObject(_rewarded.Get(), claimed);
    ShowObject(change != nullptr ? &change->gameObject() : nullptr, !claimed);
    // The recorded value is fractional and is rounded down, so 2.9 of 3 shows as 2 and an
    // unfinished mission does not look complete. A claimed mission shows its target whatever the
    // record holds.
    const auto progress =
        claimed ? mission.MeasureValue : static_cast<std::int32_t>(std::floor(_mission.Record.MeasureValue));
    SetText(_txtMissionProgress.Get(), Tools::CompositeFormat::Format("{0}", progress));
}

void DailyMissionSlotUI::OnClickChangeMission()
{
    const std::int32_t cost = ChangeCost();
    const Engine::UserData* account = Account();
    // Gold equal to the cost is enough: 100 gold pays for a change that costs 100. A missing
    // account is treated like too little gold.
    if (account == nullptr || account->Gold() < cost)
    {
        CommonDialogUI::Open(
            Engine::Data::LocalizationKeyExtension::Get(
                Engine::Data::LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT),
            [] { (void)UI::ShopTabJump::Open(ShopTabType::Currency, DailyMissionSlotUI::kLogTag); }, {});
        return;
    }
    // The dialog may outlast this slot or its current mission, so the confirmation gets a copy of
    // the number and no pointer to the slot.
    const std::int32_t number = _missionNumber;
    CommonDialogUI::Open(
        Tools::CompositeFormat::Format(Engine::Data::LocalizationKeyExtension::Get(
                                           Engine::Data::LocalizationKey::MISSION_UI_CHANGE_DAILY_MISSION),
                                       cost),
        [number]
        {
            Platform::Task<void> reroll = Reroll(number);
            reroll.Forget();
        },
        {});
}

Platform::Task<void> DailyMissionSlotUI::Reroll(std::int32_t missionNumber)
{
    // Checked before the overlay opens, so this early return leaves no overlay behind.
    Engine::FrontendServiceClient* client = Client();
    if (client == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "no frontend client to change the mission with");
        co_return;
    }
    CommonLoadingUI::Open();
    try
    {
        Platform::Task<std::shared_ptr<Engine::UserData>> reroll = client->RerollMission(missionNumber);
        co_await reroll;
    }
    catch (const std::exception& error)
    {
        // The client logged the failure; the window is drawn from the unchanged account.
        Core::DebugPrint::Log(kLogTag, std::string("RerollMission failed: ") + error.what());
    }
    // Placed after the catch, so the overlay closes and the window is redrawn whether the reroll
    // succeeded or failed.
    CommonLoadingUI::Close();
    RefreshTasks();
}

Platform::Task<void> DailyMissionSlotUI::OnClickReward()
{
    const Engine::UserData* account = Account();
    Engine::FrontendServiceClient* client = Client();
    if (account == nullptr || client == nullptr || !account->HasClaimable(_mission.TaskId))
    {
        co_return;
    }
    if (Platform::Button* claim = _btnReward.Get())
    {
        // Keeps a second click from sending the same claim again while this one runs.
        claim->SetInteractable(false);
    }
    // Copied because a redraw during the await resets _goldRewardData, and the slot itself may be
    // gone by then. Nothing after the await reads a member.
    const Engine::Data::RewardData gold = _goldRewardData;
    CommonLoadingUI::Open();
    // Carries the outcome out of the try block, so that the overlay is closed in one place before
    // the two outcomes part.
    bool claimed = false;
    try
    {
        Platform::Task<std::vector<frontend::TaskClaimEntry>> claim = client->ClaimRewards({_mission.TaskId});
        co_await claim;
        claimed = true;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogWarning(kLogTag, std::string("ClaimRewards failed: ") + error.what());
    }
    CommonLoadingUI::Close();
    if (!claimed)
    {
        // Nothing was paid: the player is told so, and the slot is drawn as the account still has it.
        Platform::Task<void> notice = AnnouncementUI::Open(Engine::Data::LocalizationKeyExtension::Get(
            Engine::Data::LocalizationKey::ERROR_MSG_CLAIM_REWARD));
        notice.Forget();
        RefreshTasks();
        co_return;
    }
    // The popup is built from the copied table row, not from the entries the call returns. If the
    // content of that row is not found, the claim still stands and the window is redrawn without a
    // popup.
    const auto* content = Engine::Data::DataManager::Instance().ContentData().Find(gold.ContentId);
    if (content == nullptr || *content == nullptr)
    {
        RefreshTasks();
        co_return;
    }
    CommonRewardPopupUI::Open(
        std::vector<Rewards::RewardSlotData>{Rewards::RewardSlotData(**content, gold.Amount)});
    RefreshTasks();
}

} // namespace Vantrel::UI::Lobby
