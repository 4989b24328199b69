/*
 * Carries commands for pushing blocks from the server to every peer. An event raised by a block
 * reaches a wrapper, the wrapper invokes its RPC, and the body run by that RPC finds the block by
 * its start cell and calls it. Phase changes and deaths go the same way, but address all the
 * registered blocks at once. Between commands, TickStep advances the blocks locally without any
 * messages.
 */
#include "levelobjects/blocks/PushingBlockManager.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::LevelObjects
{

// The copy starts with an empty registry and its own RPC members bound to itself. It is not on the
// event bus until its StartListening runs.
PushingBlockManager::PushingBlockManager(const PushingBlockManager& other)
    : Cloneable(other), Platform::EventListener<PushingBlockEvent>()
{
}

// Covers a manager destroyed while still listening, which would otherwise leave the bus with a
// dangling listener.
PushingBlockManager::~PushingBlockManager()
{
    Platform::EventBus::Unregister<PushingBlockEvent>(*this);
}

void PushingBlockManager::StartListening()
{
    Platform::EventBus::Register<PushingBlockEvent>(*this);
}

void PushingBlockManager::StopListening()
{
    Platform::EventBus::Unregister<PushingBlockEvent>(*this);
}

void PushingBlockManager::Initialize()
{
    Invoke(RPC_OnInitialize, &PushingBlockManager::OnInitialize);
}

void PushingBlockManager::EnableCollision()
{
    Invoke(RPC_OnEnableCollision, &PushingBlockManager::OnEnableCollision);
}

void PushingBlockManager::MoveLeft(Cell grid)
{
    Invoke(RPC_OnMoveLeft, &PushingBlockManager::OnMoveLeft, grid);
}

void PushingBlockManager::MoveRight(Cell grid)
{
    Invoke(RPC_OnMoveRight, &PushingBlockManager::OnMoveRight, grid);
}

void PushingBlockManager::Fall(Cell grid)
{
    Invoke(RPC_OnFall, &PushingBlockManager::OnFall, grid);
}

void PushingBlockManager::OnInitialize()
{
    _pushingBlocks.ForEach([](PushingBlock& block) { block.Initialize(); });
}

void PushingBlockManager::OnEnableCollision()
{
    _pushingBlocks.ForEach([](PushingBlock& block) { block.EnableCollision(); });
}

void PushingBlockManager::OnMoveLeft(Cell grid)
{
    // A cell without a block on this peer is ignored, here and in the other two commands.
    if (PushingBlock* block = _pushingBlocks.Find(grid))
    {
        block->MoveLeft();
    }
}

void PushingBlockManager::OnMoveRight(Cell grid)
{
    if (PushingBlock* block = _pushingBlocks.Find(grid))
    {
        block->MoveRight();
    }
}

void PushingBlockManager::OnFall(Cell grid)
{
    if (PushingBlock* block = _pushingBlocks.Find(grid))
    {
        block->Fall();
    }
}

void PushingBlockManager::OnEvent(const PushingBlockEvent& event)
{
    // Clients stop here and act on the RPC instead.
    if (!IsServerPeer())
    {
        return;
    }
    switch (event.EventType)
    {
    case PushingBlockEvent::E::MoveLeft:
        MoveLeft(event.Grid);
        break;
    case PushingBlockEvent::E::MoveRight:
        MoveRight(event.Grid);
        break;
    case PushingBlockEvent::E::Fall:
        Fall(event.Grid);
        break;
    }
}

void PushingBlockManager::OnPhaseEntered(GamePhase phase)
{
    // A level without these blocks has nothing to tell the peers.
    if (_pushingBlocks.Count() == 0)
    {
        return;
    }
    if (phase == GamePhase::Running)
    {
        EnableCollision();
    }
    else if (phase == GamePhase::RoundResult)
    {
        Initialize();
    }
}

void PushingBlockManager::OnAllDead()
{
    if (_pushingBlocks.Count() == 0)
    {
        return;
    }
    // The order matters: Initialize disables the blocks, so enabling them first would leave them
    // at rest.
    Initialize();
    EnableCollision();
}

void PushingBlockManager::TickStep()
{
    _pushingBlocks.ForEach([](PushingBlock& block) { block.UpdatePushingBlock(); });
}

} // namespace Vantrel::Engine::LevelObjects
