/*
 * Searches the welcome-attendance table for a day whose task is in the observer's claimable set.
 * Without the data store or with an empty table the flag keeps its last value; a null record
 * counts as no match.
 */
#include "tutorial/conditions/AttendanceClaimableCondition.h"

#include "data/tables/DataManager.h"
#include "data/tables/WelcomeAttendanceData.h"

namespace Vantrel::Engine::Tutorial
{

void AttendanceClaimableCondition::CheckCondition(TaskClaimableObserver& observer)
{
    if (!Data::DataManager::HasInstance())
    {
        return;
    }
    const auto& table = Data::DataManager::Instance().WelcomeAttendanceData();
    if (table.Empty())
    {
        return;
    }
    bool claimable = false;
    for (const auto& [day, record] : table)
    {
        claimable = claimable || (record != nullptr && observer.ClaimableTaskIds().contains(record->TaskId));
    }
    SetComplete(claimable);
}

} // namespace Vantrel::Engine::Tutorial
