/*
 * Rebuilds both id sets from each account sync and then re-checks the conditions, listening from
 * construction until Dispose or destruction.
 */
#include "tutorial/observers/TaskClaimableObserver.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::Tutorial
{

TaskClaimableObserver::TaskClaimableObserver()
{
    Platform::EventBus::Register<UserDataSyncEvent>(*this);
}

TaskClaimableObserver::~TaskClaimableObserver()
{
    Platform::EventBus::Unregister<UserDataSyncEvent>(*this);
}

void TaskClaimableObserver::Dispose()
{
    Platform::EventBus::Unregister<UserDataSyncEvent>(*this);
    TutorialConditionObserver::Dispose();
}

void TaskClaimableObserver::OnEvent(const UserDataSyncEvent& event)
{
    // Emptied even when the event brings no account, so ids of an earlier sync never linger.
    _claimable.clear();
    _claimed.clear();
    if (event.NewSyncedOne != nullptr)
    {
        for (std::string& id : event.NewSyncedOne->AllClaimableTaskIds())
        {
            _claimable.insert(std::move(id));
        }
        for (std::string& id : event.NewSyncedOne->AllClaimedTaskIds())
        {
            _claimed.insert(std::move(id));
        }
    }
    // Comes after both sets are filled, since a condition may read either one during the re-check.
    Notify();
}

} // namespace Vantrel::Engine::Tutorial
