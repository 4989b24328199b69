#pragma once

#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/registry/IGroupEventReceiver.h"
#include "levelobjects/registry/IGroupReceivers.h"
#include "levelobjects/switch/GroupInteractionEvent.h"
#include "levelobjects/switch/IGroupEventSender.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/Rpc.h"

#include <map>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// Keeps the switches, pressure plates and path-blocker lines of every peer in step by group id. A group's
// signal is no networked state: the server's senders announce each change (GroupInteractionEvent), and the
// manager passes it to every peer, where every receiver of the group changes alike. It lets the receivers
// check themselves once per tick, enables them when the race runs, and resets them at a round's result and
// (reset and enabled again) when the only runner of a time-attack or goal match died. Unlike most managers
// its listeners act on every peer.
class GroupInteractionManager final : public Platform::Cloneable<GroupInteractionManager, LevelObjectManager>,
                                      public IGroupReceivers,
                                      public Platform::EventListener<GroupInteractionEvent>
{
public:
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitializeReceivers{
        this, "RPC_OnInitializeReceivers", &GroupInteractionManager::OnInitializeReceivers};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnEnableReceivers{
        this, "RPC_OnEnableReceivers", &GroupInteractionManager::OnEnableReceivers};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, int, bool> RPC_OnTriggerGroup{
        this, "RPC_OnTriggerGroup", &GroupInteractionManager::OnTriggerGroup};

    GroupInteractionManager() = default;
    GroupInteractionManager(const GroupInteractionManager& other);
    ~GroupInteractionManager() override;

    // Appended to the group's list (the list made when missing); the same object may be added twice.
    void AddReceiver(int groupId, IGroupEventReceiver& receiver) override;
    void AddSender(int groupId, IGroupEventSender& sender);
    // Take the object's first entry out of every group's list.
    void RemoveReceiver(IGroupEventReceiver& receiver) override;
    void RemoveSender(IGroupEventSender& sender);
    void Clear();

    // The receivers of the group in registration order (empty for an unknown group).
    std::vector<IGroupEventReceiver*> Receivers(int groupId) const;
    std::size_t SenderCount(int groupId) const;

    // The wrappers: the procedure on the state authority (the body then runs once on every peer), the body
    // alone elsewhere.
    void InitializeReceivers();
    void EnableReceivers();
    void TriggerGroup(int id, bool isOn);

    // The bodies.
    void OnInitializeReceivers();
    void OnEnableReceivers();
    // Every receiver of the group changes; an unknown group does nothing.
    void OnTriggerGroup(int id, bool isOn);

    void OnEvent(const GamePhaseChangedEvent& event) override;
    void OnEvent(const PlatformObjectEvent& event) override;
    void OnEvent(const GroupInteractionEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void TickStep() override;

private:
    template <class Visit> void ForEachReceiver(Visit&& visit) const
    {
        // By index: a receiver that goes away during the walk takes itself out of the lists.
        for (const auto& [id, list] : _receiversByID)
        {
            for (std::size_t i = 0; i < list.size(); ++i)
            {
                visit(*list[i]);
            }
        }
    }

    std::map<int, std::vector<IGroupEventReceiver*>> _receiversByID;
    std::map<int, std::vector<IGroupEventSender*>> _sendersByID;
    GamePhase _enteredPhase = GamePhase::None;
};

} // namespace Vantrel::Engine::LevelObjects
