/*
 * Runs a networked match from the load reports to the shutdown. A peer reports its finished load
 * by RPC, and a dedicated server checks that report against the reserved players before filing it
 * in _loadedPlayers. FixedUpdateNetwork compares that map with the reservation, and once they
 * agree the state authority sends an RPC that takes the peers into the game scene. Round timer,
 * winner and win counts are networked state, which is why several methods test IsLive or HasState
 * before touching them. UI events start the round timer and the time-attack clock.
 */
#include "session/game/GameManager.h"

#include "match/core/backend/IAuthManager.h"

#include "data/tables/DataManager.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/debugtools/RoomInfoEvent.h"
#include "framework/metrics/MetricEquippedDeck.h"
#include "framework/metrics/MetricPlayer.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/IGameLauncher.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/players/DeckManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/hud/RacePositionPlayerUIEvent.h"
#include "match/core/ui/lobby/IMatchMakingScreen.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"
#include <algorithm>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

// Without a launcher the state reads as None, so the callers treat a missing launcher like a peer
// that is in no lobby.
LobbySessionState LauncherLobbyState()
{
    IGameLauncher* launcher = IGameLauncher::Instance();
    return launcher != nullptr ? launcher->LobbySessionState() : LobbySessionState::None;
}

std::string ListOf(const std::vector<commons::PlayerEntry>& players)
{
    std::string text;
    for (const commons::PlayerEntry& entry : players)
    {
        text += (text.empty() ? "" : ",") + entry.userid();
    }
    return text;
}

} // namespace

GameManager* GameManager::Instance()
{
    // The cast also gives null when the registered manager is some other implementation of the
    // interface.
    return dynamic_cast<GameManager*>(IGameManager::Instance());
}

// Networked members may be read or written only while the object has its state, so this is the
// guard to use before touching them outside the network callbacks.
bool GameManager::IsLive() const
{
    return Tools::NetworkExtensions::IsValidBehaviour(this) && HasState();
}

std::int32_t GameManager::CurrentTick() const
{
    Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr ? runner->Tick().Raw : 0;
}

void GameManager::Spawned()
{
    Debug::Log("GameManager Spawned");
    // A second manager must not take over the instance. It leaves here before any registration,
    // and only the state authority may remove it; other peers just ignore it. An object already
    // marked for destruction does not count, so a successor can spawn while the old one is still
    // listed.
    for (Platform::Net::NetworkObject* object : Runner()->SpawnedObjects())
    {
        GameManager* other = object->GetComponent<GameManager>();
        if (other != nullptr && other != this && !object->gameObject().IsDestroyRequested())
        {
            Debug::Log("GameManager already exists, despawning");
            if (HasStateAuthority())
            {
                Runner()->Despawn(*Object());
            }
            return;
        }
    }
    // The manager has to outlive the scene change that OnAllPlayerReadyCall starts, since it goes
    // on serving the match in the new scene.
    Platform::Object::DontDestroyOnLoad(&gameObject());
    IGameManager::SetInstance(this);
    Debug::Log("GameManager.Instance = this");
    if (HasStateAuthority())
    {
        // -1 stands for no winner yet, the same value LiveRoundWinner gives when there is no state
        // to read.
        networkedWinningPlayerIndex = -1;
        for (IPlayer* player : PlayerManager::ActivePlayers())
        {
            player->ResetReady();
        }
    }
    Platform::EventBus::Register<UI::RoundTimerUIEvent>(*this);
    _allPlayersReady = false;
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::UpdateRoomInfo);
}

void GameManager::Despawned(Platform::Net::NetworkRunner&, bool)
{
    Debug::Log("GameManager Despawned");
    Platform::EventBus::Unregister<UI::RoundTimerUIEvent>(*this);
    _mapName.clear();
}

void GameManager::StateAuthorityChanged()
{
    Debug::Log("State Authority of GameManager changed: " +
               (Object() != nullptr ? Object()->StateAuthority().ToString() : std::string("none")));
}

// Runs when the networked room record changes. Only a different map name is passed on to the UI;
// changes to other fields of the record raise no event, and a peer outside any lobby state ignores
// them all.
void GameManager::OnRoomInfoChanged(const NetworkRoomInfo& previous)
{
    if (LauncherLobbyState() == LobbySessionState::None)
    {
        return;
    }
    const NetworkRoomInfo room = RoomInfo.Get();
    if (!(room.MapName == previous.MapName))
    {
        UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::ChangeMap, room);
        VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::UpdateRoom,
                                        VTDebug::DebugRoomInfo{room.MapName.ToString()});
    }
}

