#include "modes/phases/CountdownPhase.h"

#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "modes/GameModeManager.h"
#include "modes/phases/PhaseAgents.h"
#include "modes/sync/CountdownSyncEvent.h"
#include "modes/sync/InGameRoundResultSyncEvent.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"
#include "session/SessionRole.h"
#include "session/game/GameManager.h"
#include "session/players/PlayerManager.h"
#include "ui/hud/TobBarUIEvent.h"

#include <string>

namespace Vantrel::Engine
{

Platform::Task<void> CountdownPhase::Enter(Platform::Net::NetworkRunner& runner)
{
    Platform::Ref<CountdownPhase> self(this);
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(&runner);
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
    PhaseAgents::Freeze(runnerRef.Get());
    Tools::NetworkExtensions::FastForward(runnerRef.Get());
    Platform::Task<void> start = self->StartEnter();
    co_await start;
    if (SessionRole::IsDedicatedServer(runnerRef.Get()))
    {
        if (const GameManager* game = GameManager::Instance())
        {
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
    const int round = phases != nullptr ? phases->CurrentRound() : 1;
    if (round < 2)
    {
        if (round == 1)
        {
            UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::UpdatePlayer, nullptr);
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
    if (self.Get() != nullptr && GameModeManager::HasInstance())
    {
        GameModeManager::Current()->StartCountDownPhase();
    }
}

Platform::Task<void> CountdownPhase::ShowUI()
{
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

Platform::Task<void> CountdownPhase::Exit()
{
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

} // namespace Vantrel::Engine
