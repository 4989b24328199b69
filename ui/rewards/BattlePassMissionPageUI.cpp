/*
 * Fills the mission list from a fresh BattlePassMissionProvider, redraws the stock and weekly
 * indicators and restarts the countdown to the day's end. Initialize has to load the row template
 * first, as Refresh does nothing until the list is ready and the page active. The static checks
 * only read the account and the set of notified tasks; SetAlarm is the one that adds to that set.
 * One UTC clock is handed to the countdowns and the rows.
 */
#include "ui/rewards/BattlePassMissionPageUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/tools/TimeUtils.h"
#include "match/core/backend/BattlePassType.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/async/Waits.h"
#include "ui/rewards/BattlePassConfig.h"
#include "ui/rewards/BattlePassMissionProvider.h"
#include "ui/rewards/BattlePassMissionSlotUI.h"

#include <memory>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

// The end of the day the missions run in (the account's time until the next day counts to it).
Engine::DateTime DayEnd()
{
    const Engine::UserData* account = Account();
    // Without an account the deadline is the far end of time, so the countdown never comes to
    // sync.
    return account != nullptr ? account->WelcomeAttendanceExpiration : Engine::MaxDateTime();
}

// Task ids are the configured prefix plus a number from 1, so a count of 5 checks the endings 1 to
// 5. The set is added to, not cleared, which lets the daily and the pass missions share it.
void CollectClaimable(const char* prefixKey, std::size_t count, std::set<std::string>& claimable)
{
    const std::string prefix = BattlePassConfig::Value(prefixKey, BattlePassMissionPageUI::kLogTag);
    for (std::size_t slot = 1; slot <= count; ++slot)
    {
        std::string taskId = prefix + std::to_string(slot);
        if (BattlePassPageUI::HasClaimableAndNotNotified(taskId))
        {
            claimable.insert(std::move(taskId));
        }
    }
}

} // namespace

bool BattlePassMissionPageUI::TryCheckClaimableMissionRewards(std::set<std::string>& claimableTaskIdSet)
{
    // Cleared before the account check, so a false result always leaves the set empty.
    claimableTaskIdSet.clear();
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        return false;
    }
    CollectClaimable(BattlePassMissionProvider::kDailyMissionTaskIdPrefixKey,
                     account->AllDailyMissions().size(), claimableTaskIdSet);
    // The tiers are compared by their numeric order, so any type valued above Normal includes the
    // pass missions.
    if (static_cast<std::int32_t>(account->BattlePass.Type) >
        static_cast<std::int32_t>(Engine::BattlePassType::Normal))
    {
        CollectClaimable(BattlePassMissionProvider::kPassMissionTaskIdPrefixKey,
                         account->AllPassMissions().size(), claimableTaskIdSet);
    }
    return !claimableTaskIdSet.empty();
}

bool BattlePassMissionPageUI::TryCheckClaimableWeeklyMissionRewards(std::string& weeklyMissionTaskId)
{
    // The id is filled in even when the result is false, so a caller must go by the result and not
    // by the text.
    weeklyMissionTaskId =
        BattlePassConfig::Value(BattlePassWeeklyPointsIndicator::kWeeklyMissionTaskIdKey, kLogTag);
    return HasClaimableAndNotNotified(weeklyMissionTaskId);
}

bool BattlePassMissionPageUI::HasClaimableTaskIds()
{
    std::set<std::string> missions;
    std::string weekly;
    const bool anyMission = TryCheckClaimableMissionRewards(missions);
    return TryCheckClaimableWeeklyMissionRewards(weekly) || anyMission;
}

Platform::Task<void> BattlePassMissionPageUI::Initialize()
{
    // The page may be destroyed during the awaited frame; the reference is looked up again
    // afterwards, and this is not touched after the await.
    const Platform::Ref<BattlePassMissionPageUI> self(this);
    // The list sets up its scroll view when it wakes, after the page.
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    BattlePassMissionPageUI* page = self.Get();
    if (page == nullptr)
    {
        co_return;
    }
    if (BattlePassMissionListUI* list = page->_scroll.Get())
    {
        Platform::Task<void> load = list->LoadSlotUITemplate();
        co_await load;
    }
}

