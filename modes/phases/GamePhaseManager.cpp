/*
 * Decides which match phase is current and moves each peer from one to the next. ChangeState
 * writes a record of old phase, new phase and timer; its change callback OnPhaseChange selects the
 * new phase object and starts MoveToNextPhase, which waits for the timer and then awaits Exit and
 * Enter. CurrentPhase reads the same record, so it switches when the timer runs out, while
 * _currentPhaseState switches as soon as the change callback runs. Spawned must come first, since
 * it builds the phase objects and the first record.
 */
#include "modes/phases/GamePhaseManager.h"

#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "modes/GamePhaseEvent.h"
#include "modes/GamePhaseName.h"
#include "modes/phases/CountdownPhase.h"
#include "modes/phases/GameResultPhase.h"
#include "modes/phases/IntroductionPhase.h"
#include "modes/phases/LoadingPhase.h"
#include "modes/phases/NoOpPhase.h"
#include "modes/phases/POTGPhase.h"
#include "modes/phases/ReadyCameraPhase.h"
#include "modes/phases/RoundResultPhase.h"
#include "modes/phases/RunningPhase.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

#include <string>

namespace Vantrel::Engine
{

namespace
{

std::string PhaseText(GamePhase phase)
{
    return std::string(GamePhaseName(phase));
}

std::string TickText(const Platform::Net::NetworkRunner* runner)
{
    return std::to_string(runner != nullptr ? runner->Tick().Raw : 0);
}

} // namespace

bool GamePhaseManager::IsLive() const
{
    return Tools::NetworkExtensions::IsValidBehaviour(this) && HasState() &&
           !gameObject().IsDestroyRequested();
}

GamePhase GamePhaseManager::CurrentPhase() const
{
    if (!HasState() || Runner() == nullptr)
    {
        return GamePhase::None;
    }
    const PhaseChangeStruct data = PhaseChangeData.Get();
    // With a change from Introduction to Countdown due in 3 seconds, this gives Introduction until
    // the timer expires and Countdown from then on.
    return data.Timer.ExpiredOrNotRunning(*Runner()) ? data.NextPhase : data.PrevPhase;
}

int GamePhaseManager::CurrentRound() const
{
    return HasState() ? _currentRound.Get() : 0;
}

void GamePhaseManager::SetCurrentRound(int round)
{
    if (HasState() && HasStateAuthority())
    {
        _currentRound = round;
    }
}

void GamePhaseManager::ChangeState(GamePhase phase)
{
    if (Runner() == nullptr)
    {
        return;
    }
    // Zero ticks means no delay, yet the change still goes through the record and its callback
    // instead of running Exit and Enter here.
    ChangeState(phase, Platform::Net::TickTimer::CreateFromTicks(*Runner(), 0));
}

void GamePhaseManager::ChangeState(GamePhase phase, float delayInSeconds)
{
    if (Runner() == nullptr)
    {
        return;
    }
    ChangeState(phase, Platform::Net::TickTimer::CreateFromSeconds(*Runner(), delayInSeconds));
}

void GamePhaseManager::ChangeState(GamePhase phase, const Platform::Net::TickTimer& phaseTimer)
{
    if (Object() == nullptr || !HasState() || !HasStateAuthority())
    {
        return;
    }
    const GamePhase from = _currentPhaseState != nullptr ? _currentPhaseState->GamePhase() : GamePhase::None;
    Core::DebugPrint::Log(LogTag, "Updating game phase state from prev: " + PhaseText(from));
    GamePhaseStateMachine* target = PhaseState(phase);
    if (target == nullptr)
    {
        return;
    }
    // This event goes out at the request, before any delay has passed; GamePhaseChangedEvent is
    // the one raised later, during the phase's own Enter.
    GamePhaseEvent::Trigger(from, target->GamePhase(), CurrentRound());
    Core::DebugPrint::Log(LogTag, "Updating game phase to: " + PhaseText(phase));
    // CurrentPhase() is read before the record is overwritten. If an earlier change is still
    // waiting, it returns the phase not yet left, so replacing a pending change from Introduction
    // to Countdown with another target keeps Introduction as the phase to exit.
    PhaseChangeData = PhaseChangeStruct{CurrentPhase(), phase, phaseTimer};
}

void GamePhaseManager::NextRound()
{
    SetCurrentRound(CurrentRound() + 1);
}

void GamePhaseManager::ResetRounds()
{
    SetCurrentRound(1);
}

bool GamePhaseManager::IsFirstRound() const
{
    return CurrentRound() == 1;
}

bool GamePhaseManager::IsLastRound() const
{
    // Without this test a match that has no agents yet could count 0 players with lives, which
    // passes for the end in TimeAttack.
    if (AgentManager::AllAgents().empty())
    {
        return false;
    }
    const IGameModeManager* modes = IGameModeManager::Instance();
    if (modes == nullptr)
    {
        return false;
    }
    int withLives = 0;
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        withLives += player->Life() > 0 ? 1 : 0;
    }
    // Main and FallingSky are in their last round with one survivor, TimeAttack when nobody has
    // lives left. With lives of 2, 0 and 1 the count is 2, so the answer is false in all three
    // modes.
    switch (modes->Mode())
    {
    case Data::ModeType::Main:
    case Data::ModeType::FallingSky:
        return withLives == 1;
    case Data::ModeType::TimeAttack:
        return withLives == 0;
    default:
        return false;
    }
}

