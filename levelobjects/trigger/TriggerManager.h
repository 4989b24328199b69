#pragma once

#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/trigger/ITriggerEventReceiver.h"
#include "levelobjects/trigger/TriggerArea.h"
#include "levelobjects/trigger/TriggerEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/Rpc.h"

#include <map>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// The match's trigger areas and the receivers registered under their trigger ids. A fired id (TriggerEvent
// of this session) goes to every peer through RPC_OnTrigger, whose body calls OnTrigger on each receiver of
// the id in registration order, once on every peer. Every peer switches its areas on when the race runs and
// off at a round's or the match's result.
class TriggerManager final : public Platform::Cloneable<TriggerManager, LevelObjectManager>,
                             public Platform::EventListener<TriggerEvent>
{
public:
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, int> RPC_OnTrigger{
        this, "RPC_OnTrigger", &TriggerManager::OnTrigger};

    TriggerManager() = default;
    TriggerManager(const TriggerManager& other) : Cloneable(other), Platform::EventListener<TriggerEvent>() {}
    ~TriggerManager() override;

    void AddTriggerArea(TriggerArea& trigger);
    void RemoveTriggerArea(TriggerArea& trigger);
    void ClearTriggerArea() { _triggerAreas.clear(); }
    std::size_t TriggerAreaCount() const { return _triggerAreas.size(); }

    // Receivers are not owned; one that goes away must be removed first.
    void AddReceiver(int triggerID, ITriggerEventReceiver& receiver);
    void RemoveReceiver(int triggerID, ITriggerEventReceiver& receiver);
    void RemoveReceiver(ITriggerEventReceiver& receiver);
    void ClearReceiver() { _receiversByID.clear(); }
    std::size_t ReceiverCount(int triggerID) const;

    // The wrapper: the procedure on the state authority, the body alone elsewhere.
    void Trigger(int triggerID);
    // The body: every receiver of the id, in registration order.
    void OnTrigger(int triggerID);

    using LevelObjectManager::OnEvent;
    void OnEvent(const TriggerEvent& event) override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    std::map<int, std::vector<ITriggerEventReceiver*>> _receiversByID;
    std::vector<Platform::Ref<TriggerArea>> _triggerAreas;
};

} // namespace Vantrel::Engine::LevelObjects
