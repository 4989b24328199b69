#pragma once

#include "modes/phases/GamePhaseStateMachine.h"

namespace Vantrel::Engine
{

// A short camera pause before a countdown: the runners stand still and the server starts the countdown 2 s
// later. Nothing in the match flow enters it.
class ReadyCameraPhase final : public GamePhaseStateMachine
{
public:
    Engine::GamePhase GamePhase() const override { return Engine::GamePhase::ReadyCamera; }
    Platform::Task<void> Enter(Platform::Net::NetworkRunner& runner) override;
    void Process() override {}
    Platform::Task<void> Exit() override;
};

} // namespace Vantrel::Engine
