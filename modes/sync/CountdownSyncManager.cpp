/*
 * Brings the peers of a match to a common countdown. The bus event makes each peer send a ready
 * report once its network object is live; the state authority collects the senders' ids and checks
 * after each report, and again when a player leaves, whether a human is still missing. When none
 * is, or when the wait runs out, it sets the networked timer and calls every peer, and each then
 * shows its countdown against that timer. The tasks outlive single calls, so after a wait they
 * reach the manager through a reference they test again.
 */
#include "modes/sync/CountdownSyncManager.h"

#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "modes/phases/GamePhaseManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"

#include <string>

namespace Vantrel::Engine
{

namespace
{

// Without a runner the log shows tick 0.
std::string At(const Platform::Net::NetworkRunner* runner)
{
    return " at Tick " + std::to_string(runner != nullptr ? runner->Tick().Raw : 0);
}

} // namespace

bool CountdownSyncManager::IsLive() const
{
    return Tools::NetworkExtensions::IsValidBehaviour(this) && HasState() &&
           !gameObject().IsDestroyRequested();
}

// The screen is looked up anew on each call, so one that loads or goes away later is taken into
// account. The fallback is a member of this manager, so a valid reference is returned even when no
// screen is loaded.
UI::IInGameCountDownUI& CountdownSyncManager::CountDownUI() const
{
    if (_inGameCountDownUI != nullptr)
    {
        return *_inGameCountDownUI;
    }
    // The level scene's screen of this peer (inactive until it counts down).
    for (UI::IInGameCountDownUI* screen : Platform::Object::FindObjectsOfType<UI::IInGameCountDownUI>(true))
    {
        // A process can hold several peers, each with its own screen, so the first one found is
        // not necessarily this peer's.
        if (screen->Serves(Runner()))
        {
            return *screen;
        }
    }
    return const_cast<UI::TimerCountDownUI&>(_timerUI);
}

void CountdownSyncManager::OnEnable()
{
    Platform::EventBus::Register<CountdownSyncEvent>(*this);
}

void CountdownSyncManager::OnDisable()
{
    Platform::EventBus::Unregister<CountdownSyncEvent>(*this);
}

void CountdownSyncManager::Spawned()
{
    _spawnedPlayerRefs.clear();
    Runner()->AddCallbacks(*this);
    _registeredWith = Runner();
}

void CountdownSyncManager::Despawned(Platform::Net::NetworkRunner& runner, bool)
{
    runner.RemoveCallbacks(*this);
    _registeredWith = nullptr;
}

Core::IGamePhaseManager* CountdownSyncManager::Phases() const
{
    if (GamePhaseManager* sibling = GetComponent<GamePhaseManager>())
    {
        return sibling;
    }
    return Core::VT::GamePhaseManager();
}

void CountdownSyncManager::OnEvent(const CountdownSyncEvent& event)
{
    // An event without a source concerns every manager in the process; one with a source concerns
    // only the manager on that runner.
    if (event.Source != nullptr && event.Source != Runner())
    {
        return;
    }
    Core::DebugPrint::Log(LogTag, "CountdownSyncEvent" + At(Runner()));
    UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::On, nullptr, Runner());
    // Old reports go before this peer sends its own; the other way round, the state authority
    // could erase its own fresh report.
    _spawnedPlayerRefs.clear();
    CountdownReady().Forget();
    if (HasStateAuthority())
    {
        GiveUpOnUnready(_countdownsStarted).Forget();
    }
}

// The counter tells whether the awaited countdown has begun in the meantime. Called with 2, the
// task finds 3 after the wait if OnCountdownSync ran once, and leaves without touching anyone.
Platform::Task<void> CountdownSyncManager::GiveUpOnUnready(int countdownsAtStart)
{
    Platform::Ref<CountdownSyncManager> self(this);
    Platform::Task<void> wait = Platform::Delay(ReadyWaitSeconds);
    co_await wait;
    CountdownSyncManager* manager = self.Get();
    if (manager == nullptr || !manager->IsLive() || !manager->HasStateAuthority() ||
        manager->_countdownsStarted != countdownsAtStart)
    {
        co_return;
    }
    // A match that has left the countdown phase must not have players removed by a wait that began
    // earlier.
    Core::IGamePhaseManager* phases = manager->Phases();
    if (phases == nullptr || phases->CurrentPhase() != GamePhase::Countdown)
    {
        co_return;
    }
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        const PlayerRef ref = player->PlayerRef();
        if (player->IsBot() || manager->_spawnedPlayerRefs.contains(ref.PlayerId()))
        {
            continue;
        }
        Platform::Debug::LogWarning(
            "CountdownSyncManager: " + ref.ToString() + " did not report ready within " +
            std::to_string(static_cast<int>(ReadyWaitSeconds)) + " s; it is treated as gone");
        manager->Runner()->Disconnect(ref);
    }
    // Started directly and not through CountDownSync, which would go over the active players again
    // and hold back if one just disconnected were still listed.
    manager->StartSharedCountdown();
}

