/*
 * Passes each account sync on as a bare re-check and keeps nothing of the event, listening from
 * construction until Dispose or destruction.
 */
#include "tutorial/observers/UserDataSyncObserver.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::Tutorial
{

UserDataSyncObserver::UserDataSyncObserver()
{
    Platform::EventBus::Register<UserDataSyncEvent>(*this);
}

UserDataSyncObserver::~UserDataSyncObserver()
{
    Platform::EventBus::Unregister<UserDataSyncEvent>(*this);
}

void UserDataSyncObserver::Dispose()
{
    Platform::EventBus::Unregister<UserDataSyncEvent>(*this);
    // Also forgets the conditions, which the unregistering alone would not do.
    TutorialConditionObserver::Dispose();
}

void UserDataSyncObserver::OnEvent(const UserDataSyncEvent&)
{
    Notify();
}

} // namespace Vantrel::Engine::Tutorial
