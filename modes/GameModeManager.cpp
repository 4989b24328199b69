/*
 * Applies the rules of the level's mode to a match: it leads from the loaded scene to the
 * countdown, takes lives and awards wins when runners die, chooses spawn points and settles the
 * result. SetLevelMode has to come first, since the later calls branch on the mode it stores.
 * Phase changes go through the global phase manager, while timer, markers and cameras are driven
 * by bus events and by instances that may be absent, hence the null tests. The introduction runs
 * as a coroutine that checks after its waits whether the manager still lives.
 */
#include "modes/GameModeManager.h"

#include "data/tables/DataManager.h"
#include "framework/core/VT.h"
#include "framework/display/CameraManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VTAudio.h"
#include "framework/tools/CommandLineUtils.h"
#include "hero/camera/CameraFollowerEvent.h"
#include "hero/camera/CameraPOTGController.h"
#include "hero/camera/CameraPOTGEvent.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/world/DeadZoneController.h"
#include "level/UserLevelData.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/ICrown.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/ui/hud/IFeverTimeUI.h"
#include "match/core/ui/hud/IRestartUI.h"
#include "match/core/ui/hud/RacePositionPlayerUIEvent.h"
#include "match/core/ui/hud/RoundTimerUIEvent.h"
#include "match/core/ui/hud/SpectatorUIEvent.h"
#include "modes/MatchMetrics.h"
#include "modes/phases/PhaseAgents.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

namespace
{

std::string ModeName(Data::ModeType mode)
{
    switch (mode)
    {
    case Data::ModeType::Main:
        return "Main";
    case Data::ModeType::TimeAttack:
        return "TimeAttack";
    case Data::ModeType::Goal:
        return "Goal";
    case Data::ModeType::CrownChaser:
        return "CrownChaser";
    case Data::ModeType::FallingSky:
        return "FallingSky";
    case Data::ModeType::All:
        return "All";
    }
    // Reached by a value outside the listed modes, which is then written as its number, so that
    // SetMode's exception text can still name it.
    return std::to_string(static_cast<int>(mode));
}

// The modes in which a death costs a life. Time attack is left out, although ProcessGameResult
// gives it the same winner highlight.
bool IsElimination(Data::ModeType mode)
{
    return mode == Data::ModeType::Main || mode == Data::ModeType::FallingSky;
}

// Without a phase manager the request is dropped silently; callers get no sign of it.
void RequestPhase(GamePhase phase)
{
    if (Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
    {
        phases->ChangeState(phase);
    }
}

// How long the crown-chaser introduction waits for its crown (game time) before the match goes on to the
// countdown without it.
constexpr float CrownWaitSeconds = 10.0f;

float GamePlayConst(const char* key)
{
    return Data::DataManager::Instance().GetGamePlayConsts(key, 0.0f);
}

} // namespace

GameModeManager::GameModeManager()
{
    // The lookup captures no manager but asks for the current one on each call, so it does not
    // hold on to a manager that has since been replaced.
    ICrownRules::SetLookup([]() -> ICrownRules* { return GameModeManager::Current(); });
}

void GameModeManager::OnEnable()
{
    IGameModeManager::SetInstance(this);
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Register<UI::FeverTimeEvent>(*this);
}

// Stops the events but leaves the manager registered as the instance; OnDestroy gives that up.
void GameModeManager::OnDisable()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Unregister<UI::FeverTimeEvent>(*this);
}

void GameModeManager::OnEvent(const UI::FeverTimeEvent& event)
{
    // Events of other kinds are ignored here: the banner is closed by the phase change handler
    // below, not by a fever-time event.
    if (event.EventType != UI::FeverTimeEvent::E::On)
    {
        return;
    }
    if (UI::IFeverTimeUI* fever = UI::IFeverTimeUI::Instance())
    {
        fever->OnOpen().Forget();
    }
}

void GameModeManager::OnEvent(const GamePhaseChangedEvent& event)
{
    // These two phases end the fever time of a round, so its sound and banner stop here. Other
    // phase changes leave both running.
    if (event.Phase != GamePhase::POTG && event.Phase != GamePhase::RoundResult)
    {
        return;
    }
    if (Core::SoundManager* sound = Core::SoundManager::Current())
    {
        if (Core::VTAudio* fever = sound->GetAudio(FeverSound))
        {
            fever->Stop();
        }
    }
    if (UI::IFeverTimeUI* fever = UI::IFeverTimeUI::Instance())
    {
        fever->OnClose();
    }
}

