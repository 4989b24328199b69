#pragma once

#include "modes/phases/GamePhaseStateMachine.h"

namespace Vantrel::Engine
{

// The winner's highlight: the mode rules pick the winner and slow the game down; the highlight (or, in the
// crown chaser, the rules at once) then asks for the game result.
class POTGPhase final : public GamePhaseStateMachine
{
public:
    Engine::GamePhase GamePhase() const override { return Engine::GamePhase::POTG; }
    Platform::Task<void> Enter(Platform::Net::NetworkRunner& runner) override;
    void Process() override {}
    Platform::Task<void> Exit() override;
};

} // namespace Vantrel::Engine
