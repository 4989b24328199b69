/*
 * Ties the account's battle-pass state to the widgets of the track page. Refresh() rebuilds the
 * list from a provider made on the spot, updates the showcase and the activate button, then
 * replaces the season countdown; it does none of this until the list reports that it is ready.
 * OnOpen() raises the flag that lets one refresh scroll the list. The countdown is a coroutine
 * that holds a Ref and a token instead of the page itself, and StopCountdown() cancels that token
 * on each refresh, on disable and on destroy.
 */
#include "ui/rewards/BattlePassTrackPageUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/tools/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/DateTime.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/async/Waits.h"
#include "ui/rewards/BattlePassProductPopupUI.h"
#include "ui/rewards/BattlePassTrackProvider.h"
#include "ui/rewards/BattlePassUI.h"

#include <exception>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// The ids found go into a local set that is dropped on return, whereas SetAlarm() adds them to
// NotifiedTaskIdSet().
bool BattlePassTrackPageUI::HasClaimableTaskIds()
{
    std::set<std::string> claimable;
    return TryCheckClaimableRewards(claimable);
}

void BattlePassTrackPageUI::Awake()
{
    if (Platform::Button* button = _btnActivate.Get())
    {
        _activateListener = button->OnClick().AddListener([this] { OnClickActivate(); });
    }
    if (Platform::Button* button = _btnExtraTrackTip.Get())
    {
        _tipListener = button->OnClick().AddListener(
            [this]
            {
                if (BattlePassExtraTrackTip* tip = _extraTrackTip.Get())
                {
                    tip->gameObject().SetActive(true);
                }
            });
    }
    // Tells OnDestroy() that Awake() ran and the listener ids hold real registrations; without it
    // they may still be default values.
    _listening = true;
    BattlePassPageUI::Awake();
}

void BattlePassTrackPageUI::OnDisable()
{
    BattlePassPageUI::OnDisable();
    // Nothing restarts the countdown when the page is enabled again; that takes another Refresh().
    StopCountdown();
}

void BattlePassTrackPageUI::OnDestroy()
{
    BattlePassPageUI::OnDestroy();
    if (_listening)
    {
        if (Platform::Button* button = _btnActivate.Get())
        {
            button->OnClick().RemoveListener(_activateListener);
        }
        if (Platform::Button* button = _btnExtraTrackTip.Get())
        {
            button->OnClick().RemoveListener(_tipListener);
        }
    }
    _listening = false;
    StopCountdown();
}

Platform::Task<void> BattlePassTrackPageUI::Initialize()
{
    // The page wakes before the list below it: the list has its scroll view and content once a frame has
    // passed, and its rows are made under that content.
    const Platform::Ref<BattlePassTrackPageUI> self(this);
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    // The page may have been destroyed during the awaited frame, so it is looked up again through
    // the Ref, and members are reached through this pointer instead of the implicit this.
    BattlePassTrackPageUI* page = self.Get();
    if (page == nullptr)
    {
        co_return;
    }
    if (BattlePassTrackScrollListUI* scroll = page->_scroll.Get())
    {
        Platform::Task<void> loading = scroll->LoadSlotUITemplate();
        co_await loading;
    }
}

void BattlePassTrackPageUI::Refresh()
{
    BattlePassTrackScrollListUI* scroll = _scroll.Get();
    // Leaving here also skips the button and the countdown, and keeps _isFirstAlignment set, so
    // the first refresh that finds the list ready still does the scroll.
    if (scroll == nullptr || !scroll->IsScrollListReady())
    {
        return;
    }
    const BattlePassTrackProvider provider;
    scroll->ClearData(false);
    // AddData() appends, hence the clear before it. The new vector holds the same records as base
    // pointers, and shared ownership lets them outlive the local provider.
    scroll->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(provider.StepData().begin(),
                                                                        provider.StepData().end()));
    if (_isFirstAlignment)
    {
        scroll->MoveToCurrentSlot();
        _isFirstAlignment = false;
    }
    if (BattlePassAdvertiseReward* showcase = _advertiseReward.Get())
    {
        showcase->ShowAdvertiseReward();
    }
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // With no account manager this is false, so the activate button stays visible and usable.
    const bool topTier =
        accounts != nullptr && accounts->UserData().BattlePass.Type == Engine::BattlePassType::VVIP;
    if (Platform::Button* button = _btnActivate.Get())
    {
        button->SetInteractable(!topTier);
        button->gameObject().SetActive(!topTier);
    }
    // Cancelling the old source first keeps earlier loops from running on beside the new one after
    // repeated refreshes.
    StopCountdown();
    _timeCountingSource = std::make_unique<Platform::CancellationTokenSource>();
    // The countdown ends every failure itself; the task is kept for whoever watches it.
    _countdown = CountSeasonTime(Platform::Ref<BattlePassTrackPageUI>(this), _timeCountingSource->Token());
}

