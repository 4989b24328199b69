/*
 * Searches the account-level table for a record whose task is in the observer's claimable set; a
 * null record counts as no match.
 */
#include "tutorial/conditions/AccountIncreaseCondition.h"

#include "data/tables/AccountLevelData.h"
#include "data/tables/DataManager.h"

namespace Vantrel::Engine::Tutorial
{

void AccountIncreaseCondition::CheckCondition(TaskClaimableObserver& observer)
{
    if (!Data::DataManager::HasInstance())
    {
        return;
    }
    const auto& table = Data::DataManager::Instance().AccountLevelData();
    if (table.Empty())
    {
        return;
    }
    bool claimable = false;
    for (const auto& [level, record] : table)
    {
        claimable = claimable || (record != nullptr && observer.ClaimableTaskIds().contains(record->TaskId));
    }
    // Also clears the flag, once no listed task is claimable any more.
    SetComplete(claimable);
}

} // namespace Vantrel::Engine::Tutorial