GamePhaseStateMachine* GamePhaseManager::PhaseState(GamePhase phase) const
{
    const auto found = _gamePhaseStates.find(phase);
    return found == _gamePhaseStates.end() ? nullptr : found->second;
}

GamePhaseStateMachine* GamePhaseManager::PrevPhaseState() const
{
    return HasState() ? PhaseState(PhaseChangeData.Get().PrevPhase) : nullptr;
}

void GamePhaseManager::AddPhases()
{
    Platform::GameObject& object = gameObject();
    const auto add = [&](GamePhaseStateMachine& phase) { _gamePhaseStates[phase.GamePhase()] = &phase; };
    add(object.AddComponent<NoOpPhase>());
    add(object.AddComponent<IntroductionPhase>());
    add(object.AddComponent<LoadingPhase>());
    add(object.AddComponent<ReadyCameraPhase>());
    add(object.AddComponent<CountdownPhase>());
    add(object.AddComponent<RunningPhase>());
    add(object.AddComponent<RoundResultPhase>());
    add(object.AddComponent<GameResultPhase>());
    add(object.AddComponent<POTGPhase>());
}

void GamePhaseManager::Spawned()
{
    if (HasStateAuthority())
    {
        PhaseChangeData = PhaseChangeStruct{GamePhase::None, GamePhase::Introduction,
                                            Platform::Net::TickTimer::CreateFromTicks(*Runner(), 0)};
        _currentRound = 1;
    }
    // The components are added once; a second spawn of the same object reuses them.
    if (_gamePhaseStates.empty())
    {
        AddPhases();
    }
    _currentPhaseState = PhaseState(CurrentPhase());
    Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(this));
}

void GamePhaseManager::Despawned(Platform::Net::NetworkRunner&, bool)
{
    // Raising the number makes a step that is still waiting on its timer give up.
    ++_generation;
    // A manager spawned later may already have taken the slot, and its entry must stay.
    if (Core::VT::GamePhaseManager() == static_cast<Core::IGamePhaseManager*>(this))
    {
        Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(nullptr));
    }
}

void GamePhaseManager::FixedUpdateNetwork()
{
    // Resimulated ticks are skipped, so Process is run for forward ticks only.
    if (_currentPhaseState != nullptr && Runner() != nullptr && Runner()->IsForward())
    {
        _currentPhaseState->Process();
    }
}

void GamePhaseManager::OnPhaseChange()
{
    if (!IsLive())
    {
        return;
    }
    const PhaseChangeStruct data = PhaseChangeData.Get();
    Core::DebugPrint::Log(LogTag, "OnPhaseChange to Phase " + PhaseText(data.NextPhase) + " at Tick " +
                                      TickText(Runner()));
    GamePhaseStateMachine* next = PhaseState(data.NextPhase);
    if (next == nullptr)
    {
        Core::DebugPrint::LogWarning(LogTag, "No game phase state found for: " + PhaseText(data.NextPhase));
        return;
    }
    _currentPhaseState = next;
    // The raised number goes to the step as its ticket. If step 4 is still waiting when step 5
    // starts, step 4 finds 5 in _generation after its wait and ends.
    MoveToNextPhase(++_generation).Forget();
}

Platform::Task<void> GamePhaseManager::MoveToNextPhase(std::uint64_t generation)
{
    Platform::Ref<GamePhaseManager> self(this);
    const auto phaseName = [](GamePhaseStateMachine* phase)
    { return phase != nullptr ? PhaseText(phase->GamePhase()) : std::string("None"); };
    Core::DebugPrint::Log(LogTag, "MoveToNextPhase await timer: " + phaseName(PrevPhaseState()) + " -> " +
                                      phaseName(_currentPhaseState) + " at Tick " + TickText(Runner()));
    // The wait also ends when the manager is gone or no longer live, otherwise the step could wait
    // forever. The timer is read from the record at each test, so after a replacement the older
    // step waits on the new timer too, and the generation test below must tell the two apart.
    Platform::Task<void> timer = Platform::WaitUntil(
        [self]
        {
            GamePhaseManager* manager = self.Get();
            return manager == nullptr || !manager->IsLive() ||
                   manager->PhaseChangeData.Get().Timer.ExpiredOrNotRunning(*manager->Runner());
        });
    co_await timer;
    GamePhaseManager* manager = self.Get();
    if (manager == nullptr || !manager->IsLive() || manager->_generation != generation)
    {
        // Gone, or a newer request replaced this one: the newer step runs the change.
        co_return;
    }
    GamePhaseStateMachine* previous = manager->PrevPhaseState();
    GamePhaseStateMachine* entering = manager->_currentPhaseState;
    Platform::Net::NetworkRunner* runner = manager->Runner();
    Core::DebugPrint::Log(LogTag, "MoveToNextPhase execute: " + phaseName(previous) + " -> " +
                                      phaseName(entering) + " at Tick " + TickText(runner));
    Platform::Ref<GamePhaseStateMachine> enteringRef(entering);
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(runner);
    if (previous != nullptr)
    {
        Platform::Task<void> exit = previous->Exit();
        co_await exit;
    }
    // Exit may wait as well, as CountdownPhase does for one frame, so the objects are checked
    // again before Enter.
    if (self.Get() == nullptr || enteringRef.Get() == nullptr || runnerRef.Get() == nullptr)
    {
        co_return;
    }
    ++self->_executedChanges;
    Platform::Task<void> enter = enteringRef->Enter(*runnerRef.Get());
    co_await enter;
}

} // namespace Vantrel::Engine