void GameModeManager::OnDestroy()
{
    // Another manager may have registered itself in its OnEnable by now; clearing the slot without
    // this test would remove that one.
    if (IGameModeManager::Instance() == this)
    {
        IGameModeManager::SetInstance(nullptr);
    }
}

void GameModeManager::SetLevelMode(const UserLevelEditor::UserLevelData& levelData)
{
    // Runs first because it throws on a mode without rules: the dead-zone flag and the scene are
    // then still untouched. UpdateGameSettings comes last, as it reads both stored values.
    SetMode(levelData.ModeType);
    _deadZoneOn = levelData.DeadZoneOn;
    UpdateGameSettings();
}

void GameModeManager::SetMode(Data::ModeType mode)
{
    // Goal and All are known modes but have no rules here, so they are refused like an unknown
    // value, and the mode set before stays in force.
    if (mode != Data::ModeType::Main && mode != Data::ModeType::TimeAttack &&
        mode != Data::ModeType::CrownChaser && mode != Data::ModeType::FallingSky)
    {
        throw std::invalid_argument("GameModeManager: no rules for the level's mode " + ModeName(mode));
    }
    _modeType = mode;
}

// Fits the scene to the stored mode: the dead zone stays on only in Main with the level's flag
// set, and the round timer is hidden where it is not used. The player count is the one at the time
// of the call, so a time attack with one active player keeps its timer and one with two loses it.
void GameModeManager::UpdateGameSettings()
{
    if (!_deadZoneOn || _modeType != Data::ModeType::Main)
    {
        // Every peer of the process has its own copy of the scene's dead zone.
        for (DeadZoneController* deadZone : Platform::FindObjectsOfType<DeadZoneController>(true))
        {
            // A zone that never woke (a spawn template) has no display yet.
            if (deadZone->View() != nullptr)
            {
                deadZone->DeadZoneOff();
            }
        }
    }
    if (Core::CameraManager* cameras = Core::CameraManager::Current())
    {
        cameras->SetPersonalCamera();
    }
    const bool twoOrMore = PlayerManager::ActivePlayerCount() >= 2;
    if (IsElimination(_modeType) || (_modeType == Data::ModeType::TimeAttack && twoOrMore))
    {
        UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::Off, 0.0f);
    }
}

// Starts the first phase of the match. Crown chaser takes the way through its introduction, which
// requests the countdown itself when it ends; the other modes with rules request it at once.
void GameModeManager::InGameSceneReady(const Platform::Net::NetworkRunner* peer)
{
    switch (_modeType)
    {
    case Data::ModeType::Main:
    case Data::ModeType::TimeAttack:
    case Data::ModeType::FallingSky:
        RequestPhase(GamePhase::Countdown);
        break;
    case Data::ModeType::CrownChaser:
        CameraFollowerEvent::Trigger(CameraFollowerEvent::E::On, peer);
        UI::SpectatorUIEvent::Trigger(UI::SpectatorUIEvent::E::Off, peer);
        CrownModeIntro(peer).Forget();
        break;
    default:
        break;
    }
}

// Holds the loading scene until the match behind it has begun: a client waits for the mode's first
// phase, and then one more second passes on every peer. A null peer or one that is no client goes
// straight to that second.
Platform::Task<void> GameModeManager::PreUnloadLoadingScene(const Platform::Net::NetworkRunner* peer)
{
    Platform::Ref<GameModeManager> self(this);
    Platform::Ref<const Platform::Net::NetworkRunner> peerRef(peer);
    const Data::ModeType mode = _modeType;
    const bool waits = peer != nullptr && peer->IsClient() &&
                       (mode == Data::ModeType::CrownChaser || mode == Data::ModeType::Main ||
                        mode == Data::ModeType::TimeAttack || mode == Data::ModeType::FallingSky);
    if (waits)
    {
        const GamePhase first =
            mode == Data::ModeType::CrownChaser ? GamePhase::Introduction : GamePhase::Countdown;
        Platform::Task<void> reached = Platform::WaitUntil(
            [self, peerRef, first]
            {
                // Counts as reached when the manager or the peer is gone; without this a session
                // closed during loading would leave the wait polling on.
                if (self.Get() == nullptr || peerRef.Get() == nullptr)
                {
                    return true;
                }
                const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
                return phases != nullptr && phases->CurrentPhase() == first;
            });
        co_await reached;
    }
    Platform::Task<void> settle = Platform::Delay(1.0f);
    co_await settle;
}

