#pragma once

#include "levelobjects/box/BoxObstacle.h"
#include "levelobjects/box/BoxObstacleEvent.h"
#include "levelobjects/managers/CellRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/Rpc.h"

namespace Vantrel::Engine::LevelObjects
{

// Keeps the box obstacles of every peer in step, by cell. On the server it enables them when the race runs,
// resets them when a round's result begins (and, reset and enabled again, when the only runner of a
// time-attack or goal match died), passes their hits, smashes and respawns to every peer and lets them check
// their respawn timers once per tick.
class BoxObstacleManager final : public Platform::Cloneable<BoxObstacleManager, LevelObjectManager>,
                                 public Platform::EventListener<BoxObstacleEvent>
{
public:
    using Cell = Platform::Vector2Int;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &BoxObstacleManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnEnableCollision{
        this, "RPC_OnEnableCollision", &BoxObstacleManager::OnEnableCollision};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, PlayerRef> RPC_OnHit{
        this, "RPC_OnHit", &BoxObstacleManager::OnHit};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell> RPC_OnDestruction{
        this, "RPC_OnDestruction", &BoxObstacleManager::OnDestruction};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell> RPC_OnRespawn{
        this, "RPC_OnRespawn", &BoxObstacleManager::OnRespawn};

    BoxObstacleManager() = default;
    BoxObstacleManager(const BoxObstacleManager& other);
    ~BoxObstacleManager() override;

    // Under the box's cell; refused with an error for a taken cell.
    bool Register(BoxObstacle& box);
    void Remove(Cell cell) { _boxes.Remove(cell); }
    void Clear() { _boxes.Clear(); }
    BoxObstacle* Find(Cell cell) const { return _boxes.Find(cell); }
    std::size_t Count() const { return _boxes.Count(); }

    // The wrappers: the procedure on the state authority (the body then runs once on every peer), the body
    // alone elsewhere.
    void Initialize();
    void EnableCollision();
    void Hit(Cell cell, PlayerRef player);
    void Destruction(Cell cell);
    void Respawn(Cell cell);

    // The bodies.
    void OnInitialize();
    void OnEnableCollision();
    void OnHit(Cell cell, PlayerRef player);
    void OnDestruction(Cell cell);
    void OnRespawn(Cell cell);

    using LevelObjectManager::OnEvent;
    void OnEvent(const BoxObstacleEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnPhaseEntered(GamePhase phase) override;
    void OnAllDead() override;
    void TickStep() override;

private:
    CellRegistry<BoxObstacle> _boxes{"BoxObstacleManager"};
};

} // namespace Vantrel::Engine::LevelObjects