void GameManager::FixedUpdateNetwork()
{
    if (!IsLive())
    {
        return;
    }
    const std::string mapName = RoomInfo.Get().MapName.ToString();
    // Until a map name has been seen there is no match to drive, so neither the timer nor the load
    // check below runs.
    if (_mapName.empty() && mapName.empty())
    {
        return;
    }
    _mapName = mapName;
    Platform::Net::NetworkRunner& runner = *Runner();
    if (HasStateAuthority())
    {
        const Platform::Net::TickTimer timer = _roundTimer;
        if (timer.IsRunning() && timer.Expired(runner))
        {
            // The timer is cleared even when no valid phase manager exists, so an expiry is acted
            // on once and not again on the following ticks.
            if (Core::IGamePhaseManager* phases = MatchPhaseQuery::ValidPhaseManager())
            {
                phases->ChangeState(GamePhase::POTG);
            }
            _roundTimer = Platform::Net::TickTimer::None();
            return;
        }
    }
    // Bots are left out on both sides of the comparison. With reserved ids "a", "b" and "bot-1",
    // humans is 2, and the check passes when "a" and "b" are in _loadedPlayers, whether or not
    // "bot-1" is there.
    std::size_t loaded = 0;
    for (const auto& [player, uid] : _loadedPlayers)
    {
        (void)player;
        loaded += uid.rfind(BotUidPrefix, 0) == 0 ? 0 : 1;
    }
    // _allPlayersReady makes this a one-time step for each spawn. The session must still be open;
    // OnAllPlayerReadyCall closes it.
    if (SessionRole::IsDedicatedServer(&runner) && runner.Session().IsOpen() && !_allPlayersReady)
    {
        IOrchestratorServiceClient* orchestrator = IOrchestratorServiceClient::Instance();
        const auto* reserved = orchestrator != nullptr ? orchestrator->Players() : nullptr;
        const auto humans = reserved != nullptr
                                ? std::count_if(reserved->begin(), reserved->end(),
                                                [](const commons::PlayerEntry& e)
                                                { return e.userid().rfind(BotUidPrefix, 0) != 0; })
                                : 0;
        if (reserved != nullptr && loaded == static_cast<std::size_t>(humans))
        {
            _allPlayersReady = true;
            OnAllPlayersReady();
        }
    }
}

void GameManager::OnAllPlayersReady()
{
    Debug::Log("OnAllPlayersReady");
    if (HasStateAuthority())
    {
        AnnounceAllPlayersReady().Forget();
    }
}

Platform::Task<void> GameManager::AnnounceAllPlayersReady()
{
    // The manager can be despawned during the one-second delay, so it is held through a Ref and
    // tested again before the RPC is sent.
    Platform::Ref<GameManager> self(this);
    co_await Platform::Delay(1.0f);
    if (self.Get() != nullptr && self->IsLive())
    {
        self->RPC_OnAllPlayerReady();
    }
}

// Runs on every peer when the state authority's announcement arrives. Each peer changes its own
// phase and scene, while closing the session is left to the authority.
void GameManager::OnAllPlayerReadyCall()
{
    Debug::Log("All players are ready");
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    const bool inGameLobby = scenes != nullptr && scenes->SceneType() == SceneType::GAME_LOBBY;
    Core::IGamePhaseManager* phases = MatchPhaseQuery::ValidPhaseManager();
    const GamePhase phase = phases != nullptr ? phases->CurrentPhase() : GamePhase::None;
    // Outside the game lobby the call counts only while no phase has begun. A missing phase
    // manager reads as None and so lets it through, whereas a peer already in Loading or later
    // ignores a repeated announcement.
    if (!inGameLobby && phase != GamePhase::None)
    {
        return;
    }
    if (phases != nullptr)
    {
        phases->ChangeState(GamePhase::Loading);
    }
    ResetStats();
    if (HasStateAuthority())
    {
        // Closing and hiding the session before the scene loads keeps newcomers from joining a
        // match that is already under way.
        Runner()->Session().SetIsOpen(false);
        Runner()->Session().SetIsVisible(false);
    }
    const NetworkRoomInfo room = RoomInfo.Get();
    Debug::Log("Load InGame scene: " + room.RoomName.ToString() + " | " + room.MapName.ToString());
    if (scenes != nullptr)
    {
        scenes->SetGameScene(SceneType::IN_GAME, "Level");
    }
}

void GameManager::OnLocalLoaded()
{
    ReportLoaded().Forget();
}

Platform::Task<void> GameManager::ReportLoaded()
{
    Platform::Ref<GameManager> self(this);
    Debug::Log("ReportLoaded wait for Object != null");
    // The wait also ends when the manager is gone; otherwise the coroutine would wait forever for
    // an object that can no longer become live.
    Platform::Task<void> live =
        Platform::WaitUntil([self] { return self.Get() == nullptr || self->IsLive(); });
    co_await live;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    const PlayerRef local = self->Runner()->LocalPlayer();
    // A peer without a local player, such as a dedicated server, has nobody to report.
    if (local.IsNone())
    {
        co_return;
    }
    IAuthManager* auth = IAuthManager::Instance();
    const std::string uid = auth != nullptr ? auth->Uid() : std::string();
    Debug::Log("ReportLoaded for " + local.ToString() + "|" + uid);
    self->RPC_ReportLoaded(uid);
}

