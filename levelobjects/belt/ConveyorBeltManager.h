#pragma once

#include "levelobjects/managers/LevelObjectManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/Rpc.h"
#include "platform/net/RpcInfo.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine
{

class ConveyorBelt;

// The match's conveyor belts by registration index: starts them when the race runs, resets them at the
// round's end, and tells every peer who rides which belt (a leave carries the server's tick, from which the
// after-push runs on every peer). Each tick every peer's belts push the effects lying on them.
class ConveyorBeltManager final
    : public Platform::Cloneable<ConveyorBeltManager, LevelObjects::LevelObjectManager>
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &ConveyorBeltManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnMoveAll{
        this, "RPC_OnMoveAll", &ConveyorBeltManager::OnMoveAll};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, std::int32_t, PlayerRef> RPC_OnAddPlayer{
        this, "RPC_OnAddPlayer", &ConveyorBeltManager::OnAddPlayer};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, std::int32_t, PlayerRef>
        RPC_OnRemovePlayer{this, "RPC_OnRemovePlayer", &ConveyorBeltManager::OnRemovePlayer};

    ConveyorBeltManager() = default;
    ConveyorBeltManager(const ConveyorBeltManager& other) : Cloneable(other) {}

    // A belt already registered keeps its index.
    void Register(ConveyorBelt& belt);
    // The others are renumbered by their new places.
    void Remove(ConveyorBelt& belt);
    void Clear();
    std::size_t Count() const { return _conveyorBelts.size(); }
    ConveyorBelt* At(std::int32_t index) const;

    void Initialize();
    void MoveAll();
    // Out-of-range indexes are logged and ignored, on every peer.
    void AddPlayer(std::int32_t index, PlayerRef player);
    void RemovePlayer(std::int32_t index, PlayerRef player);

protected:
    void OnPhaseEntered(GamePhase phase) override;
    void OnAllDead() override;
    void OnPlayerDead(PlayerRef player) override;
    // Every peer: each belt pushes the effects lying on it.
    void TickStep() override;

private:
    void OnInitialize();
    void OnMoveAll();
    void OnAddPlayer(std::int32_t index, PlayerRef player);
    void OnRemovePlayer(std::int32_t index, PlayerRef player, const Platform::Net::RpcInfo& info);

    std::vector<Platform::Ref<ConveyorBelt>> _conveyorBelts;
};

} // namespace Vantrel::Engine
