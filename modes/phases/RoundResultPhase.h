#pragma once

#include "modes/phases/GamePhaseStateMachine.h"

namespace Vantrel::Engine
{

// Between two rounds: counts the round, clears the runners, respawns one for every player with lives left,
// waits until they are back (at most SpawnTimeoutSeconds of real time) and lets the server start the next
// countdown 2 s later, also after a failing step.
class RoundResultPhase final : public GamePhaseStateMachine
{
public:
    static constexpr float SpawnTimeoutSeconds = 20.0f;
    static constexpr float NextCountdownDelay = 2.0f;

    Engine::GamePhase GamePhase() const override { return Engine::GamePhase::RoundResult; }
    Platform::Task<void> Enter(Platform::Net::NetworkRunner& runner) override;
    void Process() override {}
    Platform::Task<void> Exit() override { co_return; }

    // Runners asked for in the last result step.
    int RespawnsRequested() const { return _respawnsRequested; }

private:
    Platform::Task<void> ShowResult();

    int _respawnsRequested = 0;
};

} // namespace Vantrel::Engine
