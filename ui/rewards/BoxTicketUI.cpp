/*
 * Shows a ticket count that follows account syncs, and counts down to a refill frame by frame.
 * Start reads the configured refill count before it registers for sync events, because OnEvent
 * compares against it. Update either writes the time left or, once that is up, starts ReSync,
 * which reports the outcome to the backoff that Update asks before the next attempt. The refill
 * time on the local account, _resyncing and the backoff together keep Update from starting a sync
 * on every frame.
 */
#include "ui/rewards/BoxTicketUI.h"

#include "backend/account/UserDataManager.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/TimeUtils.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/IGameLauncher.h"
#include "platform/toolkit/EventBus.h"
#include "ui/AnnouncementUI.h"
#include "ui/shop/ShopTabJump.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

namespace Vantrel::UI::Rewards
{

namespace
{

Engine::UserDataManager* Accounts()
{
    return dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
}

std::int32_t ConfiguredRefillCount()
{
    const std::string* value =
        Engine::Data::DataManager::Instance().GameConfigData().Find("box_ticket_refill_count");
    std::int32_t count = 0;
    if (value != nullptr)
    {
        // Leading digits are enough here: "5x" gives 5. Text without a number leaves 0, and as no
        // count of 0 or more is below that, Update then does nothing.
        std::from_chars(value->data(), value->data() + value->size(), count);
    }
    return count;
}

} // namespace

void BoxTicketUI::Awake()
{
    if (Platform::Button* button = _boxTicketBtn.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClickBoxTicket(); });
        _wired = true;
    }
}

void BoxTicketUI::Start()
{
    if (Platform::Text* refill = _refillTimeTxt.Get())
    {
        refill->SetText("");
    }
    if (Platform::Text* title = _titleTxt.Get())
    {
        title->SetText(Engine::Data::LocalizationManager::Instance().Get("lobby_box_ticket"));
    }
    _boxTicketRefillCount = ConfiguredRefillCount();
    Refresh();
    if (!IsListening())
    {
        Platform::EventBus::Register<Engine::UserDataSyncEvent>(*this);
    }
}

void BoxTicketUI::OnDestroy()
{
    if (IsListening())
    {
        Platform::EventBus::Unregister<Engine::UserDataSyncEvent>(*this);
    }
    if (_wired)
    {
        if (Platform::Button* button = _boxTicketBtn.Get())
        {
            button->OnClick().RemoveListener(_clickListener);
        }
        _wired = false;
    }
}

void BoxTicketUI::Refresh()
{
    const Engine::UserDataManager* accounts = Accounts();
    if (Platform::Text* count = _ticketCountTxt.Get(); count != nullptr && accounts != nullptr)
    {
        count->SetText(std::to_string(accounts->UserData().BoxTicket()));
    }
}

void BoxTicketUI::Update()
{
    const Engine::UserDataManager* accounts = Accounts();
    // At the refill count or above nothing is due. The time text keeps its last value, and hiding
    // the timer object is left to OnEvent.
    if (accounts == nullptr || accounts->UserData().BoxTicket() >= _boxTicketRefillCount)
    {
        return;
    }
    const Clock::time_point now = _utcNow();
    // Compared in the account's ticks: a refill time the account does not hold (the earliest date) is out of
    // the clock's range.
    const Engine::DateTime refill = accounts->UserData().BoxTicketStockRefillTime;
    const Engine::DateTime nowTicks = std::chrono::time_point_cast<Engine::DateTimeTicks>(now);
    if (refill > nowTicks)
    {
        if (Platform::Text* text = _refillTimeTxt.Get())
        {
            // A far time (the latest date) is shown as a century, which the clock can hold.
            const Engine::DateTimeTicks left =
                std::min<Engine::DateTimeTicks>(refill - nowTicks, std::chrono::hours(24 * 365 * 100));
            text->SetText(Tools::TimeUtils::TimeToStringDHMHideZero(
                std::chrono::duration_cast<Tools::TimeUtils::TimeSpan>(left)));
        }
        return;
    }
    // _resyncing covers a sync still under way; the backoff covers the time after it, when the
    // synced refill may again lie in the past. A refill time equal to now counts as passed.
    if (!_resyncing && std::chrono::time_point_cast<Engine::DateTimeTicks>(now) >=
                           _backoff.NextResync(accounts->UserData().BoxTicketStockRefillTime))
    {
        ReSyncBoxTicket();
    }
}

void BoxTicketUI::ReSyncBoxTicket()
{
    // The next frames see the refill a day ahead and start no other resynchronisation; the synced account
    // brings the backend's time.
    if (Engine::UserDataManager* accounts = Accounts();
        accounts != nullptr && accounts->HeldUserData() != nullptr)
    {
        // At 10:00 this writes 10:00 tomorrow, which sends Update into its countdown branch. It
        // comes before ReSync, since a later write could overwrite the time that the sync brings.
        accounts->HeldUserData()->BoxTicketStockRefillTime =
            std::chrono::time_point_cast<Engine::DateTimeTicks>(_utcNow() + std::chrono::hours(24));
    }
    Platform::Task<void> sync = ReSync();
    sync.Forget();
}

Platform::Task<void> BoxTicketUI::ReSync()
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        co_return;
    }
    // Set after the client check, so the early return above leaves no flag standing.
    _resyncing = true;
    // The widget may be destroyed during the wait, so afterwards its members are reached through
    // this reference, once checked for null, and not through this.
    const Platform::Ref<BoxTicketUI> self(this);
    bool succeeded = false;
    try
    {
        Platform::Task<std::shared_ptr<Engine::UserData>> sync = client->Sync();
        co_await sync;
        succeeded = true;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(kLogTag, error.what());
    }
    BoxTicketUI* widget = self.Get();
    // Fetched after the wait, so the backoff is given the refill time the account holds now,
    // whether the sync worked or not.
    const Engine::UserDataManager* accounts = Accounts();
    if (widget == nullptr || accounts == nullptr)
    {
        co_return;
    }
    widget->_resyncing = false;
    widget->_backoff.AfterResync(succeeded, accounts->UserData().BoxTicketStockRefillTime,
                                 std::chrono::time_point_cast<Engine::DateTimeTicks>(widget->_utcNow()));
}

void BoxTicketUI::OnEvent(const Engine::UserDataSyncEvent& event)
{
    if (event.NewSyncedOne != nullptr)
    {
        if (Platform::GameObject* timer = _refillTimeObj.Get())
        {
            // With a refill count of 5, 4 tickets show the timer and 5 hide it. An event without
            // an account leaves it as it is.
            timer->SetActive(event.NewSyncedOne->BoxTicket() < _boxTicketRefillCount);
        }
    }
    Refresh();
}

void BoxTicketUI::OnClickBoxTicket()
{
    const Engine::IGameLauncher* launcher = Engine::IGameLauncher::Instance();
    // With no launcher the shop opens; a session state other than None brings the announcement
    // instead.
    if (launcher != nullptr && launcher->LobbySessionState() != Engine::LobbySessionState::None)
    {
        AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(
                                 Engine::Data::LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY))
            .Forget();
        return;
    }
    (void)ShopTabJump::Open(ShopTabType::BoxTicket, kLogTag);
}

} // namespace Vantrel::UI::Rewards
