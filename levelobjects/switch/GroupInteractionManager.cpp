/*
 * Turns a sender's announcement into a change on every peer: a GroupInteractionEvent reaches
 * OnEvent, TriggerGroup invokes the RPC, and OnTriggerGroup walks the group's receivers. Phase
 * changes and the all-dead event take the same route through the initialize and enable procedures.
 * Receivers and senders are kept as plain pointers that the manager does not own, so an object has
 * to be removed before it is destroyed.
 */
#include "levelobjects/switch/GroupInteractionManager.h"

#include "platform/toolkit/EventBus.h"

#include <algorithm>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

// Only the first entry in each group's list goes: with A registered twice in group 3, the list [A,
// A, B] becomes [A, B]. An emptied list stays in the map, so _receiversByID.empty() still reports
// false afterwards.
template <class T> void RemoveFirst(std::map<int, std::vector<T*>>& lists, T& object)
{
    for (auto& [id, list] : lists)
    {
        const auto found = std::find(list.begin(), list.end(), &object);
        if (found != list.end())
        {
            list.erase(found);
        }
    }
}

} // namespace

// The lists and the entered phase are not copied: a clone starts with no receivers, and objects
// have to register with it themselves.
GroupInteractionManager::GroupInteractionManager(const GroupInteractionManager& other)
    : Cloneable(other), IGroupReceivers(), Platform::EventListener<GroupInteractionEvent>()
{
}

GroupInteractionManager::~GroupInteractionManager()
{
    Platform::EventBus::Unregister<GroupInteractionEvent>(*this);
}

void GroupInteractionManager::AddReceiver(int groupId, IGroupEventReceiver& receiver)
{
    _receiversByID[groupId].push_back(&receiver);
}

void GroupInteractionManager::AddSender(int groupId, IGroupEventSender& sender)
{
    _sendersByID[groupId].push_back(&sender);
}

void GroupInteractionManager::RemoveReceiver(IGroupEventReceiver& receiver)
{
    RemoveFirst(_receiversByID, receiver);
}

void GroupInteractionManager::RemoveSender(IGroupEventSender& sender)
{
    RemoveFirst(_sendersByID, sender);
}

void GroupInteractionManager::Clear()
{
    _receiversByID.clear();
    _sendersByID.clear();
}

std::vector<IGroupEventReceiver*> GroupInteractionManager::Receivers(int groupId) const
{
    // A lookup must not create an empty group, as operator[] would, because the event handlers use
    // empty() to tell whether the level has receivers.
    const auto found = _receiversByID.find(groupId);
    return found == _receiversByID.end() ? std::vector<IGroupEventReceiver*>{} : found->second;
}

std::size_t GroupInteractionManager::SenderCount(int groupId) const
{
    const auto found = _sendersByID.find(groupId);
    return found == _sendersByID.end() ? 0 : found->second.size();
}

void GroupInteractionManager::StartListening()
{
    // Forgetting the last phase lets the first phase event after a new start count, even when it
    // names the same phase as before.
    _enteredPhase = GamePhase::None;
    Platform::EventBus::Register<GroupInteractionEvent>(*this);
}

void GroupInteractionManager::StopListening()
{
    Platform::EventBus::Unregister<GroupInteractionEvent>(*this);
}

void GroupInteractionManager::InitializeReceivers()
{
    Invoke(RPC_OnInitializeReceivers, &GroupInteractionManager::OnInitializeReceivers);
}

void GroupInteractionManager::EnableReceivers()
{
    Invoke(RPC_OnEnableReceivers, &GroupInteractionManager::OnEnableReceivers);
}

void GroupInteractionManager::TriggerGroup(int id, bool isOn)
{
    Invoke(RPC_OnTriggerGroup, &GroupInteractionManager::OnTriggerGroup, id, isOn);
}

void GroupInteractionManager::OnInitializeReceivers()
{
    ForEachReceiver([](IGroupEventReceiver& receiver) { receiver.InitializeReceiver(); });
}

void GroupInteractionManager::OnEnableReceivers()
{
    ForEachReceiver([](IGroupEventReceiver& receiver) { receiver.EnableReceiver(); });
}

void GroupInteractionManager::OnTriggerGroup(int id, bool isOn)
{
    const auto found = _receiversByID.find(id);
    if (found == _receiversByID.end())
    {
        return;
    }
    const std::vector<IGroupEventReceiver*>& receivers = found->second;
    for (std::size_t i = 0; i < receivers.size(); ++i)
    {
        receivers[i]->ChangeGroupEvent(isOn);
    }
}

void GroupInteractionManager::OnEvent(const GamePhaseChangedEvent& event)
{
    if (!LevelObjectManager::IsListening() || (event.Source != nullptr && event.Source != Runner()) ||
        event.Phase == _enteredPhase)
    {
        return;
    }
    // Noted before the empty check, so a repeated event for this phase stays ignored even if
    // receivers have registered in between.
    _enteredPhase = event.Phase;
    // A level without switches, plates or blockers has nothing to tell the peers.
    if (_receiversByID.empty())
    {
        return;
    }
    if (event.Phase == GamePhase::Running)
    {
        EnableReceivers();
    }
    else if (event.Phase == GamePhase::RoundResult)
    {
        InitializeReceivers();
    }
}

void GroupInteractionManager::OnEvent(const PlatformObjectEvent& event)
{
    if (LevelObjectManager::IsListening() && event.EventType == PlatformObjectEvent::E::AllDead &&
        !_receiversByID.empty())
    {
        // The order matters: InitializeReceiver turns a pressure plate's enabled flag off, so
        // enabling first would leave the plates disabled.
        InitializeReceivers();
        EnableReceivers();
    }
}

void GroupInteractionManager::OnEvent(const GroupInteractionEvent& event)
{
    // Peers that share a process hear each other's senders: each takes its own.
    if (!LevelObjectManager::IsListening() || (event.Source != nullptr && event.Source != Runner()))
    {
        return;
    }
    TriggerGroup(event.GroupID, event.IsOn);
}

void GroupInteractionManager::TickStep()
{
    ForEachReceiver([](IGroupEventReceiver& receiver) { receiver.UpdateReceiver(); });
}

} // namespace Vantrel::Engine::LevelObjects
