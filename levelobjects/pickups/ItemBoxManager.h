#pragma once

#include "levelobjects/managers/CellRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/pickups/ItemBoxBase.h"
#include "levelobjects/pickups/ItemBoxEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/Rpc.h"

namespace Vantrel::Engine::LevelObjects
{

// Keeps the pick-ups (item boxes and orbs) of every peer in step, by cell. On the server it passes the
// pick-ups' hits and respawns to every peer, resets them all when a round's result begins, and lets them
// check their respawn timers once per tick.
class ItemBoxManager final : public Platform::Cloneable<ItemBoxManager, LevelObjectManager>,
                             public Platform::EventListener<ItemBoxEvent>
{
public:
    using Cell = Platform::Vector2Int;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &ItemBoxManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, PlayerRef> RPC_OnHit{
        this, "RPC_OnHit", &ItemBoxManager::OnHit};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell> RPC_OnRespawn{
        this, "RPC_OnRespawn", &ItemBoxManager::OnRespawn};

    ItemBoxManager() = default;
    ItemBoxManager(const ItemBoxManager& other);
    ~ItemBoxManager() override;

    // Under the pick-up's cell; refused with an error for a taken cell.
    bool Register(ItemBoxBase& itemBox);
    void Remove(Cell cell) { _itemBoxes.Remove(cell); }
    void Clear() { _itemBoxes.Clear(); }
    ItemBoxBase* Find(Cell cell) const { return _itemBoxes.Find(cell); }
    std::size_t Count() const { return _itemBoxes.Count(); }

    // The wrappers: the procedure on the state authority, nothing elsewhere (clients never start changes).
    void Initialize();
    void Hit(Cell cell, PlayerRef player);
    void Respawn(Cell cell);

    // The bodies, run once on every peer.
    void OnInitialize();
    void OnHit(Cell cell, PlayerRef player);
    void OnRespawn(Cell cell);

    using LevelObjectManager::OnEvent;
    void OnEvent(const ItemBoxEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnPhaseEntered(GamePhase phase) override;
    void TickStep() override;

private:
    CellRegistry<ItemBoxBase> _itemBoxes{"ItemBoxManager"};
};

} // namespace Vantrel::Engine::LevelObjects
