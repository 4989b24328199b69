#pragma once

#include "modes/phases/GamePhaseStateMachine.h"

namespace Vantrel::Engine
{

// The None phase: entering it only announces it; nothing runs per tick and leaving it is immediate.
class NoOpPhase final : public GamePhaseStateMachine
{
public:
    Engine::GamePhase GamePhase() const override { return Engine::GamePhase::None; }
    void Process() override {}
    Platform::Task<void> Exit() override { co_return; }
};

} // namespace Vantrel::Engine
