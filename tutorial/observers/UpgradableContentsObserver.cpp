/*
 * Copies what upgrades depend on out of each synchronised account and then re-checks the
 * conditions, listening from construction until Dispose or destruction.
 */
#include "tutorial/observers/UpgradableContentsObserver.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::Tutorial
{

UpgradableContentsObserver::UpgradableContentsObserver()
{
    Platform::EventBus::Register<UserDataSyncEvent>(*this);
}

UpgradableContentsObserver::~UpgradableContentsObserver()
{
    Platform::EventBus::Unregister<UserDataSyncEvent>(*this);
}

void UpgradableContentsObserver::Dispose()
{
    Platform::EventBus::Unregister<UserDataSyncEvent>(*this);
    TutorialConditionObserver::Dispose();
}

void UpgradableContentsObserver::OnEvent(const UserDataSyncEvent& event)
{
    // An event without an account keeps the earlier values, and the conditions are re-checked
    // against those.
    if (event.NewSyncedOne != nullptr)
    {
        _heroes = event.NewSyncedOne->Heroes;
        _deckItems = event.NewSyncedOne->OwnedDeckItems;
        _heroMaterial = event.NewSyncedOne->HeroMaterial();
        _gold = event.NewSyncedOne->Gold();
    }
    Notify();
}

} // namespace Vantrel::Engine::Tutorial
