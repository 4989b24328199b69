#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/toolkit/EventListener.h"
#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Completes when the match enters the target phase after Execute (a phase entered before does not count).
class AwaitPhaseCommand final : public TutorialCommand, public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    ~AwaitPhaseCommand() override;

    GamePhase TargetPhase() const { return _targetPhase; }
    void SetTargetPhase(GamePhase phase) { _targetPhase = phase; }

    void Execute() override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

private:
    GamePhase _targetPhase = GamePhase::None;
};

} // namespace Vantrel::Engine::Tutorial::InGame
