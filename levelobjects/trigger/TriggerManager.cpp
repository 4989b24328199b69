/*
 * Relays the fired trigger ids of its session to the receivers registered under them, and switches
 * the areas with the game phase. A TriggerEvent from the bus enters through OnEvent, which hands
 * the id to Trigger; that invokes RPC_OnTrigger, whose body OnTrigger calls the receivers. Events
 * arrive only between StartListening and StopListening.
 */
#include "levelobjects/trigger/TriggerManager.h"

#include "platform/toolkit/EventBus.h"

#include <algorithm>

namespace Vantrel::Engine::LevelObjects
{

TriggerManager::~TriggerManager()
{
    // Leaves the bus even if StopListening was not called, so no event is delivered to a destroyed
    // listener.
    Platform::EventBus::Unregister<TriggerEvent>(*this);
}

void TriggerManager::StartListening()
{
    Platform::EventBus::Register<TriggerEvent>(*this);
}

void TriggerManager::StopListening()
{
    Platform::EventBus::Unregister<TriggerEvent>(*this);
}

void TriggerManager::AddTriggerArea(TriggerArea& trigger)
{
    _triggerAreas.emplace_back(trigger);
}

void TriggerManager::RemoveTriggerArea(TriggerArea& trigger)
{
    std::erase_if(_triggerAreas,
                  [&](const Platform::Ref<TriggerArea>& area) { return area.Get() == &trigger; });
}

void TriggerManager::AddReceiver(int triggerID, ITriggerEventReceiver& receiver)
{
    // The first receiver of an id creates its list. Duplicates are kept, so a receiver added twice
    // is called twice per firing, while one removal erases both entries.
    _receiversByID[triggerID].push_back(&receiver);
}

void TriggerManager::RemoveReceiver(int triggerID, ITriggerEventReceiver& receiver)
{
    const auto found = _receiversByID.find(triggerID);
    if (found != _receiversByID.end())
    {
        std::erase(found->second, &receiver);
    }
}

void TriggerManager::RemoveReceiver(ITriggerEventReceiver& receiver)
{
    for (auto& [id, receivers] : _receiversByID)
    {
        (void)id;
        std::erase(receivers, &receiver);
    }
}

std::size_t TriggerManager::ReceiverCount(int triggerID) const
{
    const auto found = _receiversByID.find(triggerID);
    return found == _receiversByID.end() ? 0 : found->second.size();
}

void TriggerManager::Trigger(int triggerID)
{
    Invoke(RPC_OnTrigger, &TriggerManager::OnTrigger, triggerID);
}

void TriggerManager::OnTrigger(int triggerID)
{
    const auto found = _receiversByID.find(triggerID);
    if (found == _receiversByID.end())
    {
        return;
    }
    // A receiver may change the registrations while it reacts: walk a copy.
    const std::vector<ITriggerEventReceiver*> receivers = found->second;
    // A receiver removed during this walk is still called from the copy, so it must stay alive
    // until the walk ends.
    for (ITriggerEventReceiver* receiver : receivers)
    {
        receiver->OnTrigger();
    }
}

void TriggerManager::OnEvent(const TriggerEvent& event)
{
    // Peers that share a process hear each other's areas: each manager relays its own session's.
    if (event.Source == nullptr || event.Source == Runner())
    {
        Trigger(event.TriggerID);
    }
}

void TriggerManager::OnEvent(const GamePhaseChangedEvent& event)
{
    // The base class gets every phase event, including those of other sessions that the next test
    // drops.
    LevelObjectManager::OnEvent(event);
    if (event.Source != nullptr && event.Source != Runner())
    {
        return;
    }
    const bool running = event.Phase == GamePhase::Running;
    // Phases other than these three leave the areas as they were.
    if (!running && event.Phase != GamePhase::RoundResult && event.Phase != GamePhase::GameResult)
    {
        return;
    }
    for (const Platform::Ref<TriggerArea>& area : _triggerAreas)
    {
        if (TriggerArea* live = area.Get())
        {
            live->SetTriggerEnabled(running);
        }
    }
}

} // namespace Vantrel::Engine::LevelObjects