void GameManager::OnReportLoaded(const std::string& uid, const Platform::Net::RpcInfo& info)
{
    // The reporting player is the call's sender, never a value the sender wrote.
    const PlayerRef sender = info.Source;
    Debug::Log("Report Loaded for " + sender.ToString());
    IOrchestratorServiceClient* orchestrator = IOrchestratorServiceClient::Instance();
    const auto* reserved = orchestrator != nullptr ? orchestrator->Players() : nullptr;
    // Only a dedicated server holding the reservation can check an id, so on any other authority
    // the report has no effect and _loadedPlayers stays as it is.
    if (!SessionRole::IsDedicatedServer(Runner()) || reserved == nullptr)
    {
        return;
    }
    const auto entry = std::find_if(reserved->begin(), reserved->end(),
                                    [&](const commons::PlayerEntry& e) { return e.userid() == uid; });
    // A reserved id belongs to the first connection that reports it; a connection keeps the id it reported.
    const auto claimedByOther =
        std::find_if(_loadedPlayers.begin(), _loadedPlayers.end(),
                     [&](const auto& loaded) { return loaded.second == uid && loaded.first != sender; });
    const auto previous = _loadedPlayers.find(sender);
    const bool changesIdentity = previous != _loadedPlayers.end() && previous->second != uid;
    // Three cases end in a disconnect: an id that is not reserved, an id another connection has
    // claimed, and a connection that changes its id. If player 1 reported "a", then "a" from
    // player 2 is refused, and so is "b" from player 1, but "a" from player 1 again passes.
    if (entry == reserved->end() || claimedByOther != _loadedPlayers.end() || changesIdentity)
    {
        Debug::LogError("Player not found: " + sender.ToString() + "|" + uid + "|" + ListOf(*reserved) +
                        "; Disconnecting...");
        Runner()->Disconnect(sender);
        return;
    }
    Debug::Log("Player Loaded: " + sender.ToString() + "|" + uid);
    if (Core::VTMetricsManager* metrics = Core::VTMetricsManager::Current())
    {
        // The metric takes the part of the id before the first colon, so "abc:7" is written as
        // "abc". Without a colon, find returns npos and substr keeps the whole id.
        metrics->WriteMetrics<Core::MetricPlayer>(sender, uid.substr(0, uid.find(':')), {});
        if (const auto deck = DeckManager::Instance().GetPlayerDeckItems(sender))
        {
            metrics->WriteMetrics<Core::MetricEquippedDeck>(sender, *deck, {});
        }
        metrics->StartMetricStopwatch("player_left:" + sender.ToString());
    }
    // This entry is what FixedUpdateNetwork counts, so it must be made only after the checks above
    // have passed.
    _loadedPlayers[sender] = uid;
}

std::int32_t GameManager::LiveRoundWinner() const
{
    return IsLive() ? networkedWinningPlayerIndex.Get() : -1;
}

void GameManager::SetLiveRoundWinner(std::int32_t playerId)
{
    if (!IsLive())
    {
        return;
    }
    // The winner is stored before the player test, so an id that names no real player still
    // replaces the previous winner but adds no win.
    networkedWinningPlayerIndex = playerId;
    const PlayerRef player = PlayerRef::FromPlayerId(playerId);
    if (!player.IsRealPlayer())
    {
        return;
    }
    // Starting from 0 lets a player without an entry receive 1 for the first win.
    std::int32_t wins = 0;
    winTracker.TryGet(player, wins);
    winTracker.Set(player, wins + 1);
}

void GameManager::SyncLeaverInLoading(PlayerRef player, const std::string& uid)
{
    if (HasState() && HasStateAuthority())
    {
        RPC_SyncExitPlayerInLoading(player, uid);
    }
}

std::int32_t GameManager::GameWinningPlayerIndex()
{
    GameManager* manager = Instance();
    if (manager == nullptr || !manager->IsLive())
    {
        return -1;
    }
    std::int32_t best = -1;
    std::int32_t bestWins = 0;
    for (const auto& [player, wins] : manager->winTracker.Entries())
    {
        // The strict comparison keeps the earlier entry on a tie and never picks a player with 0
        // wins. Entries 3:2, 5:2, 1:1 give player 3.
        if (wins > bestWins)
        {
            bestWins = wins;
            best = player.PlayerId();
        }
    }
    return best;
}

