/*
 * Gives code that asks for a game phase manager fixed answers, since each setter and transition is
 * an empty override and a requested change leaves the phase and round as they were.
 */
#pragma once

#include "framework/core/IGamePhaseManager.h"
#include "match/core/modes/GamePhase.h"

namespace Vantrel::Bench
{

// A race that stays in its running phase.
class RunningPhase final : public Core::IGamePhaseManager
{
public:
    Engine::GamePhase CurrentPhase() const override { return Engine::GamePhase::Running; }
    int CurrentRound() const override { return 0; }
    void SetCurrentRound(int) override {}
    void ChangeState(Engine::GamePhase) override {}
    void ChangeState(Engine::GamePhase, float) override {}
    void ChangeState(Engine::GamePhase, const Platform::Net::TickTimer&) override {}
    void NextRound() override {}
    void ResetRounds() override {}
    // Round 0 counts as both the first and the last.
    bool IsFirstRound() const override { return true; }
    bool IsLastRound() const override { return true; }
};

} // namespace Vantrel::Bench
