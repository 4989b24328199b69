/*
 * Turns a finished round into the next one. Enter records the round time on a dedicated server,
 * advances the round on the server and then awaits ShowResult. That works in a fixed order:
 * despawn, wait for an empty registry, request respawns, wait for the new agents, ask for the
 * countdown. Players' lives decide both who respawns and how many agents are awaited.
 */
#include "modes/phases/RoundResultPhase.h"

#include "framework/core/VT.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/skills/AgentManager.h"
#include "modes/MatchMetrics.h"
#include "modes/phases/PhaseAgents.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

#include <exception>
#include <vector>

namespace Vantrel::Engine
{

namespace
{

int PlayersWithLives()
{
    int count = 0;
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        count += player->Life() > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

Platform::Task<void> RoundResultPhase::Enter(Platform::Net::NetworkRunner& runner)
{
    Platform::Ref<RoundResultPhase> self(this);
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(&runner);
    Platform::Task<void> base = GamePhaseStateMachine::Enter(runner);
    co_await base;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    if (SessionRole::IsDedicatedServer(&runner))
    {
        MatchMetrics::RecordRoundTime();
    }
    if (runner.IsServer())
    {
        if (Core::IGamePhaseManager* phases = self->Phases())
        {
            phases->NextRound();
        }
    }
    Platform::Task<void> result = self->ShowResult();
    co_await result;
}

Platform::Task<void> RoundResultPhase::ShowResult()
{
    Platform::Ref<RoundResultPhase> self(this);
    try
    {
        Platform::Task<void> pause = Platform::Delay(1.0f);
        co_await pause;
        PhaseAgents::DespawnAll(self.Get() != nullptr ? self->Runner() : nullptr);
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
        // Respawns are requested only once the registry is empty; otherwise leftover agents would
        // be counted as new ones in the wait further down.
        while (!AgentManager::AllAgents().empty())
        {
            Platform::Task<void> second = Platform::Delay(1.0f);
            co_await second;
        }
        int requested = 0;
        for (const IPlayer* player : PlayerManager::ActivePlayers())
        {
            // A player with 0 lives is passed over and gets no runner for the next round.
            if (player->Life() > 0)
            {
                VTHeroSpawnEvent::Trigger(VTHeroSpawnEvent::E::Spawn, player->HeroID(), player->SkinID(),
                                          player->PlayerRef(), nullptr);
                ++requested;
            }
        }
        if (self.Get() != nullptr)
        {
            self->_respawnsRequested = requested;
        }
        const double start = Platform::Time::RealtimeSinceStartup();
        int living = PlayersWithLives();
        if (living >= 2)
        {
            // Polls every half second. If three players have lives but two agents exist, it loops
            // until the third appears or just over 20 s have passed, then goes on with those
            // present.
            while (static_cast<int>(AgentManager::AllAgents().size()) != living)
            {
                if (Platform::Time::RealtimeSinceStartup() - start > SpawnTimeoutSeconds)
                {
                    Platform::Debug::LogError("RoundResultPhase: Spawn timeout");
                    break;
                }
                Platform::Task<void> half = Platform::Delay(0.5f);
                co_await half;
                // Counted again because players can leave during the pause: if three drop to two,
                // the two agents already there end the wait.
                living = PlayersWithLives();
            }
        }
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError(std::string("RoundResultPhase: ShowResult error: ") + error.what());
    }
    // Standing after the catch block, this runs on success, on timeout and after a logged
    // exception alike. The phase is looked up again because it may have gone during the waits.
    RoundResultPhase* phase = self.Get();
    Platform::Net::NetworkRunner* runner = phase != nullptr ? phase->Runner() : nullptr;
    if (runner != nullptr && runner->IsServer())
    {
        if (Core::IGamePhaseManager* phases = phase->Phases())
        {
            phases->ChangeState(Engine::GamePhase::Countdown, NextCountdownDelay);
        }
    }
}

} // namespace Vantrel::Engine
