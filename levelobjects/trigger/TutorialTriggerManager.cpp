/*
 * Relays tutorial trigger announcements to receivers and switches the triggers with the race
 * phase. An announced id passes from OnEvent through Trigger and RPC_OnTrigger to OnTrigger, which
 * looks up the receivers by id. StartListening has to run before trigger events arrive here.
 */
#include "levelobjects/trigger/TutorialTriggerManager.h"

#include "platform/toolkit/EventBus.h"

#include <algorithm>

namespace Vantrel::Engine::LevelObjects
{

TutorialTriggerManager::~TutorialTriggerManager()
{
    Platform::EventBus::Unregister<TutorialTriggerEvent>(*this);
}

void TutorialTriggerManager::StartListening()
{
    Platform::EventBus::Register<TutorialTriggerEvent>(*this);
}

void TutorialTriggerManager::StopListening()
{
    Platform::EventBus::Unregister<TutorialTriggerEvent>(*this);
}

void TutorialTriggerManager::AddTutorialTrigger(TutorialTrigger& trigger)
{
    _tutorialTriggers.emplace_back(trigger);
}

void TutorialTriggerManager::RemoveTutorialTrigger(TutorialTrigger& trigger)
{
    // Matches by address, so every entry for this trigger goes and an unlisted one changes
    // nothing.
    std::erase_if(_tutorialTriggers,
                  [&](const Platform::Ref<TutorialTrigger>& area) { return area.Get() == &trigger; });
}

void TutorialTriggerManager::Trigger(int triggerID)
{
    Invoke(RPC_OnTrigger, &TutorialTriggerManager::OnTrigger, triggerID);
}

void TutorialTriggerManager::OnTrigger(int triggerID)
{
    // An id without receivers is normal and ends here.
    const auto found = _receiversByID.find(triggerID);
    if (found == _receiversByID.end())
    {
        return;
    }
    // A receiver may change the registrations while it reacts: walk a copy.
    const std::vector<ITriggerEventReceiver*> receivers = found->second;
    for (ITriggerEventReceiver* receiver : receivers)
    {
        receiver->OnTrigger();
    }
}

void TutorialTriggerManager::OnEvent(const TutorialTriggerEvent& event)
{
    // Peers that share a process hear each other's areas: each manager relays its own session's.
    if (event.Source == nullptr || event.Source == Runner())
    {
        Trigger(event.TriggerID);
    }
}

void TutorialTriggerManager::OnEvent(const GamePhaseChangedEvent& event)
{
    // The base handler sees every phase event, even those the source check below turns away.
    LevelObjectManager::OnEvent(event);
    if (event.Source != nullptr && event.Source != Runner())
    {
        return;
    }
    const bool running = event.Phase == GamePhase::Running;
    // Running enables and the two results disable; any other phase leaves the triggers as they
    // are.
    if (!running && event.Phase != GamePhase::RoundResult && event.Phase != GamePhase::GameResult)
    {
        return;
    }
    for (const Platform::Ref<TutorialTrigger>& area : _tutorialTriggers)
    {
        if (TutorialTrigger* live = area.Get())
        {
            live->SetTriggerEnabled(running);
        }
    }
}

} // namespace Vantrel::Engine::LevelObjects
