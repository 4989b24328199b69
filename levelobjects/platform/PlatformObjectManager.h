#pragma once

#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/registry/IPlatformObjects.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/Rpc.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine
{

class PlatformObject;

// The match's rail-borne platforms by registration index, and who rides each: the server decides, every peer
// applies the change through the calls below (each runs once on every peer, the server included).
class PlatformObjectManager final
    : public Platform::Cloneable<PlatformObjectManager, LevelObjects::LevelObjectManager>,
      public LevelObjects::IPlatformObjects
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &PlatformObjectManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, std::int32_t, PlayerRef> RPC_OnAddPlayer{
        this, "RPC_OnAddPlayer", &PlatformObjectManager::OnAddPlayer};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, std::int32_t, PlayerRef>
        RPC_OnRemovePlayer{this, "RPC_OnRemovePlayer", &PlatformObjectManager::OnRemovePlayer};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, PlayerRef> RPC_OnClearDeadPlayer{
        this, "RPC_OnClearDeadPlayer", &PlatformObjectManager::OnClearDeadPlayer};

    PlatformObjectManager() = default;
    PlatformObjectManager(const PlatformObjectManager& other)
        : Cloneable(other), LevelObjects::IPlatformObjects()
    {
    }

    // A platform already registered keeps its index.
    void Register(LevelObjects::IRidablePlatform& platform) override;
    void Register(PlatformObject& platform);
    // The others are renumbered by their new places.
    void Remove(PlatformObject& platform);
    void Clear();
    std::size_t Count() const { return _platformObjects.size(); }
    PlatformObject* At(std::int32_t index) const;

    void Initialize();
    // Out-of-range indexes are logged and ignored, on every peer.
    void AddPlayer(std::int32_t index, PlayerRef player);
    void RemovePlayer(std::int32_t index, PlayerRef player);
    void ClearDeadPlayer(PlayerRef player);

protected:
    void OnPhaseEntered(GamePhase phase) override;
    void OnAllDead() override;
    void OnPlayerDead(PlayerRef player) override;

private:
    void OnInitialize();
    void OnAddPlayer(std::int32_t index, PlayerRef player);
    void OnRemovePlayer(std::int32_t index, PlayerRef player);
    void OnClearDeadPlayer(PlayerRef player);

    std::vector<Platform::Ref<PlatformObject>> _platformObjects;
};

} // namespace Vantrel::Engine
