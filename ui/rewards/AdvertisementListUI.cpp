/*
 * Builds the rows of rewarded-ad tasks from the account and keeps them current. UpdateScrollList
 * derives both the rows and _expiration, and Update compares that time with the clock. Once a
 * resynchronisation is due, ReSync fetches the account, rebuilds the rows and reports the outcome
 * to the backoff, which sets when the next attempt may start. _resyncing keeps these runs from
 * overlapping.
 */
#include "ui/rewards/AdvertisementListUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/services/IRewardedAds.h"
#include "platform/ui/ScrollRect.h"

#include <exception>

namespace Vantrel::UI::Lobby
{

namespace
{

const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

bool AdsEnabled()
{
    // A missing ads service counts as switched off.
    const Platform::Services::IRewardedAds* ads = Platform::Services::IRewardedAds::Instance();
    return ads != nullptr && ads->IsEnabled();
}

} // namespace

bool AdvertisementListUI::HasClaimableAd()
{
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        return false;
    }
    const auto& table = Engine::Data::DataManager::Instance().AdvertisementData();
    for (const Engine::RewardedAd& ad : account->RewardedAds)
    {
        const auto* row = table.Find(ad.TaskId);
        // The table can lack the task or hold an empty entry for it, so both levels are checked.
        // Whether ads are switched on plays no part in this answer.
        if (row != nullptr && *row != nullptr && !account->HasClaimed(ad.TaskId))
        {
            return true;
        }
    }
    return false;
}

Engine::DateTime AdvertisementListUI::Now() const
{
    return std::chrono::time_point_cast<Engine::DateTimeTicks>(_utcNow());
}

void AdvertisementListUI::UpdateScrollList()
{
    _advertisementSlots.clear();
    Core::UI::VTScrollListUIBase* list = _scrollListUI.Get();
    if (list != nullptr)
    {
        list->ClearData(true);
        if (Platform::ScrollRect* scroll = list->ScrollRect())
        {
            scroll->SetVerticalNormalizedPosition(1.0f);
        }
    }

    const Engine::DateTime now = Now();
    // Fallback for an account without tasks. At 14:30 it yields 01:00 of the same day, which has
    // already passed, so only the backoff holds the next resynchronisation back; at 00:20 it lies
    // 40 minutes ahead.
    _expiration = std::chrono::floor<std::chrono::days>(now) + std::chrono::hours(1);
    const Engine::UserData* account = Account();
    if (account != nullptr && !account->RewardedAds.empty())
    {
        _expiration = account->RewardedAds.front().Expiration;
        const auto& table = Engine::Data::DataManager::Instance().AdvertisementData();
        const bool enabled = AdsEnabled();
        bool offered = false;
        for (const Engine::RewardedAd& ad : account->RewardedAds)
        {
            const auto* row = table.Find(ad.TaskId);
            if (row == nullptr || *row == nullptr)
            {
                continue;
            }
            bool available = false;
            if (!offered && !account->HasClaimed(ad.TaskId))
            {
                // Set even when ads are switched off, so the offer never moves on to a later row.
                // With A claimed and B and C open, B alone can be available. Tasks missing from
                // the table were skipped above and do not use up the offer.
                offered = true;
                available = enabled;
            }
            _advertisementSlots.push_back(std::make_shared<AdvertisementSlotData>(**row, available));
        }
    }
    // Checked only now, so that the slots and the expiration are up to date even without a list to
    // show them.
    if (list == nullptr)
    {
        return;
    }
    if (!list->IsScrollListReady())
    {
        // Builds the rows at once; a template that does not load is logged and leaves the list empty.
        Platform::Task<void> load = list->LoadSlotUITemplate();
        load.Forget();
    }
    // AddData takes base-class pointers, so the vector is converted; the records themselves stay
    // shared with _advertisementSlots.
    std::vector<std::shared_ptr<Core::UI::ISlotUIData>> rows(_advertisementSlots.begin(),
                                                             _advertisementSlots.end());
    list->AddData(rows);
}

void AdvertisementListUI::Update()
{
    // During a run _expiration still holds the old, passed time, so without the flag each frame
    // would ask for another run.
    if (!_resyncing && Now() >= _backoff.NextResync(_expiration))
    {
        ReSyncUserData();
    }
}

void AdvertisementListUI::ReSyncUserData()
{
    if (_resyncing)
    {
        return;
    }
    Platform::Task<void> resync = ReSync();
    resync.Forget();
}

Platform::Task<void> AdvertisementListUI::ReSync()
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        // Leaves before _resyncing is set, so a missing client does not block later attempts.
        co_return;
    }
    _resyncing = true;
    const Platform::Ref<AdvertisementListUI> self(this);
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
    // The list may have been destroyed during the wait, so from here on members are reached
    // through the Ref and not through this.
    AdvertisementListUI* list = self.Get();
    if (list == nullptr)
    {
        co_return;
    }
    list->_resyncing = false;
    // Has to precede AfterResync, which judges the expiration this rebuild has just set. It also
    // runs after a failed sync, using the account data at hand.
    list->UpdateScrollList();
    list->_backoff.AfterResync(succeeded, list->_expiration, list->Now());
}

} // namespace Vantrel::UI::Lobby
