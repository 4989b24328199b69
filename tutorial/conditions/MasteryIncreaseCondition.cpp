/*
 * Walks the two-level mastery table, heroes first and then each hero's levels, looking for a
 * record whose task is in the observer's claimable set.
 */
#include "tutorial/conditions/MasteryIncreaseCondition.h"

#include "data/tables/DataManager.h"
#include "data/tables/MasteryLevelData.h"

namespace Vantrel::Engine::Tutorial
{

void MasteryIncreaseCondition::CheckCondition(TaskClaimableObserver& observer)
{
    if (!Data::DataManager::HasInstance())
    {
        return;
    }
    const auto& table = Data::DataManager::Instance().MasteryLevelData();
    if (table.Count() == 0)
    {
        return;
    }
    bool claimable = false;
    for (const auto& [heroId, levels] : table)
    {
        // A hero without a level table adds nothing and does not stop the search.
        if (levels == nullptr)
        {
            continue;
        }
        for (const auto& [level, record] : *levels)
        {
            claimable =
                claimable || (record != nullptr && observer.ClaimableTaskIds().contains(record->TaskId));
        }
    }
    SetComplete(claimable);
}

} // namespace Vantrel::Engine::Tutorial
