/*
 * Passes the steps of the touch-drop blocks from the server to every peer. TickStep lets the
 * blocks raise their events, OnEvent turns each into a remote call with the block's index, and the
 * body finds that block on the receiving peer and runs the step. The index is all that identifies
 * a block between peers, so they must add and remove their blocks in the same order.
 */
#include "levelobjects/blocks/TouchDropBlockManager.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::LevelObjects
{

// The clone's registry starts empty, and its RPC members are built around the clone itself.
TouchDropBlockManager::TouchDropBlockManager(const TouchDropBlockManager& other)
    : Cloneable(other), Platform::EventListener<TouchDropBlockEvent>()
{
}

TouchDropBlockManager::~TouchDropBlockManager()
{
    // Covers a manager destroyed while it is still listening, which the bus must not go on
    // calling.
    Platform::EventBus::Unregister<TouchDropBlockEvent>(*this);
}

void TouchDropBlockManager::AddTouchDropBlock(TouchDropBlock& block)
{
    block.SetIndex(_touchDropBlocks.Register(block));
}

void TouchDropBlockManager::Remove(TouchDropBlock& block)
{
    const int index = _touchDropBlocks.IndexOf(block);
    if (index < 0)
    {
        return;
    }
    _touchDropBlocks.Remove(index);
    // With blocks 0, 1 and 2, removing 1 turns 2 into 1. The block has to learn its new index
    // because its events carry it.
    _touchDropBlocks.ForEach([](TouchDropBlock& each, int i) { each.SetIndex(i); });
}

void TouchDropBlockManager::StartListening()
{
    Platform::EventBus::Register<TouchDropBlockEvent>(*this);
}

void TouchDropBlockManager::StopListening()
{
    Platform::EventBus::Unregister<TouchDropBlockEvent>(*this);
}

void TouchDropBlockManager::Initialize()
{
    Invoke(RPC_OnInitialize, &TouchDropBlockManager::OnInitialize);
}

void TouchDropBlockManager::IdleAll()
{
    Invoke(RPC_OnIdleAll, &TouchDropBlockManager::OnIdleAll);
}

void TouchDropBlockManager::StartDrop(int index)
{
    Invoke(RPC_OnStartDrop, &TouchDropBlockManager::OnStartDrop, index);
}

void TouchDropBlockManager::Drop(int index)
{
    Invoke(RPC_OnDrop, &TouchDropBlockManager::OnDrop, index);
}

void TouchDropBlockManager::Respawn(int index)
{
    Invoke(RPC_OnRespawn, &TouchDropBlockManager::OnRespawn, index);
}

void TouchDropBlockManager::OnInitialize()
{
    _touchDropBlocks.ForEach([](TouchDropBlock& block, int) { block.Reset(); });
}

void TouchDropBlockManager::OnIdleAll()
{
    _touchDropBlocks.ForEach([](TouchDropBlock& block, int) { block.Idle(); });
}

void TouchDropBlockManager::OnStartDrop(int index)
{
    if (TouchDropBlock* block = _touchDropBlocks.Find(index))
    {
        block->StartDrop();
    }
}

void TouchDropBlockManager::OnDrop(int index)
{
    if (TouchDropBlock* block = _touchDropBlocks.Find(index))
    {
        block->Drop();
    }
}

void TouchDropBlockManager::OnRespawn(int index)
{
    if (TouchDropBlock* block = _touchDropBlocks.Find(index))
    {
        block->Respawn();
    }
}

void TouchDropBlockManager::OnEvent(const TouchDropBlockEvent& event)
{
    // Away from the state authority Invoke runs the body alone, so without this check such a peer
    // would play the step by itself.
    if (!IsServerPeer())
    {
        return;
    }
    switch (event.EventType)
    {
    case TouchDropBlockEvent::E::StartDrop:
        StartDrop(event.Index);
        break;
    case TouchDropBlockEvent::E::Drop:
        Drop(event.Index);
        break;
    case TouchDropBlockEvent::E::Respawn:
        Respawn(event.Index);
        break;
    }
}

void TouchDropBlockManager::OnPhaseEntered(GamePhase phase)
{
    // A level without these blocks has nothing to tell the peers.
    if (_touchDropBlocks.Count() == 0)
    {
        return;
    }
    // Initialize leaves the blocks in Wait, where touches set nothing off until the Running phase
    // makes them idle.
    if (phase == GamePhase::Countdown || phase == GamePhase::RoundResult)
    {
        Initialize();
    }
    else if (phase == GamePhase::Running)
    {
        IdleAll();
    }
}

void TouchDropBlockManager::OnAllDead()
{
    if (_touchDropBlocks.Count() == 0)
    {
        return;
    }
    // The order matters: the reset ends in Wait, so idling the blocks first would leave them
    // unable to drop.
    Initialize();
    IdleAll();
}

void TouchDropBlockManager::TickStep()
{
    _touchDropBlocks.ForEach([](TouchDropBlock& block, int) { block.UpdateBlock(); });
}

} // namespace Vantrel::Engine::LevelObjects
