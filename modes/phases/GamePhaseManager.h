#pragma once

#include "framework/core/IGamePhaseManager.h"
#include "match/core/modes/GamePhase.h"
#include "modes/phases/PhaseChangeStruct.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"

#include <cstdint>
#include <map>

namespace Vantrel::Engine
{

class GamePhaseStateMachine;

// The match's networked phase machine. Only the state authority requests changes; each change travels as
// one record (phase left, phase entered, tick timer), and every peer runs Exit of the old phase and Enter of
// the new one once that timer has expired. The new phase's Process runs every tick from the arrival of the
// record. The round number is a property of its own, so a round change never runs the phase change.
//
// A second request while an earlier one still waits replaces the record's target and timer; a generation
// number lets only the newest waiting step run Exit and Enter, once.
class GamePhaseManager final : public Platform::Cloneable<GamePhaseManager, Platform::Net::NetworkBehaviour>,
                               public Core::IGamePhaseManager
{
public:
    static constexpr const char* LogTag = "GamePhaseManager";

    Platform::Net::Networked<PhaseChangeStruct> PhaseChangeData{this, "PhaseChangeData",
                                                                &GamePhaseManager::OnPhaseChange};
    Platform::Net::Networked<std::int32_t> _currentRound{this, "CurrentRound"};

    GamePhaseManager() = default;
    GamePhaseManager(const GamePhaseManager& other) : Cloneable(other), IGamePhaseManager() {}

    // NextPhase once the record's timer has expired or is not running, else PrevPhase.
    GamePhase CurrentPhase() const override;
    int CurrentRound() const override;
    void SetCurrentRound(int round) override;
    void ChangeState(GamePhase phase) override;
    void ChangeState(GamePhase phase, float delayInSeconds) override;
    void ChangeState(GamePhase phase, const Platform::Net::TickTimer& phaseTimer) override;
    void NextRound() override;
    void ResetRounds() override;
    bool IsFirstRound() const override;
    bool IsLastRound() const override;

    // The manager's network object, to test a locator entry for validity.
    Platform::Net::NetworkObject* NetObject() const { return Object(); }
    // The phase object whose Process runs each tick (null before spawning).
    GamePhaseStateMachine* CurrentPhaseState() const { return _currentPhaseState; }
    GamePhaseStateMachine* PrevPhaseState() const;
    GamePhaseStateMachine* PhaseState(GamePhase phase) const;
    // Completed change steps (Exit and Enter run), counted on this peer.
    int ExecutedChanges() const { return _executedChanges; }

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void FixedUpdateNetwork() override;

private:
    bool IsLive() const;
    void AddPhases();
    void OnPhaseChange();
    Platform::Task<void> MoveToNextPhase(std::uint64_t generation);

    std::map<GamePhase, GamePhaseStateMachine*> _gamePhaseStates;
    GamePhaseStateMachine* _currentPhaseState = nullptr;
    std::uint64_t _generation = 0;
    int _executedChanges = 0;
};

} // namespace Vantrel::Engine