// Shows the crown and then the own runner before the countdown. With an _introCamTime of 2, the
// countdown is requested 0.5 + 2 + 2 = 4.5 seconds after the crown was found. The Refs are taken
// before the first wait, because neither the manager nor the peer is sure to outlive it.
Platform::Task<void> GameModeManager::CrownModeIntro(const Platform::Net::NetworkRunner* peer)
{
    Platform::Ref<GameModeManager> self(this);
    Platform::Ref<const Platform::Net::NetworkRunner> peerRef(peer);
    bool crownCame = true;
    try
    {
        // Ends on RegisterCrown, on the manager's end or on the time limit. The limit arrives as
        // an exception and is turned into a flag, so the manager can be checked before anything
        // else is done.
        Platform::Task<void> found =
            Platform::WaitUntil([self] { return self.Get() == nullptr || self->_crown != nullptr; }, {},
                                Platform::TimeLimit(CrownWaitSeconds));
        co_await found;
    }
    catch (const Platform::TimeoutException&)
    {
        crownCame = false;
    }
    if (self.Get() == nullptr)
    {
        co_return;
    }
    if (!crownCame)
    {
        // A match never waits for ever in its loading: without a crown the introduction is left out.
        Platform::Debug::LogError(
            "No crown appeared within " + std::to_string(static_cast<int>(CrownWaitSeconds)) +
            " s of the crown chaser's start: the match goes on to its countdown without "
            "the introduction");
        RequestPhase(GamePhase::Countdown);
        co_return;
    }
    // The crown is tested again because UnregisterCrown may have cleared it since the wait ended;
    // the camera then stays where it is and the introduction goes on.
    if (Core::CameraManager* cameras = Core::CameraManager::Current();
        cameras != nullptr && self->_crown != nullptr)
    {
        cameras->SetSpawnPoint(self->_crown->CrownPosition());
    }
    Platform::Task<void> settle = Platform::Delay(0.5f);
    co_await settle;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    RequestPhase(GamePhase::Introduction);
    Platform::Task<void> crownShot = Platform::Delay(self->_introCamTime);
    co_await crownShot;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    const Platform::Net::NetworkRunner* own = peerRef.Get();
    Core::CameraManager* cameras = Core::CameraManager::Current();
    // A peer without a player of its own, or whose agent is not found, keeps the camera on the
    // crown. The second wait below runs all the same, so the length of the introduction does not
    // depend on it.
    if (own != nullptr && own->IsPlayer() && cameras != nullptr)
    {
        if (const IAgent* agent = PhaseAgents::Find(own->LocalPlayer()))
        {
            cameras->SetSpawnPoint(agent->AgentTransform().Position());
        }
    }
    Platform::Task<void> ownShot = Platform::Delay(self->_introCamTime);
    co_await ownShot;
    if (self.Get() != nullptr)
    {
        RequestPhase(GamePhase::Countdown);
    }
}

// Puts the full round time on the crown chaser's timer during the countdown; StartRunningPhase
// then sends the same value with On to start the round.
void GameModeManager::StartCountDownPhase(const Platform::Net::NetworkRunner* peer)
{
    if (_modeType == Data::ModeType::CrownChaser)
    {
        UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::SetTimer,
                                       GamePlayConst("crownchaser_round_time"), peer);
    }
}

// Time attack counts up from 0 and gets its restart button, crown chaser turns its round timer on,
// and the elimination modes need nothing here.
void GameModeManager::StartRunningPhase(const Platform::Net::NetworkRunner* peer)
{
    if (_modeType == Data::ModeType::TimeAttack)
    {
        UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::StartIncreaseTimer, 0.0f, peer);
        if (UI::IRestartUI* restart = UI::IRestartUI::Instance())
        {
            restart->SetShown(true);
            restart->Refresh();
        }
    }
    else if (_modeType == Data::ModeType::CrownChaser)
    {
        UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::On, GamePlayConst("crownchaser_round_time"),
                                       peer);
    }
}

