/*
 * Drives the life cycle of a window page and keeps the record of task ids already announced. Awake
 * starts Initialize and a following Refresh without blocking, and the enable and disable hooks
 * don't wait for either. The checks here only read the record; adding ids is left to the derived
 * pages.
 */
#include "ui/rewards/BattlePassPageUI.h"

#include "data/tables/BattlePassData.h"
#include "data/tables/BattlePassSeasonRange.h"
#include "data/tables/DataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <algorithm>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

std::set<std::string>& BattlePassPageUI::NotifiedTaskIdSet()
{
    static std::set<std::string> notified;
    return notified;
}

bool BattlePassPageUI::HasClaimableAndNotNotified(const std::string& taskId)
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr && accounts->UserData().HasClaimable(taskId) &&
           NotifiedTaskIdSet().count(taskId) == 0;
}

// The caller's set is emptied first, so no old ids remain even when a missing account makes this
// return false.
bool BattlePassPageUI::TryCheckClaimableRewards(std::set<std::string>& claimableTaskIdSet)
{
    claimableTaskIdSet.clear();
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return false;
    }
    const auto rows = Engine::Data::DataManager::Instance().GetBattlePassDataWithSeasonId(
        accounts->UserData().BattlePass.SeasonId);
    for (const Engine::Data::BattlePassData& row : rows)
    {
        if (HasClaimableAndNotNotified(row.TaskId))
        {
            claimableTaskIdSet.insert(row.TaskId);
        }
    }
    return !claimableTaskIdSet.empty();
}

bool BattlePassPageUI::Active() const
{
    return gameObject().ActiveInHierarchy();
}

void BattlePassPageUI::Awake()
{
    InitializeThenRefresh().Forget();
}

// The page may be destroyed while Initialize is pending, so it is looked up again through the Ref.
Platform::Task<void> BattlePassPageUI::InitializeThenRefresh()
{
    const Platform::Ref<BattlePassPageUI> self(this);
    Platform::Task<void> initialize = Initialize();
    co_await initialize;
    if (BattlePassPageUI* page = self.Get())
    {
        page->Refresh();
    }
}

// Initialize may still be pending here, so a page's Refresh must cope with unfinished preparation.
void BattlePassPageUI::OnEnable()
{
    Refresh();
    SetAlarm();
}

void BattlePassPageUI::OnDisable()
{
    SetAlarm();
}

// Empties the record for all pages, so ids that are still claimable can be announced again.
void BattlePassPageUI::OnDestroy()
{
    NotifiedTaskIdSet().clear();
}

} // namespace Vantrel::UI::Lobby::BattlePass