void BattlePassMissionPageUI::SetUtcClock(std::function<Clock::time_point()> utcNow)
{
    // Kept so that Refresh can hand the same clock to rows created later.
    _utcNow = utcNow;
    _timeCountingSource.SetUtcClock(utcNow);
    if (BattlePassWeeklyPointsIndicator* weekly = _weeklyPointsIndicator.Get())
    {
        weekly->Countdown().SetUtcClock(utcNow);
    }
    if (BattlePassStockIndicator* stock = _stockIndicator.Get())
    {
        stock->Countdown().SetUtcClock(utcNow);
    }
    if (BattlePassMissionListUI* list = _scroll.Get())
    {
        for (Core::UI::ISlotUI* slot : list->SlotComponents())
        {
            if (auto* row = dynamic_cast<BattlePassMissionSlotUI*>(slot))
            {
                row->SetUtcClock(utcNow);
            }
        }
    }
}

void BattlePassMissionPageUI::Refresh()
{
    BattlePassMissionListUI* list = _scroll.Get();
    // A hidden page counts nothing down: it is drawn when it is shown.
    if (list == nullptr || !list->IsScrollListReady() || !Active())
    {
        return;
    }
    const BattlePassMissionProvider provider;
    // The rows are rebuilt from the account on each refresh instead of being updated in place.
    list->ClearData(false);
    list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(provider.SlotData.begin(),
                                                                      provider.SlotData.end()));
    // Rows the list made for the new records count with the page's clock too.
    SetUtcClock(_utcNow);
    if (BattlePassStockIndicator* stock = _stockIndicator.Get())
    {
        stock->ShowStockPoints();
    }
    if (BattlePassWeeklyPointsIndicator* weekly = _weeklyPointsIndicator.Get())
    {
        weekly->ShowWeeklyPoints();
    }
    if (Platform::Text* header = _txtTimeHeader.Get())
    {
        header->SetText(Engine::Data::LocalizationKeyExtension::Get(
            Engine::Data::LocalizationKey::BATTLE_PASS_UI_MISSION_REMAINING_TIME_HEADER));
    }
    // The callback holds a reference that is checked at each tick, so a text destroyed in the
    // meantime is skipped.
    const Platform::Ref<Platform::Text> remainingText = _txtRemainingRefreshTime;
    // Both deadlines are DayEnd, read from the account at each call, so after a sync the backoff
    // sees the new day's end. Restart cancels the previous run, so repeated refreshes leave one
    // countdown ticking.
    _timeCountingSource.Restart({DayEnd, DayEnd,
                                 [remainingText](Tools::TimeUtils::TimeSpan remaining)
                                 {
                                     if (Platform::Text* text = remainingText.Get())
                                     {
                                         text->SetText(Tools::TimeUtils::TimeToStringDHMHideZero(remaining));
                                     }
                                 }});
}

void BattlePassMissionPageUI::SetAlarm()
{
    std::set<std::string> missions;
    std::string weekly;
    // Both checks come before the inserts below, because they leave out notified tasks. A reward
    // claimable now lights the dot on this call; on the next call it counts as notified and no
    // longer lights it.
    const bool anyMission = TryCheckClaimableMissionRewards(missions);
    const bool weeklyClaimable = TryCheckClaimableWeeklyMissionRewards(weekly);
    NotifiedTaskIdSet().insert(missions.begin(), missions.end());
    // The id is set whether or not it is claimable; inserting it too early would keep the reward
    // from being announced once it is.
    if (weeklyClaimable)
    {
        NotifiedTaskIdSet().insert(weekly);
    }
    if (Platform::GameObject* alarm = _layerMissionAlarm.Get())
    {
        // The missions dot covers the weekly reward too, while the second dot shows that reward
        // alone.
        alarm->SetActive(anyMission || weeklyClaimable);
    }
    if (Platform::GameObject* alarm = _layerWeeklyRewardAlarm.Get())
    {
        alarm->SetActive(weeklyClaimable);
    }
}

void BattlePassMissionPageUI::OnDisable()
{
    BattlePassPageUI::OnDisable();
    // Stops the ticking of a hidden page. A sync already in flight still ends, but no longer
    // refreshes the window; the next Refresh of the shown page starts a new countdown.
    _timeCountingSource.Cancel();
}

void BattlePassMissionPageUI::OnDestroy()
{
    BattlePassPageUI::OnDestroy();
    // Harmless after OnDisable has already cancelled, since Cancel does nothing without a source.
    _timeCountingSource.Cancel();
}

} // namespace Vantrel::UI::Lobby::BattlePass