// Books a death. Outside the elimination modes only the place is recorded; in them the player
// loses a life, gets a death time and may thereby end the match.
void GameModeManager::OnPlayerDead(Platform::Net::PlayerRef playerRef)
{
    IPlayer* player = PlayerManager::Get(playerRef);
    if (player == nullptr)
    {
        Platform::Debug::LogWarning("OnPlayerDead: no registered player " + playerRef.ToString());
        return;
    }
    if (!IsElimination(_modeType))
    {
        WriteDeadLocation(playerRef);
        return;
    }
    Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    // Has to be read before the life is taken, since the change from false to true marks the
    // deciding death. With lives 1 and 2, the first player's death leaves 0 and 2: the second
    // player gets one win and the match goes to POTG. Read after SetLife, both values would agree
    // and no win would be given.
    const bool wasLastRound = phases != nullptr && phases->IsLastRound();
    // A count of 0 stays 0; 0 - 1 cast to std::uint8_t would give 255 lives.
    player->SetLife(player->Life() > 0 ? static_cast<std::uint8_t>(player->Life() - 1) : std::uint8_t{0});
    IGameManager* game = IGameManager::Instance();
    Platform::Net::NetworkRunner* runner = game != nullptr ? game->Behaviour().Runner() : nullptr;
    // The death time is the runner's tick, not seconds, and 0 when there is no game manager or
    // runner to ask.
    player->SetDeathTime(runner != nullptr ? runner->Tick().Raw : 0);
    // The death that leaves a single player with lives ends the match: that player survived the last round
    // and wins it (once, whatever rank the runner that died held).
    if (phases != nullptr && !wasLastRound && phases->IsLastRound())
    {
        for (IPlayer* survivor : PlayerManager::ActivePlayers())
        {
            if (survivor->Life() > 0)
            {
                survivor->SetWinCount(static_cast<std::uint8_t>(survivor->WinCount() + 1));
            }
        }
        phases->ChangeState(GamePhase::POTG);
    }
    WriteDeadLocation(playerRef);
}

void GameModeManager::WriteDeadLocation(Platform::Net::PlayerRef playerRef)
{
    const IGameManager* game = IGameManager::Instance();
    // Written by the headless peer with state authority alone, so the clients that see the same
    // death add no records of their own.
    if (!Core::CommandLineUtils::IsHeadlessMode() || game == nullptr ||
        !game->Behaviour().HasStateAuthority())
    {
        return;
    }
    if (const IAgent* agent = PhaseAgents::Find(playerRef))
    {
        const Platform::Vector3 at = agent->AgentTransform().Position();
        MatchMetrics::WriteDeadLocation(playerRef, Platform::Vector2(at.x, at.y));
    }
}

