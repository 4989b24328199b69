#pragma once

#include "levelobjects/blocks/BlinkingBlock.h"
#include "levelobjects/managers/IndexRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine::LevelObjects
{

// Runs the blinking blocks on every peer: they start when this peer's race runs and are put back on, solid
// and still when a round's or the match's result begins. It sends nothing: every peer times its own blocks.
class BlinkingBlockManager final : public Platform::Cloneable<BlinkingBlockManager, LevelObjectManager>
{
public:
    BlinkingBlockManager() = default;
    BlinkingBlockManager(const BlinkingBlockManager& other) : Cloneable(other) {}

    void AddBlinkingBlock(BlinkingBlock& block) { _blinkingBlocks.Register(block); }
    void Remove(BlinkingBlock& block);
    void Clear() { _blinkingBlocks.Clear(); }
    int Count() const { return _blinkingBlocks.Count(); }

    // Every peer takes its phase entries itself (once per entry).
    using LevelObjectManager::OnEvent;
    void OnEvent(const GamePhaseChangedEvent& event) override;

protected:
    void TickStep() override;

private:
    IndexRegistry<BlinkingBlock> _blinkingBlocks{"BlinkingBlockManager"};
    GamePhase _enteredPhase = GamePhase::None;
};

} // namespace Vantrel::Engine::LevelObjects