Platform::Task<void> CountdownSyncManager::CountdownReady()
{
    Platform::Ref<CountdownSyncManager> self(this);
    Core::DebugPrint::Log(LogTag, "CountdownReady begin" + At(Runner()));
    // The condition also holds once the manager is gone; otherwise the task would wait forever for
    // an object that cannot become live.
    Platform::Task<void> live =
        Platform::WaitUntil([self] { return self.Get() == nullptr || self->IsLive(); });
    co_await live;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    Core::DebugPrint::Log(LogTag, "CountdownReady RPC_CountdownReady" + At(self->Runner()));
    self->RPC_CountdownReady(self->Runner()->LocalPlayer());
}

void CountdownSyncManager::OnCountdownReady(const PlayerRef& playerRef, const Platform::Net::RpcInfo& info)
{
    Core::DebugPrint::Log(LogTag, "RPC_CountdownReady " + playerRef.ToString());
    // The ready player is the call's sender; a peer without a local player (a dedicated server) reports none.
    const PlayerRef sender = info.Source;
    if (playerRef != sender)
    {
        Platform::Debug::LogWarning("RPC_CountdownReady: refused a report for " + playerRef.ToString() +
                                    " from " + sender.ToString());
        return;
    }
    if (!sender.IsNone())
    {
        _spawnedPlayerRefs.insert(sender.PlayerId());
    }
    // The check also runs for a sender of none, which adds no id. With bots as the only active
    // players, that report is enough to start the countdown.
    CountDownSync();
}

void CountdownSyncManager::CountDownSync()
{
    if (!IsLive() || !HasStateAuthority())
    {
        return;
    }
    // One missing human is enough to hold the start. With humans 1 and 2, a bot, and only 1
    // reported, the loop returns at 2; the report of 2 then lets it through.
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        if (!player->IsBot() && !_spawnedPlayerRefs.contains(player->PlayerRef().PlayerId()))
        {
            return;
        }
    }
    StartSharedCountdown();
}

void CountdownSyncManager::StartSharedCountdown()
{
    // The next countdown must wait for new reports, so those of this one are used up here.
    _spawnedPlayerRefs.clear();
    // The timer is set before the call goes out because OnCountdownSync reads it. A screen
    // counting from 3 gives a timer of 3.9 seconds.
    _countdownTimer =
        Platform::Net::TickTimer::CreateFromSeconds(*Runner(), CountDownUI().CountdownFrom() + SyncBuffer);
    RPC_CountdownSync();
}

void CountdownSyncManager::OnCountdownSync()
{
    // Runs on every peer; on the state authority the new count also makes the pending
    // GiveUpOnUnready stand down.
    ++_countdownsStarted;
    UI::RunnerSwitchingEvent::TriggerCountDown(_countdownTimer.Get(), Runner());
    StartCountDown().Forget();
}

Platform::Task<void> CountdownSyncManager::StartCountDown()
{
    Platform::Ref<CountdownSyncManager> self(this);
    if (HasStateAuthority())
    {
        if (Core::IGamePhaseManager* phases = Phases())
        {
            phases->ChangeState(GamePhase::Running, _countdownTimer.Get());
        }
    }
    Core::DebugPrint::Log(LogTag, "waiting for countdown timer" + At(Runner()));
    // The call and the networked timer need not reach a peer together, so the display waits until
    // the timer is seen running. A destroyed manager ends the wait too.
    Platform::Task<void> running = Platform::WaitWhile(
        [self]
        {
            CountdownSyncManager* manager = self.Get();
            return manager != nullptr &&
                   (!manager->IsLive() ||
                    manager->_countdownTimer.Get().ExpiredOrNotRunning(*manager->Runner()));
        });
    co_await running;
    CountdownSyncManager* manager = self.Get();
    if (manager == nullptr || !manager->IsLive())
    {
        Core::DebugPrint::Log(LogTag, "countdown timer expired or not running but this not valid");
        co_return;
    }
    Core::DebugPrint::Log(LogTag, "start countdown ui" + At(manager->Runner()));
    Platform::Task<void> display =
        manager->CountDownUI().Countdown(*manager->Runner(), manager->_countdownTimer.Get(),
                                         [self]
                                         {
                                             // The display can finish after the manager is
                                             // destroyed, so the callback tests the reference
                                             // before using it.
                                             if (self.Get() != nullptr)
                                             {
                                                 self->GameStart();
                                             }
                                         });
    co_await display;
}

void CountdownSyncManager::GameStart()
{
    // The callback comes on each peer that showed the countdown, but only the server may write the
    // winner; -1 stands for no winner.
    if (Runner() != nullptr && Runner()->IsServer())
    {
        IGameManager::SetRoundWinningPlayerIndex(-1);
    }
}

void CountdownSyncManager::OnPlayerLeft(Platform::Net::NetworkRunner& runner, PlayerRef player)
{
    _spawnedPlayerRefs.erase(player.PlayerId());
    Core::IGamePhaseManager* phases = Phases();
    if (runner.IsServer() && phases != nullptr && phases->CurrentPhase() == GamePhase::Countdown)
    {
        Platform::Debug::Log("Player " + player.ToString() +
                             " left during countdown; trigger countdown sync");
        // If the player who left was the last one missing, no further report will come to trigger
        // the check, so the departure has to do it.
        CountDownSync();
    }
}

} // namespace Vantrel::Engine
