/*
 * Declares each network action in two halves: a public method that sends, and a private On method
 * that does the work where the call arrives. The RPC members tie the halves together, each bound
 * to this manager and its handler. Cells and players travel as plain values, and each peer
 * resolves them against its own map.
 */
#pragma once

#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/oneway/OneWayPlatformEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/Rpc.h"
#include "platform/toolkit/EventListener.h"

#include <map>
#include <utility>

namespace Vantrel::Engine
{

class OneWayPlatform;

// The match's one-way platforms by start cell: the server hears who comes into or leaves a pass-through area
// and tells every peer to switch that runner's collision with the platform.
class OneWayPlatformManager final
    : public Platform::Cloneable<OneWayPlatformManager, LevelObjects::LevelObjectManager>,
      public Platform::EventListener<OneWayPlatformEvent>
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;
    using Cell = Platform::Vector2Int;

    // By its type this is sent by the state authority and received by all peers, the sender
    // included. The argument types listed in the RPCs below must match the parameters of their
    // handlers.
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &OneWayPlatformManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, PlayerRef> RPC_OnDisableCollider{
        this, "RPC_OnDisableCollider", &OneWayPlatformManager::OnDisableCollider};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, PlayerRef> RPC_OnEnableCollider{
        this, "RPC_OnEnableCollider", &OneWayPlatformManager::OnEnableCollider};

    OneWayPlatformManager() = default;
    // The registered platforms are not copied, so a copy starts with an empty map. The RPC members
    // are left out on purpose of the binding: their default initialisers run again and bind them
    // to the copy instead of the original.
    OneWayPlatformManager(const OneWayPlatformManager& other)
        : Cloneable(other), Platform::EventListener<OneWayPlatformEvent>()
    {
    }

    // One platform per cell: a second registration for a taken cell is refused with an error.
    void Register(const Cell& grid, OneWayPlatform& platform);
    void Remove(const Cell& grid);
    void Clear();
    OneWayPlatform* At(const Cell& grid) const;

    void Initialize();
    void DisableCollider(const Cell& grid, PlayerRef player);
    void EnableCollider(const Cell& grid, PlayerRef player);

    using LevelObjects::LevelObjectManager::OnEvent;
    void OnEvent(const OneWayPlatformEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnPhaseEntered(GamePhase phase) override;

private:
    using Key = std::pair<int, int>;
    // A pair brings the ordering that std::map needs: x decides first, then y, so (2, 5) comes
    // before (3, 1).
    static Key KeyOf(const Cell& cell) { return {cell.x, cell.y}; }

    void OnInitialize();
    void OnDisableCollider(Cell grid, PlayerRef player);
    void OnEnableCollider(Cell grid, PlayerRef player);

    // Refers to the platforms by cell; users check for null, since an entry can outlast its
    // platform.
    std::map<Key, Platform::Ref<OneWayPlatform>> _oneWayPlatforms;
};

} // namespace Vantrel::Engine
