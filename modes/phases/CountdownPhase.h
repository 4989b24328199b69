#pragma once

#include "modes/phases/GamePhaseStateMachine.h"

namespace Vantrel::Engine
{

// Before every round: freezes the runners, shows the previous round's winner from the second round on, then
// starts the countdown barrier (CountdownSyncEvent) and the mode's count-down rules; its end shows the
// direction guide.
class CountdownPhase final : public GamePhaseStateMachine
{
public:
    Engine::GamePhase GamePhase() const override { return Engine::GamePhase::Countdown; }
    Platform::Task<void> Enter(Platform::Net::NetworkRunner& runner) override;
    void Process() override {}
    Platform::Task<void> Exit() override;

    // Seconds the round-result banner stays before the countdown, from the second round on.
    float UIExitTime() const { return _uiExitTime; }

    static constexpr int CountdownSound = 10001;

private:
    Platform::Task<void> StartEnter();
    Platform::Task<void> ShowUI();
    // The on-screen controls of this peer's own player: shown while it has lives, hidden otherwise.
    void ShowOwnControls() const;

    float _uiExitTime = 2.0f;
};

} // namespace Vantrel::Engine