// Chooses where a player is placed, as a pointer into the transforms handed in. In the elimination
// modes rank 0 uses the starting point, while other ranks use the pool group nearest to the last
// round's winner. Missing or empty points fall back to a parent or to the default point; a mode
// without rules gives null.
Platform::Transform* GameModeManager::GetSpawnPoint(Platform::Net::PlayerRef playerRef, int rank,
                                                    Platform::Transform* pool,
                                                    Platform::Transform* startingPoint,
                                                    Platform::Transform* defaultSpawnPoint) const
{
    const int order = PlayerManager::GetPlayOrder(playerRef);
    switch (_modeType)
    {
    case Data::ModeType::Main:
    case Data::ModeType::FallingSky:
    {
        if (rank == 0)
        {
            if (startingPoint == nullptr || startingPoint->ChildCount() == 0)
            {
                return startingPoint != nullptr ? startingPoint : defaultSpawnPoint;
            }
            // The play order picks the child: order 5 gives 5 % 4 = 1. The second modulo keeps the
            // index in range with fewer than four children, so order 3 with two children gives 3 %
            // 2 = 1.
            return &startingPoint->GetChild(static_cast<std::size_t>(order % 4) %
                                            startingPoint->ChildCount());
        }
        if (pool == nullptr || pool->ChildCount() == 0)
        {
            return defaultSpawnPoint;
        }
        const std::vector<IPlayer*> active = PlayerManager::ActivePlayers();
        IPlayer* winner = nullptr;
        const std::int32_t winnerId = IGameManager::RoundWinningPlayerIndex();
        if (winnerId < 0)
        {
            Platform::Debug::Log("No winning player found");
        }
        else
        {
            winner = PlayerManager::GetPlayerFromID(winnerId);
        }
        // Covers both a negative winner id and an id that no longer finds a player. With no active
        // player either, the distances below are measured from a default vector.
        if (winner == nullptr && !active.empty())
        {
            winner = active.front();
        }
        const Platform::Vector3 near = winner != nullptr ? winner->LastPosition() : Platform::Vector3();
        Platform::Transform* nearest = &pool->GetChild(0);
        float best = Platform::Vector3::Distance(nearest->Position(), near);
        for (std::size_t i = 1; i < pool->ChildCount(); ++i)
        {
            const float distance = Platform::Vector3::Distance(pool->GetChild(i).Position(), near);
            // The strict comparison keeps the earlier group when two are equally far away.
            if (distance < best)
            {
                best = distance;
                nearest = &pool->GetChild(i);
            }
        }
        // Spreads the ranks over the group's children: with four active players rank 1 gives 3 and
        // rank 4 gives 0. A rank above the player count would give a negative remainder, such as
        // (2 - 3) % 4 = -1, which is raised to 0 before the cast to an unsigned index.
        int index = (static_cast<int>(active.size()) - rank) % 4;
        if (index < 0)
        {
            index = 0;
        }
        if (nearest->ChildCount() == 0)
        {
            return nearest;
        }
        return &nearest->GetChild(static_cast<std::size_t>(index) % nearest->ChildCount());
    }
    case Data::ModeType::TimeAttack:
        if (pool == nullptr)
        {
            return defaultSpawnPoint;
        }
        if (pool->ChildCount() == 0)
        {
            return pool;
        }
        // Time attack has one place for everybody: the first child of the pool's first group, or
        // the group itself when it has no children.
        return pool->GetChild(0).ChildCount() > 0 ? &pool->GetChild(0).GetChild(0) : &pool->GetChild(0);
    case Data::ModeType::CrownChaser:
    {
        if (pool == nullptr)
        {
            Platform::Debug::LogError("A crown-chaser level needs a spawn point pool");
            return defaultSpawnPoint;
        }
        if (pool->ChildCount() == 0)
        {
            return pool;
        }
        // Wraps when there are more players than points: with four points, order 5 takes point 5 %
        // 4 = 1.
        Platform::Transform& point = pool->GetChild(static_cast<std::size_t>(order) % pool->ChildCount());
        return point.ChildCount() > 0 ? &point.GetChild(0) : &point;
    }
    default:
        return nullptr;
    }
}

// A spawn in crown chaser is announced to the markers as Score, in the other modes with rules as
// Spawn.
void GameModeManager::ProcessHeroSpawn(Platform::Net::PlayerRef playerRef)
{
    if (_modeType == Data::ModeType::CrownChaser)
    {
        UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::Score, playerRef, 0.0f);
    }
    else if (_modeType == Data::ModeType::Main || _modeType == Data::ModeType::TimeAttack ||
             _modeType == Data::ModeType::FallingSky)
    {
        UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::Spawn, playerRef, 0.0f);
    }
}

void GameModeManager::ProcessGameResult(Platform::Net::NetworkRunner& runner)
{
    // Every peer prepares the result; the score and the request of the result phase are the server's.
    const bool server = runner.IsServer();
    if (_modeType == Data::ModeType::CrownChaser)
    {
        ProcessCrownChaserResult(server);
        return;
    }
    if (!IsElimination(_modeType) && _modeType != Data::ModeType::TimeAttack)
    {
        return;
    }
    // The winner is the first activated agent, so the caller has to come here once the losers are
    // no longer activated.
    IAgent* winner = PhaseAgents::FirstActivated();
    if (winner == nullptr || winner->PlayerRef().IsNone())
    {
        // Nobody is left standing (the last runners fell together): the result comes without a highlight.
        Platform::Debug::LogWarning("ProcessGameResult: no winner to highlight");
        if (server)
        {
            RequestPhase(GamePhase::GameResult);
        }
        return;
    }
    UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::Win, winner->PlayerRef(), 0.0f,
                                           &runner);
    if (_modeType == Data::ModeType::TimeAttack || !AgentManager::AllAgents().empty())
    {
        CameraPOTGEvent::Trigger(CameraPOTGEvent::E::On, winner->AgentTransform().Position(),
                                 HighlightSeconds);
        winner->SetControllable(false);
        // The movement state is written only where it exists and this peer has authority over it.
        // Clearing the velocity stops the runner for the highlight.
        if (HeroMovementController* movement = winner->NetworkCC();
            movement != nullptr && movement->HasState() && movement->HasStateAuthority())
        {
            movement->Velocity = Platform::Vector3();
            movement->IsForcedMovement = true;
        }
        // Slows the whole game down, so anything that times the highlight has to count real time,
        // as ShowWinner does.
        Platform::Time::SetTimeScale(HighlightTimeScale);
        // The highlight camera asks for the result after its show time; a scene without one (a dedicated
        // server) has the rules ask after the same real time.
        if (server && Platform::FindObjectOfType<CameraPOTGController>(true) == nullptr)
        {
            ShowWinner().Forget();
        }
    }
    else if (server)
    {
        // No runner left to highlight.
        RequestPhase(GamePhase::GameResult);
    }
    if (server && Core::CommandLineUtils::IsHeadlessMode())
    {
        MatchMetrics::WriteGameWins(PlayerManager::Get(winner->PlayerRef()), true);
    }
}

