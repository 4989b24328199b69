#pragma once

#include "levelobjects/blocks/PushingBlock.h"
#include "levelobjects/blocks/PushingBlockEvent.h"
#include "levelobjects/managers/CellRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/Rpc.h"

namespace Vantrel::Engine::LevelObjects
{

// Keeps the pushing blocks of every peer in step, by the cell of their level record (which a block keeps
// however far it moved). On the server it enables them when the race runs, puts them back at their start
// when a round's result begins (and back and enabled again when the only runner of a time-attack or goal
// match died), and passes their moves and falls to every peer. Every peer plays the moves once per tick.
class PushingBlockManager final : public Platform::Cloneable<PushingBlockManager, LevelObjectManager>,
                                  public Platform::EventListener<PushingBlockEvent>
{
public:
    using Cell = Platform::Vector2Int;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &PushingBlockManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnEnableCollision{
        this, "RPC_OnEnableCollision", &PushingBlockManager::OnEnableCollision};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell> RPC_OnMoveLeft{
        this, "RPC_OnMoveLeft", &PushingBlockManager::OnMoveLeft};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell> RPC_OnMoveRight{
        this, "RPC_OnMoveRight", &PushingBlockManager::OnMoveRight};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell> RPC_OnFall{
        this, "RPC_OnFall", &PushingBlockManager::OnFall};

    PushingBlockManager() = default;
    PushingBlockManager(const PushingBlockManager& other);
    ~PushingBlockManager() override;

    // Under the level record's cell; refused with an error for a taken cell.
    bool Register(Cell grid, PushingBlock& block) { return _pushingBlocks.Register(block, grid); }
    void Remove(Cell grid) { _pushingBlocks.Remove(grid); }
    void Clear() { _pushingBlocks.Clear(); }
    PushingBlock* Find(Cell grid) const { return _pushingBlocks.Find(grid); }
    std::size_t Count() const { return _pushingBlocks.Count(); }

    // The wrappers: the procedure on the state authority (the body then runs once on every peer), the body
    // alone elsewhere.
    void Initialize();
    void EnableCollision();
    void MoveLeft(Cell grid);
    void MoveRight(Cell grid);
    void Fall(Cell grid);

    // The bodies.
    void OnInitialize();
    void OnEnableCollision();
    void OnMoveLeft(Cell grid);
    void OnMoveRight(Cell grid);
    void OnFall(Cell grid);

    using LevelObjectManager::OnEvent;
    void OnEvent(const PushingBlockEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnPhaseEntered(GamePhase phase) override;
    void OnAllDead() override;
    void TickStep() override;

private:
    CellRegistry<PushingBlock> _pushingBlocks{"PushingBlockManager"};
};

} // namespace Vantrel::Engine::LevelObjects
