/*
 * Carries a sound block's event from the server to the matching block on every peer: OnEvent hands
 * the cell to PlaySound, whose remote call ends in OnPlaySound, where the block is looked up by
 * that cell. The peers therefore need their blocks registered under equal cells.
 */
#include "levelobjects/blocks/SoundBlockManager.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::LevelObjects
{

SoundBlockManager::SoundBlockManager(const SoundBlockManager& other)
    : Cloneable(other), Platform::EventListener<SoundBlockEvent>()
{
}

SoundBlockManager::~SoundBlockManager()
{
    Platform::EventBus::Unregister<SoundBlockEvent>(*this);
}

void SoundBlockManager::StartListening()
{
    Platform::EventBus::Register<SoundBlockEvent>(*this);
}

void SoundBlockManager::StopListening()
{
    Platform::EventBus::Unregister<SoundBlockEvent>(*this);
}

void SoundBlockManager::Initialize()
{
    Invoke(RPC_OnInitialize, &SoundBlockManager::OnInitialize);
}

void SoundBlockManager::PlaySound(Cell grid)
{
    Invoke(RPC_OnPlaySound, &SoundBlockManager::OnPlaySound, grid);
}

void SoundBlockManager::OnInitialize()
{
    _soundBlocks.ForEach([](SoundBlock& block) { block.Initialize(); });
}

void SoundBlockManager::OnPlaySound(Cell grid)
{
    // A cell without a block is ignored and not counted as a played note.
    if (SoundBlock* block = _soundBlocks.Find(grid))
    {
        ++_notesPlayed;
        block->PlaySound();
    }
}

void SoundBlockManager::OnEvent(const SoundBlockEvent& event)
{
    if (IsServerPeer())
    {
        PlaySound(event.Grid);
    }
}

void SoundBlockManager::OnPhaseEntered(GamePhase phase)
{
    // A level without these blocks has nothing to tell the peers.
    if (_soundBlocks.Count() == 0)
    {
        return;
    }
    if (phase == GamePhase::RoundResult)
    {
        // Clearing the touches lets a runner who is still listed sound the block afresh
        // afterwards.
        Initialize();
    }
}

} // namespace Vantrel::Engine::LevelObjects