// Uses no member after the wait, so unlike CrownModeIntro it needs no check that the manager still
// lives.
Platform::Task<void> GameModeManager::ShowWinner()
{
    // The highlight camera's show time, in real time since the game runs slowed down meanwhile.
    Platform::Task<void> show = Platform::Delay(HighlightSeconds, Platform::DelayType::Realtime);
    co_await show;
    RequestPhase(GamePhase::GameResult);
}

// Settles the crown chaser on the server: the highest score wins, and of equal scores the later
// player in the list, so 30, 45, 45 gives the third. The comparison starts at 0, which lets a
// player with no points win but not one with a negative score.
void GameModeManager::ProcessCrownChaserResult(bool server)
{
    if (!server)
    {
        return;
    }
    IPlayer* best = nullptr;
    float bestScore = 0.0f;
    for (IPlayer* player : PlayerManager::ActivePlayers())
    {
        if (player->Score() >= bestScore)
        {
            bestScore = player->Score();
            best = player;
        }
    }
    if (best == nullptr)
    {
        Platform::Debug::LogWarning("ProcessGameResult: no active player in the crown chaser");
        RequestPhase(GamePhase::GameResult);
        return;
    }
    // The bonus is added after the choice, so it raises the winner's score but cannot change who
    // won. The none test keeps a winner without a player reference from matching a carrier that is
    // none as well.
    if (_crown != nullptr && !best->PlayerRef().IsNone() && _crown->Carrier() == best->PlayerRef())
    {
        best->SetScore(best->Score() + GamePlayConst("crownchaser_crown_bonus_score"));
    }
    MatchMetrics::WriteGameWins(best, false);
    UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::Win, best->PlayerRef(), 0.0f);
    RequestPhase(GamePhase::GameResult);
}

// Compares all registered players, not just the active ones, by wins in time attack, by score in
// crown chaser and by lives otherwise. Null means that nobody is registered.
IPlayer* GameModeManager::GetGameWinner() const
{
    const std::vector<IPlayer*> players = PlayerManager::TotalPlayers();
    if (players.empty())
    {
        Platform::Debug::LogWarning("GetGameWinner: nobody registered");
        return nullptr;
    }
    const auto better = [this](const IPlayer& a, const IPlayer& b)
    {
        switch (_modeType)
        {
        case Data::ModeType::TimeAttack:
            return a.WinCount() > b.WinCount();
        case Data::ModeType::CrownChaser:
            return a.Score() > b.Score();
        default:
            return a.Life() > b.Life();
        }
    };
    IPlayer* winner = players.front();
    for (std::size_t i = 1; i < players.size(); ++i)
    {
        // A player who is not beaten takes over, so the last of several equals wins: lives 1, 0, 1
        // give the third player.
        if (!better(*winner, *players[i]))
        {
            winner = players[i];
        }
    }
    return winner;
}

// Setting the crown is what ends the wait in CrownModeIntro; a later registration replaces the
// earlier crown.
void GameModeManager::RegisterCrown(ICrown* crown)
{
    _crown = crown;
}

void GameModeManager::UnregisterCrown(ICrown* crown)
{
    // A crown that has already been replaced changes nothing when it signs off, so the newer one
    // stays registered.
    if (_crown == crown)
    {
        _crown = nullptr;
    }
}

Platform::Scene GameModeManager::RulesScene() const
{
    return gameObject().GetScene();
}

} // namespace Vantrel::Engine