void GameManager::SetMap(const std::string& mapCreatorId, const std::string& mapName)
{
    // The record is copied, changed and written back whole, so the other room fields survive and
    // the networked value changes once for both members.
    NetworkRoomInfo room = RoomInfo.Get();
    room.MapCreatorId = mapCreatorId;
    room.MapName = mapName;
    RoomInfo = room;
}

void GameManager::Restart(Platform::Net::ShutdownReason reason)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !runner->IsRunning())
    {
        return;
    }
    PlayerManager::ResetPlayerManager();
    // The win counts are networked and can be cleared only while the state exists. The instance is
    // given up before the shutdown starts, because the shutdown is not awaited here.
    if (HasState())
    {
        winTracker.Clear();
    }
    IGameManager::ClearInstance(this);
    runner->Shutdown(false, reason).Forget();
}

// Time is counted in network ticks, not wall-clock time. With a start at tick 100, a current tick
// of 400 and a tick length of 0.02 s, the score is 300 * 0.02 = 6 seconds. Without a runner the
// factor is 0, and so is the score.
float GameManager::GetTimeAttackScore() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    const float delta = runner != nullptr ? runner->DeltaTime() : 0.0f;
    return static_cast<float>(CurrentTick() - _timeAttackStartTick) * delta;
}

// Resets the per-player figures only; the networked winTracker keeps its counts until Restart
// clears it.
void GameManager::ResetStats()
{
    for (IPlayer* player : PlayerManager::ActivePlayers())
    {
        player->SetWinCount(0);
        player->SetLastRank(0);
    }
}

void GameManager::OnEvent(const UI::RoundTimerUIEvent& event)
{
    switch (event.EventType)
    {
    case UI::RoundTimerUIEvent::E::On:
    {
        IGameModeManager* modes = IGameModeManager::Instance();
        if (modes == nullptr || modes->Mode() != Data::ModeType::CrownChaser || !IsLive())
        {
            return;
        }
        const float seconds =
            Data::DataManager::HasInstance()
                ? Data::DataManager::Instance().GetGamePlayConsts("crownchaser_round_time", 0.0f)
                : 0.0f;
        const Platform::Net::TickTimer timer =
            Platform::Net::TickTimer::CreateFromSeconds(*Runner(), seconds);
        _roundTimer = timer;
        // This class listens to the same event type, so the trigger can come back into OnEvent.
        // StartDecreaseTimer falls into the default case there, which prevents a loop and leaves
        // the time-attack start tick alone.
        UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::StartDecreaseTimer,
                                       timer.RemainingTime(*Runner()).value_or(0.0f));
        break;
    }
    case UI::RoundTimerUIEvent::E::SetTimer:
    case UI::RoundTimerUIEvent::E::StartIncreaseTimer:
        // Both events restart the time-attack clock: GetTimeAttackScore measures from this tick.
        _timeAttackStartTick = CurrentTick();
        break;
    default:
        break;
    }
}

void GameManager::OnMatchMakingCall(const Platform::Net::RpcInfo& info)
{
    // The leader's press opened the leader's own wait; the call is for the members' peers, where it arrives.
    if (info.IsInvokeLocal)
    {
        return;
    }
    if (LauncherLobbyState() == LobbySessionState::GroupMemberInLobby)
    {
        if (UI::IMatchMakingScreen* screen = UI::IMatchMakingScreen::Instance())
        {
            screen->Open();
        }
    }
}

// Unlike the opening call, this one has no local-invoke or lobby-state test, so the sender's own
// screen closes as well.
void GameManager::OnMatchCancelCall()
{
    if (UI::IMatchMakingScreen* screen = UI::IMatchMakingScreen::Instance())
    {
        screen->Close();
    }
}

void GameManager::OnSyncExitPlayerInLoading(const PlayerRef& player, const std::string& uid)
{
    IPlayer* record = PlayerManager::GetTotalPlayer(player);
    // Only a record still without a hero needs filling in. One with a hero, or a call without an
    // id, returns before the leave event below too.
    if (record == nullptr || record->HeroID() != 0 || uid.empty())
    {
        return;
    }
    for (const auto& [slot, info] : AllPlayerInfo.Entries())
    {
        (void)slot;
        // The leaver's own entry only: an id that merely contains another's would hand over that player's
        // data.
        if (info.Uid == std::string_view(uid))
        {
            record->SetHeroID(info.HeroId);
            record->SetSkinID(info.SkinId);
            record->SetHeroLevel(info.HeroLevel);
            record->SetPlayerName(info.Nickname.ToString());
            break;
        }
    }
    // The event is raised even when no entry matched; the record then keeps the values it had.
    UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::Leave, player, 0.0f);
}

} // namespace Vantrel::Engine