void BattlePassTrackPageUI::OnClose()
{
    if (BattlePassAdvertiseReward* showcase = _advertiseReward.Get())
    {
        showcase->HideAdvertiseReward();
    }
}

// Cancels before releasing the source, because the coroutine holds only a token. With no source it
// does nothing, so OnDisable() followed by OnDestroy() is fine.
void BattlePassTrackPageUI::StopCountdown()
{
    if (_timeCountingSource)
    {
        _timeCountingSource->Cancel();
        _timeCountingSource.reset();
    }
}

// Static, with both parameters by value, so the coroutine frame owns its Ref and token and never
// relies on the page outliving a wait.
Platform::Task<void> BattlePassTrackPageUI::CountSeasonTime(Platform::Ref<BattlePassTrackPageUI> self,
                                                            Platform::CancellationToken token)
{
    try
    {
        if (BattlePassTrackPageUI* page = self.Get())
        {
            if (Platform::Text* header = page->_txtTimeHeader.Get())
            {
                header->SetText(Engine::Data::LocalizationKeyExtension::Get(
                    Engine::Data::LocalizationKey::BATTLE_PASS_UI_SEASON_REMAINING_TIME_HEADER));
            }
        }
        while (true)
        {
            // Page, account manager and token are checked anew on every pass, since each can
            // change during the delay. This exit skips the sync below; only an elapsed season
            // reaches it.
            BattlePassTrackPageUI* page = self.Get();
            const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
            if (page == nullptr || accounts == nullptr || token.IsCancellationRequested())
            {
                co_return;
            }
            // The clock reading is converted to the ticks of the season's end date, so the
            // subtraction gives a DateTimeTicks span.
            const Engine::DateTime now = std::chrono::time_point_cast<Engine::DateTimeTicks>(page->_utcNow());
            const Engine::DateTimeTicks remaining = accounts->UserData().BattlePass.SeasonEndDate - now;
            // Zero counts as over: with 1 second left the text is drawn once more, with exactly 0
            // the loop ends and the sync follows.
            if (remaining <= Engine::DateTimeTicks::zero())
            {
                break;
            }
            if (Platform::Text* text = page->_txtRemainingSeasonTime.Get())
            {
                text->SetText(Tools::TimeUtils::TimeToStringDHMHideZero(
                    std::chrono::duration_cast<Tools::TimeUtils::TimeSpan>(remaining)));
            }
            Platform::Task<void> wait = Platform::Delay(TIMER_UPDATE_INTERVAL, token);
            co_await wait;
        }
        Engine::IFrontendServiceClient* client = Engine::IFrontendServiceClient::Instance();
        if (client == nullptr)
        {
            co_return;
        }
        Platform::Task<std::shared_ptr<Engine::UserData>> sync = client->Sync();
        co_await sync;
        // The page can disappear during the sync as well; in that case no window refresh is
        // requested.
        if (self.Get() != nullptr && Core::UIManager::HasInstance())
        {
            Core::UIManager::Instance().RefreshUI<BattlePassUI>();
        }
    }
    catch (const std::exception&)
    {
        // A cancelled countdown or a failed sync ends it; the page stays as it was.
    }
}

void BattlePassTrackPageUI::SetAlarm()
{
    std::set<std::string> claimable;
    // The result is taken before the ids are marked as notified, so the marking cannot affect this
    // alarm. The ids are marked even if the page has no alarm layer.
    const bool found = TryCheckClaimableRewards(claimable);
    NotifiedTaskIdSet().insert(claimable.begin(), claimable.end());
    if (Platform::GameObject* alarm = _layerAlarm.Get())
    {
        alarm->SetActive(found);
    }
}

void BattlePassTrackPageUI::OnOpen()
{
    // Must be set before Refresh(), which reads it and clears it after scrolling.
    _isFirstAlignment = true;
    Refresh();
}

void BattlePassTrackPageUI::OnClickActivate()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().OpenUI<BattlePassProductPopupUI>();
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
