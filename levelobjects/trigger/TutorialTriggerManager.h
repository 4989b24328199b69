#pragma once

#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/trigger/ITriggerEventReceiver.h"
#include "levelobjects/trigger/TutorialTrigger.h"
#include "levelobjects/trigger/TutorialTriggerEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/Rpc.h"

#include <map>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// The match's tutorial triggers. An announced trigger id (TutorialTriggerEvent of this session) is relayed
// to every peer through RPC_OnTrigger in the same way as the trigger areas' ids; no receiver is ever
// registered with it, so the relay reaches nobody: the tutorial's waiting command listens to the event
// itself. Every peer switches its triggers on when the race runs and off at a round's or the match's result.
class TutorialTriggerManager final : public Platform::Cloneable<TutorialTriggerManager, LevelObjectManager>,
                                     public Platform::EventListener<TutorialTriggerEvent>
{
public:
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, int> RPC_OnTrigger{
        this, "RPC_OnTrigger", &TutorialTriggerManager::OnTrigger};

    TutorialTriggerManager() = default;
    TutorialTriggerManager(const TutorialTriggerManager& other)
        : Cloneable(other), Platform::EventListener<TutorialTriggerEvent>()
    {
    }
    ~TutorialTriggerManager() override;

    void AddTutorialTrigger(TutorialTrigger& trigger);
    void RemoveTutorialTrigger(TutorialTrigger& trigger);
    void ClearTutorialTrigger() { _tutorialTriggers.clear(); }
    std::size_t TutorialTriggerCount() const { return _tutorialTriggers.size(); }

    void ClearReceiver() { _receiversByID.clear(); }

    // The wrapper: the procedure on the state authority, the body alone elsewhere.
    void Trigger(int triggerID);
    // The body: every receiver of the id, in registration order.
    void OnTrigger(int triggerID);

    using LevelObjectManager::OnEvent;
    void OnEvent(const TutorialTriggerEvent& event) override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    std::map<int, std::vector<ITriggerEventReceiver*>> _receiversByID;
    std::vector<Platform::Ref<TutorialTrigger>> _tutorialTriggers;
};

} // namespace Vantrel::Engine::LevelObjects
