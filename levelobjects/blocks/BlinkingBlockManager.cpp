/*
 * Turns phase changes into block state: entering Running enables the registered blocks, either
 * result phase initializes them again, and each tick step updates them in between.
 */
#include "levelobjects/blocks/BlinkingBlockManager.h"

namespace Vantrel::Engine::LevelObjects
{

void BlinkingBlockManager::Remove(BlinkingBlock& block)
{
    const int index = _blinkingBlocks.IndexOf(block);
    if (index >= 0)
    {
        _blinkingBlocks.Remove(index);
    }
}

void BlinkingBlockManager::OnEvent(const GamePhaseChangedEvent& event)
{
    // The entered phase is remembered, so a repeated event for it does nothing. An event that
    // comes while not listening is not remembered.
    if (!IsListening() || event.Phase == _enteredPhase)
    {
        return;
    }
    _enteredPhase = event.Phase;
    if (event.Phase == GamePhase::Running)
    {
        _blinkingBlocks.ForEach([](BlinkingBlock& block, int) { block.EnableBlock(); });
    }
    else if (event.Phase == GamePhase::RoundResult || event.Phase == GamePhase::GameResult)
    {
        _blinkingBlocks.ForEach([](BlinkingBlock& block, int) { block.InitializeBlock(); });
    }
}

void BlinkingBlockManager::TickStep()
{
    _blinkingBlocks.ForEach([](BlinkingBlock& block, int) { block.UpdateBlock(); });
}

} // namespace Vantrel::Engine::LevelObjects
