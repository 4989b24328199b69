#pragma once

#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/trigger/ITriggerEventReceiver.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/Rpc.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// What the trigger managers share: the areas of the match (TArea, switched by SetTriggerEnabled), the
// receivers by trigger id, and the relay of an announced id (TEvent of this session, carrying TriggerID) to
// every peer through RPC_OnTrigger, whose body calls OnTrigger on each receiver of the id in registration
// order, once on every peer. Every peer switches its areas on when the race runs and off at a round's or the
// match's result. TDerived names the areas' and receivers' operations for its kind.
template <class TDerived, class TArea, class TEvent>
class TriggerRelayManager : public Platform::Cloneable<TDerived, LevelObjectManager>,
                            public Platform::EventListener<TEvent>
{
public:
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, int> RPC_OnTrigger{
        this, "RPC_OnTrigger", &TriggerRelayManager::OnTrigger};

    ~TriggerRelayManager() override { Platform::EventBus::Unregister<TEvent>(*this); }

    void ClearReceiver() { _receiversByID.clear(); }

    // The wrapper: the procedure on the state authority, the body alone elsewhere.
    void Trigger(int triggerID) { this->Invoke(RPC_OnTrigger, &TriggerRelayManager::OnTrigger, triggerID); }

    // The body: every receiver of the id, in registration order.
    void OnTrigger(int triggerID)
    {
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

    using LevelObjectManager::OnEvent;

    void OnEvent(const TEvent& event) override
    {
        // Peers that share a process hear each other's areas: each manager relays its own session's.
        if (event.Source == nullptr || event.Source == this->Runner())
        {
            Trigger(event.TriggerID);
        }
    }

    void OnEvent(const GamePhaseChangedEvent& event) override
    {
        LevelObjectManager::OnEvent(event);
        if (event.Source != nullptr && event.Source != this->Runner())
        {
            return;
        }
        const bool running = event.Phase == GamePhase::Running;
        if (!running && event.Phase != GamePhase::RoundResult && event.Phase != GamePhase::GameResult)
        {
            return;
        }
        for (const Platform::Ref<TArea>& area : _areas)
        {
            if (TArea* live = area.Get())
            {
                live->SetTriggerEnabled(running);
            }
        }
    }

protected:
    TriggerRelayManager() = default;
    // A copy takes the fields but listens on its own once spawned.
    TriggerRelayManager(const TriggerRelayManager& other)
        : Platform::Cloneable<TDerived, LevelObjectManager>(other), Platform::EventListener<TEvent>()
    {
    }

    void StartListening() override { Platform::EventBus::Register<TEvent>(*this); }
    void StopListening() override { Platform::EventBus::Unregister<TEvent>(*this); }

    void AddArea(TArea& area) { _areas.emplace_back(area); }
    void RemoveArea(TArea& area)
    {
        std::erase_if(_areas, [&](const Platform::Ref<TArea>& each) { return each.Get() == &area; });
    }
    void ClearAreas() { _areas.clear(); }
    std::size_t AreaCount() const { return _areas.size(); }

    // Receivers are not owned; one that goes away must be removed first.
    void AddReceiver(int triggerID, ITriggerEventReceiver& receiver)
    {
        _receiversByID[triggerID].push_back(&receiver);
    }
    void RemoveReceiver(int triggerID, ITriggerEventReceiver& receiver)
    {
        const auto found = _receiversByID.find(triggerID);
        if (found != _receiversByID.end())
        {
            std::erase(found->second, &receiver);
        }
    }
    void RemoveReceiver(ITriggerEventReceiver& receiver)
    {
        for (auto& entry : _receiversByID)
        {
            std::erase(entry.second, &receiver);
        }
    }
    std::size_t ReceiverCount(int triggerID) const
    {
        const auto found = _receiversByID.find(triggerID);
        return found == _receiversByID.end() ? 0 : found->second.size();
    }

private:
    std::map<int, std::vector<ITriggerEventReceiver*>> _receiversByID;
    std::vector<Platform::Ref<TArea>> _areas;
};

} // namespace Vantrel::Engine::LevelObjects
