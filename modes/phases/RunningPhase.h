#pragma once

#include "data/tables/ModeType.h"
#include "modes/phases/GamePhaseStateMachine.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The race: gives the runners control on entry, decides on every tick whether the round is over and which
// phase follows, takes control away on exit and, on the server, stores the round's mission records.
class RunningPhase final : public GamePhaseStateMachine
{
public:
    Engine::GamePhase GamePhase() const override { return Engine::GamePhase::Running; }
    Platform::Task<void> Enter(Platform::Net::NetworkRunner& runner) override;
    void Process() override;
    Platform::Task<void> Exit() override;

    bool IsRoundOver() const;
    // In a mode of lives, no active player has a life left for another round.
    static bool NobodyLeftToRace(Data::ModeType mode);
    bool IsTimeAttackTimeOut() const;
    bool StopProcessing() const { return _stopProcessing; }
    float TimeAttackTimeOut() const { return _timeAttackTimeOut; }
    // The in-game control tutorial runs (its single runner never ends the round alone).
    void SetInGameTutorialScenario(bool value) { _isInGameTutorialScenario = value; }

private:
    void RestartTimeAttack();
    void RoundOver();
    void SaveGamePlayData();

    std::int32_t _initialAgentCount = 0;
    bool _stopProcessing = false;
    float _timeAttackTimeOut = 300.0f;
    bool _isInGameTutorialScenario = false;
};

} // namespace Vantrel::Engine
