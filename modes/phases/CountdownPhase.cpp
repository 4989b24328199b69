/*
 * Runs the pause before a round as a chain of awaited steps. Enter waits for the base class, stops
 * the agents and hands over to StartEnter, which shows the previous result if there is one,
 * triggers the countdown event and passes control to the game mode. Objects can be destroyed
 * during a wait, so the coroutines hold Ref handles that read null once their object is gone.
 */
#include "modes/phases/CountdownPhase.h"

#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "hero/IInputManager.h"
#include "hero/camera/CameraFollowerEvent.h"
#include "match/core/modes/sync/CountdownSyncEvent.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "match/core/ui/hud/DirectionGuideUIEvent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "modes/GameModeManager.h"
#include "modes/MatchMetrics.h"
#include "modes/phases/PhaseAgents.h"
#include "modes/sync/InGameRoundResultSyncEvent.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"

#include <string>

namespace Vantrel::Engine
{

Platform::Task<void> CountdownPhase::Enter(Platform::Net::NetworkRunner& runner)
{
    Platform::Ref<CountdownPhase> self(this);
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(&runner);
    // The base Enter stores the runner that Runner() returns, so it has to finish before
    // StartEnter, which passes Runner() to its events.
    Platform::Task<void> base = GamePhaseStateMachine::Enter(runner);
    co_await base;
    if (self.Get() == nullptr || runnerRef.Get() == nullptr)
    {
        co_return;
    }
    if (Core::SoundManager* sound = Core::SoundManager::Current())
    {
        sound->Play(CountdownSound, Core::SoundManager::SameClipPlayType::Skip);
    }
    CameraFollowerEvent::Trigger(CameraFollowerEvent::E::Ready, runnerRef.Get());
    PhaseAgents::Freeze(runnerRef.Get());
    Tools::NetworkExtensions::FastForward(runnerRef.Get());
    Platform::Task<void> start = self->StartEnter();
    co_await start;
    if (SessionRole::IsDedicatedServer(runnerRef.Get()))
    {
        MatchMetrics::StartRoundTime();
        Core::IGamePhaseManager* phases = self->Phases();
        // The match clock starts only with the first round, while the round clock above is started
        // at every countdown.
        if (phases != nullptr && phases->IsFirstRound())
        {
            MatchMetrics::StartMatchTime();
        }
        if (const IGameManager* game = IGameManager::Instance())
        {
            std::string infos;
            for (std::size_t i = 0; i < game->PlayerInfoCount(); ++i)
            {
                infos += (infos.empty() ? "" : ",") + game->PlayerInfoAt(i).Uid.ToString();
            }
            Platform::Debug::Log("AllPlayerInfo: " + infos);
            std::string loaded;
            for (const auto& [player, uid] : game->LoadedPlayers())
            {
                loaded += (loaded.empty() ? "" : ",") + uid;
            }
            Platform::Debug::Log("LoadedPlayers: " + loaded);
        }
    }
}

Platform::Task<void> CountdownPhase::StartEnter()
{
    Platform::Ref<CountdownPhase> self(this);
    Core::IGamePhaseManager* phases = Phases();
    // Without a phase manager the round counts as 1. A round of 0, which the manager reports while
    // it has no networked state, gets neither the player bar update nor the banner.
    const int round = phases != nullptr ? phases->CurrentRound() : 1;
    if (round < 2)
    {
        if (round == 1)
        {
            UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::UpdatePlayer, nullptr, Runner());
        }
    }
    else
    {
        Platform::Task<void> banner = ShowUI();
        co_await banner;
    }
    if (self.Get() == nullptr)
    {
        co_return;
    }
    CountdownSyncEvent::Trigger(Runner());
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    self->ShowOwnControls();
    if (GameModeManager::HasInstance())
    {
        GameModeManager::Current()->StartCountDownPhase(self->Runner());
    }
}

Platform::Task<void> CountdownPhase::ShowUI()
{
    // Only the first player with a round win is announced. The wait below runs even if nobody won,
    // so the pause keeps its length; with the default that is 2 seconds. Nothing after the wait
    // touches this object, so the check for its destruction is left to StartEnter.
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        if (player->RoundWin())
        {
            InGameRoundResultSyncEvent::Trigger(player->PlayerRef(), _uiExitTime, Runner());
            break;
        }
    }
    Platform::Task<void> wait = Platform::Delay(_uiExitTime);
    co_await wait;
}

// A peer that is no player, such as a dedicated server, leaves the input untouched. A player whose
// entry is missing is treated like one with no lives.
void CountdownPhase::ShowOwnControls() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    IInputManager* input = IInputManager::Instance();
    if (runner == nullptr || input == nullptr || !runner->IsPlayer())
    {
        return;
    }
    const IPlayer* own = PlayerManager::Get(runner->LocalPlayer());
    if (own != nullptr && own->Life() > 0)
    {
        input->ShowInput();
    }
    else
    {
        input->HideInput();
    }
}

// The phase manager awaits this before it enters the next phase, so the guide is triggered ahead
// of that phase's Enter.
Platform::Task<void> CountdownPhase::Exit()
{
    Platform::Ref<CountdownPhase> self(this);
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    if (self.Get() != nullptr)
    {
        UI::DirectionGuideUIEvent::Trigger(self->Runner());
    }
}

} // namespace Vantrel::Engine
