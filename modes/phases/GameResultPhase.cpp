/*
 * Closes the match in one Enter sequence: it clears the screen, stops the sounds, updates the play
 * records, runs the despawn and sends the result, then waits out the cut-scene delay and triggers
 * the end event. Each peer walks through the same sequence, but metrics are limited to the
 * dedicated server, and the records and the result list to the server. IGameManager carries the
 * match end time, which is set early so that the log line further down can read it.
 */
#include "modes/phases/GameResultPhase.h"

#include "data/tables/DataManager.h"
#include "framework/debugtools/VTFPSCounter.h"
#include "framework/sound/SoundManager.h"
#include "hero/IInputManager.h"
#include "hero/world/DeadZoneEvent.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/modes/InGameRaceResultSyncEvent.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/hud/IRaceResultScreens.h"
#include "match/core/ui/hud/IRestartUI.h"
#include "match/core/ui/hud/RoundTimerUIEvent.h"
#include "match/core/ui/hud/SpectatorUIEvent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "modes/MatchAnalytics.h"
#include "modes/MatchMetrics.h"
#include "modes/phases/PhaseAgents.h"
#include "modes/records/GamePlayDataManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkRunner.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

namespace
{

// Formats in UTC, so logs from machines in different time zones compare directly; fractions of a
// second are lost. The text takes 20 characters with a four-digit year, which fits the 32-byte
// buffer.
std::string Stamp(IGameManager::Clock::time_point at)
{
    const std::time_t seconds = IGameManager::Clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

Platform::Task<void> GameResultPhase::Enter(Platform::Net::NetworkRunner& runner)
{
    Platform::Ref<GameResultPhase> self(this);
    Platform::Task<void> base = GamePhaseStateMachine::Enter(runner);
    co_await base;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    // Any slowed or paused time scale ends here, before the result is shown.
    Platform::Time::SetTimeScale(1.0f);
    ClearHud(&runner);
    IGameManager* game = IGameManager::Instance();
    if (game != nullptr)
    {
        game->SetMatchEnd(IGameManager::Clock::now());
    }
    if (SessionRole::IsDedicatedServer(&runner))
    {
        // The round comes first, so the last round is already recorded by the time the push runs.
        MatchMetrics::RecordRoundTime();
        MatchMetrics::RecordMatchTimeAndPush();
    }
    if (Core::SoundManager* sound = Core::SoundManager::Current())
    {
        sound->StopAll();
    }
    if (runner.IsServer())
    {
        // Runs ahead of AllDespawnObject, so the update still sees what that call removes.
        GamePlayDataManager::Instance().UpdateAllPlayerGamePlayData();
    }
    AllDespawnObject();
    ShowRaceResultUI();
    if (game != nullptr)
    {
        Platform::Debug::Log("Game started at " + Stamp(game->MatchStart()) + " and ended at " +
                             Stamp(game->MatchEnd()));
    }
    LogAverageFps(runner);
    float delay = 0.0f;
    // The 0 in delay is no fallback: a missing key throws, and the end event below is then not
    // triggered.
    if (!Data::DataManager::Instance().GamePlayConsts().TryGetValue(CutSceneDelayKey, delay))
    {
        throw std::runtime_error(std::string("GameResultPhase: the content set lacks ") + CutSceneDelayKey);
    }
    // Realtime keeps the wait independent of the time scale.
    Platform::Task<void> cutScene = Platform::Delay(delay, Platform::DelayType::Realtime);
    co_await cutScene;
    InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::GameResultEnd, self->Runner());
}

void GameResultPhase::ClearHud(const Platform::Net::NetworkRunner* runner)
{
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::HideAll, runner);
    UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::Off, nullptr, runner);
    DeadZoneEvent::Trigger(DeadZoneEvent::E::Off, runner);
    UI::SpectatorUIEvent::Trigger(UI::SpectatorUIEvent::E::Off, runner);
    UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::Off, 0.0f, runner);
    // The input, restart and result screens are optional: where one does not exist, Instance()
    // gives null and the step is skipped.
    if (IInputManager* input = IInputManager::Instance())
    {
        input->HideInput();
    }
    if (UI::IRestartUI* restart = UI::IRestartUI::Instance())
    {
        restart->SetShown(false);
    }
    if (UI::IRaceResultScreens* screens = UI::IRaceResultScreens::Instance())
    {
        screens->CloseBottomBar();
    }
}

void GameResultPhase::LogAverageFps(const Platform::Net::NetworkRunner& runner)
{
    // The frame-rate parameter goes with an empty value: no frame-rate average is kept.
    const IAuthManager* auth = IAuthManager::Instance();
    Platform::Services::IAnalytics* analytics = MatchAnalytics::Analytics();
    // The tests run left to right, so a peer that is no player does not search for the counter
    // object, and the signed-in test is reached only with a non-null auth.
    if (runner.IsPlayer() && Platform::FindObjectOfType<Tools::VTFPSCounter>() != nullptr &&
        auth != nullptr && auth->HasSignedInUser() && analytics != nullptr)
    {
        analytics->LogEvent(MatchAnalytics::AverageFpsEvent, {{MatchAnalytics::FpsParameter, ""}});
    }
}

void GameResultPhase::AllDespawnObject()
{
    PhaseAgents::DespawnAll(Runner());
}

// Only the server sends the result list. A dedicated server identifies players by uid, any other
// server by PlayerRef. Either list is sent even when it is empty, for example when no game manager
// exists.
void GameResultPhase::ShowRaceResultUI()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !runner->IsServer())
    {
        return;
    }
    if (SessionRole::IsDedicatedServer(runner))
    {
        std::vector<std::string> uids;
        if (const IGameManager* game = IGameManager::Instance())
        {
            for (const auto& [player, uid] : game->LoadedPlayers())
            {
                uids.push_back(uid);
            }
        }
        InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::ReceiveGameResultDedi,
                                           std::move(uids), false);
        return;
    }
    std::vector<Platform::Net::PlayerRef> players;
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        // A player with no valid PlayerRef is left out, so the list can be shorter than the set of
        // active players.
        if (player != nullptr && !player->PlayerRef().IsNone())
        {
            players.push_back(player->PlayerRef());
        }
    }
    InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::ReceiveGameResultNoDedi,
                                       std::move(players), false);
}

} // namespace Vantrel::Engine
