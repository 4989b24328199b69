// The details screen's roads into a game on the level: the single-player run (a time attack or the day's
// puzzle), the single-player game with bots, the hosted room and the matched time attack.
#include "ui/levels/CustomLevelInfoUI.h"

#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/ModeType.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/UtilsKeys.h"
#include "framework/ui/UIManager.h"
#include "items/ItemObjectSpawner.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/SceneType.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StringOps.h"
#include "platform/net/GameMode.h"
#include "platform/services/IAnalytics.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/SessionLauncher.h"
#include "session/spawn/VTHeroSpawner.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/levels/LevelSlotData.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Vantrel::UI
{

// Shared by three parties of one matched attempt: PlayTimeAttack, the callback that runs when a
// room is assigned, and HandleMatchTimeout. It is held by shared pointer because the timeout task
// runs detached and may end after the attempt that made it.
struct CustomLevelInfoUI::TimeAttackState
{
    // The backend has assigned a room.
    bool matched = false;
    // Cancelled when the search for a room has taken too long.
    std::shared_ptr<Platform::CancellationTokenSource> matchTimeoutSource =
        std::make_shared<Platform::CancellationTokenSource>();
};

namespace
{

// The region is looked up anew for each room that is built. It comes back empty when the endpoint
// factory is of another type or missing, or when the stage record is not found; the room is still
// built then, with an empty region.
std::string CurrentSessionRegion()
{
    if (auto* endpoints =
            dynamic_cast<Engine::VTServiceEndpointFactory*>(Engine::IVTServiceEndpointFactory::Instance()))
    {
        // Only a missing record is absorbed here. Another exception would pass through the room
        // builder to whoever asked for the room.
        try
        {
            return endpoints->CurrentStageInfo().NetworkRegion;
        }
        catch (const std::out_of_range& e)
        {
            Core::DebugPrint::LogWarning(CustomLevelInfoUI::kLogTag,
                                         std::string("no stage record for the room: ") + e.what());
        }
    }
    return {};
}

// Gives the concrete client, since the calls below are made on that type and not on the interface.
// It throws instead of returning null, so callers use it inside their try blocks: PlaySingle logs
// the failure, and PlayTimeAttack also shows its message.
Engine::FrontendServiceClient& Client()
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        throw std::runtime_error("no frontend client");
    }
    return *client;
}

// The session's world and the local player are in place: the game can be started.
bool WaitSpawnedWorldAndPlayer()
{
    Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    const Core::IPlayerManager* players = Core::VT::PlayerManager();
    // This is polled while the session is being built, so each piece may still be null. The
    // launcher is tested before its children are searched and the player manager before Local(),
    // and the short-circuit order keeps those calls off null pointers.
    return Engine::GameManager::Instance() != nullptr && Core::VT::GamePhaseManager() != nullptr &&
           Core::VT::TeamManager() != nullptr && launcher != nullptr &&
           launcher->GetComponentInChildren<Engine::Item::ItemObjectSpawner>() != nullptr &&
           launcher->GetComponentInChildren<Engine::VTHeroSpawner>() != nullptr && players != nullptr &&
           players->Local() != nullptr;
}

// The running session is the one opened on the room (not an earlier or later one).
bool IsSessionOf(const Engine::NetworkRoomInfo& room)
{
    const Engine::GameManager* game = Engine::GameManager::Instance();
    if (game == nullptr)
    {
        return false;
    }
    const Engine::NetworkRoomInfo running = game->Room();
    // Creator, map name, match type and mode together identify the session. The region and the
    // lobby state are left out, so two runs of one level with the same match type and mode count
    // as the same session here.
    return running.MapCreatorId.ToString() == room.MapCreatorId.ToString() &&
           running.MapName.ToString() == room.MapName.ToString() && running.MatchType == room.MatchType &&
           running.Mode == room.Mode;
}

// The announcement is opened and not awaited, so a caller goes on at once and its own clean-up
// does not wait for the player to dismiss the message.
void ShowMessage(Engine::Data::LocalizationKey key)
{
    AnnouncementUI::Open(Engine::Data::LocalizationKeyExtension::Get(key)).Forget();
}

} // namespace

// Joins creator and map name into the key under which a single run is recorded: creator "u7" and
// map "Tower" give "u7-Tower". The report at the start and the one at the end must use the same
// form to meet on one record.
std::string CustomLevelInfoUI::MapKey(const LevelSlotData& level)
{
    return level.CreatorId + "-" + level.MapName;
}

// The match type is the one thing that tells a daily puzzle from a plain time attack here. No room
// name is set, as this room is not one that others are invited to.
Engine::NetworkRoomInfo CustomLevelInfoUI::SingleRoom(const LevelSlotData& level, Engine::MatchType matchType)
{
    Engine::NetworkRoomInfo room;
    room.Region = CurrentSessionRegion();
    room.MapCreatorId = level.CreatorId;
    room.MapName = level.MapName;
    room.MatchType = matchType;
    // A single run is always against the clock, whatever mode the level was made for.
    room.Mode = Engine::Data::ModeType::TimeAttack;
    room.LobbySessionState = Engine::LobbySessionState::None;
    return room;
}

// Unlike SingleRoom, this keeps the level's own mode, because bots can play it. It shares the
// HostJoin match type with HostRoom but has no room name and no lobby state, so the two differ
// only in those fields.
Engine::NetworkRoomInfo CustomLevelInfoUI::SingleWithBotRoom(const LevelSlotData& level)
{
    Engine::NetworkRoomInfo room;
    room.Region = CurrentSessionRegion();
    room.MapCreatorId = level.CreatorId;
    room.MapName = level.MapName;
    room.MatchType = Engine::MatchType::HostJoin;
    room.Mode = level.Mode;
    room.LobbySessionState = Engine::LobbySessionState::None;
    return room;
}

Engine::NetworkRoomInfo CustomLevelInfoUI::HostRoom(const LevelSlotData& level)
{
    Engine::NetworkRoomInfo room;
    room.Region = CurrentSessionRegion();
    // The room name is a freshly generated key of kHostRoomNameDigits, put in upper case so that
    // its letters have one form only.
    room.RoomName = Platform::StringOps::Upper(Tools::Utils::GenerateUniqueHashKey(kHostRoomNameDigits));
    room.MapCreatorId = level.CreatorId;
    room.MapName = level.MapName;
    room.MatchType = Engine::MatchType::HostJoin;
    room.Mode = level.Mode;
    room.LobbySessionState = Engine::LobbySessionState::HostInLobby;
    return room;
}

// ---- the single-player roads ----------------------------------------------------------------------------

void CustomLevelInfoUI::OnClickPlay()
{
    if (_slotData == nullptr)
    {
        return;
    }
    // The earlier work is cancelled before the new source is made. In the other order the cancel
    // would fall on the source that the new run is about to take its token from.
    CancelTask();
    _cancellationTokenSource = std::make_unique<Platform::CancellationTokenSource>();
    _actionTask = PlaySingle(IsDaily() ? Engine::MatchType::DailyPuzzle : Engine::MatchType::TimeAttack);
}

Platform::Task<void> CustomLevelInfoUI::PlaySingle(Engine::MatchType matchType)
{
    // The coroutine keeps its own reference to the record. The screen may be given another level
    // while a wait is pending, and the run must go on with the one that was clicked.
    const std::shared_ptr<LevelSlotData> level = _slotData;
    if (level == nullptr)
    {
        co_return;
    }
    // The token is copied before the first wait, so a later click that replaces the source does
    // not change which work this run belongs to. Without a source a default token is used.
    const Platform::CancellationToken token = _cancellationTokenSource != nullptr
                                                  ? _cancellationTokenSource->Token()
                                                  : Platform::CancellationToken();
    LogEvent(matchType == Engine::MatchType::DailyPuzzle ? kPlayDailyEvent : kPlaySingleEvent,
             level->MapName);
    CommonLoadingUI::Open();
    std::string failure;
    // Room building, the report and the start all sit in one try block, so a failure in one of
    // them skips the rest and still reaches the closing of the loading overlay below.
    try
    {
        const Engine::NetworkRoomInfo room = SingleRoom(*level, matchType);
        // The attempt is reported first; the run's result follows with the same key when it ends.
        Platform::Task<std::optional<commons::MapEntry>> attempt =
            Client().PostSingleModeRecord(matchType, MapKey(*level), -1.0f, "");
        (void)co_await attempt;
        Platform::Task<void> started = StartSingle(room, false, token);
        co_await started;
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    CommonLoadingUI::Close();
    if (!failure.empty())
    {
        Core::DebugPrint::LogError(kLogTag, "the single run could not start: " + failure);
    }
}

// Starts no new cancellation source, unlike OnClickPlay; PlaySingleWithBot takes the one the
// screen already has, if there is one.
void CustomLevelInfoUI::OnClickSingleWithBot()
{
    if (_slotData == nullptr)
    {
        return;
    }
    _actionTask = PlaySingleWithBot();
}

Platform::Task<void> CustomLevelInfoUI::PlaySingleWithBot()
{
    const std::shared_ptr<LevelSlotData> level = _slotData;
    if (level == nullptr)
    {
        co_return;
    }
    // This road leaves the screen's work as it is; it still ends when that work is cancelled.
    const Platform::CancellationToken token = _cancellationTokenSource != nullptr
                                                  ? _cancellationTokenSource->Token()
                                                  : Platform::CancellationToken();
    LogEvent(kPlayWithBotsEvent, level->MapName);
    CommonLoadingUI::Open();
    std::string failure;
    try
    {
        // No attempt is posted on this road, so a game with bots leaves no single-mode record from
        // here. The flag true selects the bot start in StartSingle.
        Platform::Task<void> started = StartSingle(SingleWithBotRoom(*level), true, token);
        co_await started;
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    CommonLoadingUI::Close();
    if (!failure.empty())
    {
        Core::DebugPrint::LogError(kLogTag, "the single game with bots could not start: " + failure);
    }
}

// Opens the level's lobby in single mode, waits until the world that belongs to this room stands,
// then starts the game. A missing launcher is thrown to the caller; cancellation, timeout and a
// failed entry return normally, so the caller merely closes its overlay. The room is taken by
// value because the wait's condition refers to it across suspensions.
Platform::Task<void> CustomLevelInfoUI::StartSingle(Engine::NetworkRoomInfo room, bool withBots,
                                                    Platform::CancellationToken token)
{
    Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    if (launcher == nullptr)
    {
        throw std::runtime_error("no session launcher to open the level's lobby");
    }
    // Neither of the two room builders sets the single mode, so the launcher is told before it
    // enters the lobby.
    launcher->SetGameMode(Platform::Net::GameMode::Single);
    // The entry is not awaited but polled next to the world check, so that one time limit covers
    // both and a failed entry ends the wait early.
    Platform::Task<bool> entered = launcher->OnEnterLobby(room);
    // The launcher reports a lobby it could not open itself (its message, the overlay closed).
    const auto enterFailed = [&entered]
    { return entered.IsCompleted() && (entered.IsFaulted() || !entered.GetResult()); };
    try
    {
        // There are two ways out of the wait: the entry failed, or the world is complete and
        // belongs to this room. The room check matters because objects of an earlier session may
        // still be standing when the wait begins, and they alone would pass as ready.
        Platform::Task<void> ready = Platform::WaitUntil(
            [&] { return enterFailed() || (WaitSpawnedWorldAndPlayer() && IsSessionOf(room)); }, token,
            Platform::TimeLimit(kWorldWaitSeconds));
        co_await ready;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    catch (const Platform::TimeoutException&)
    {
        Core::DebugPrint::LogError(kLogTag, "the level's session did not get its world and player in time");
        ShowMessage(Engine::Data::LocalizationKey::ERROR_MSG_JOIN_MATCH);
        co_return;
    }
    // The wait above also ends on failure, so the outcome is asked again. Without this the game
    // would be started in a session that was never entered.
    if (enterFailed())
    {
        co_return;
    }
    if (Engine::SessionLauncher* session = Engine::SessionLauncher::Instance())
    {
        if (withBots)
        {
            session->StartSingleGameWithBot();
        }
        else
        {
            session->StartGame();
        }
    }
}

// ---- the hosted room ------------------------------------------------------------------------------------

void CustomLevelInfoUI::OnClickHost()
{
    if (_slotData == nullptr)
    {
        return;
    }
    // The room is built as a value before the screens are closed, so nothing after this line reads
    // the screen's record.
    const Engine::NetworkRoomInfo room = HostRoom(*_slotData);
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseAllUI();
    }
    if (Engine::GameLauncher* launcher = Engine::GameLauncher::Instance())
    {
        launcher->SetLobbySessionModeType(room.Mode);
    }
    // The launcher opens the lobby session; the lobby screens take over from there.
    LobbySessionEvent::Trigger(LobbySessionEvent::E::MakeLobby, room);
}

// ---- the matched time attack ----------------------------------------------------------------------------

bool CustomLevelInfoUI::IsNetworkSessionReady()
{
    // Serves as the condition polled after matchmaking. The game manager and a valid phase manager
    // are not enough: the game scene must be the current one too, or the overlay would close over
    // a screen that is still changing.
    const Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance();
    return Engine::GameManager::Instance() != nullptr &&
           Engine::MatchPhaseQuery::ValidPhaseManager() != nullptr && scenes != nullptr &&
           scenes->IsGameScene();
}

void CustomLevelInfoUI::SetEscapeLocked(bool locked)
{
    // The flag holds what this screen last asked for, so repeated calls with the same value do not
    // reach the UI manager.
    if (_escapeLocked == locked)
    {
        return;
    }
    _escapeLocked = locked;
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(locked);
    }
}

// Runs in two stages: the search for a room, limited by HandleMatchTimeout, and the wait for the
// assigned session, limited by OnDedicatedTimeout. The caller must have set the screen's
// cancellation source beforehand; without one the attempt ends in the error message.
Platform::Task<void> CustomLevelInfoUI::PlayTimeAttack()
{
    const std::shared_ptr<LevelSlotData> level = _slotData;
    if (level == nullptr)
    {
        co_return;
    }
    // The screen may be destroyed during the waits, so code that runs after one goes through this
    // reference and asks whether the screen still exists.
    const Platform::Ref<CustomLevelInfoUI> self(this);
    LogEvent(IsDaily() ? kPlayDailyEvent : kPlayTimeAttackEvent, "");
    auto state = std::make_shared<TimeAttackState>();
    CommonLoadingUI::Open();
    Core::DebugPrint::Log(kLogTag, "PlayTimeAttack : " + level->CreatorId + "|" + level->MapName);
    try
    {
        if (_cancellationTokenSource == nullptr)
        {
            throw std::runtime_error("the screen has no running work to join");
        }
        const Platform::CancellationToken screenToken = _cancellationTokenSource->Token();
        // The search clock starts before the request is sent, so the time the request itself takes
        // counts towards the limit.
        HandleMatchTimeout(state, screenToken).Forget();
        // The request is given one source that fires when the screen's work is cancelled or when
        // the search times out. The second stage uses the screen's token alone, since the search
        // limit no longer applies there.
        auto linked = std::make_shared<Platform::CancellationTokenSource>(
            Platform::CancellationTokenSource::CreateLinkedTokenSource(screenToken,
                                                                       state->matchTimeoutSource->Token()));
        Platform::Task<void> matchmaking = Client().TimeAttackInTask(
            linked,
            [self, state, screenToken]
            {
                // Set first, because HandleMatchTimeout reads it when its delay ends and must
                // leave a matched attempt alone.
                state->matched = true;
                if (CustomLevelInfoUI* screen = self.Get())
                {
                    screen->SetEscapeLocked(true);
                    // The second clock starts only now, so a long search does not eat into the
                    // time the session has to come up.
                    screen->_dedicatedTimeoutTask = OnDedicatedTimeout(screen->_analytics, screenToken);
                }
            },
            _levelGameMode, level->CreatorId, level->MapName);
        co_await matchmaking;
        // The request may return normally although it was cancelled. Waiting for a session then
        // would be waiting for one that nobody is opening.
        if (!linked->IsCancellationRequested())
        {
            Platform::Task<void> ready =
                Platform::WaitUntil([] { return IsNetworkSessionReady(); }, screenToken);
            co_await ready;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The screen closed or the search ran out of time (which shows its own message).
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(
            kLogTag,
            Tools::CompositeFormat::Format("An error occured while play time attack : {0}", error.what()));
        ShowMessage(Engine::Data::LocalizationKey::ERROR_MSG_PLAY_TIMEATTACK);
    }
    // Reached after success, cancellation and error alike. The overlay below is closed outside
    // this check, so it goes away even when the screen is already gone.
    if (CustomLevelInfoUI* screen = self.Get())
    {
        screen->CancelTask();
    }
    CommonLoadingUI::Close();
}

Platform::Task<void> CustomLevelInfoUI::HandleMatchTimeout(std::shared_ptr<TimeAttackState> state,
                                                           Platform::CancellationToken token)
{
    try
    {
        Platform::Task<void> wait = Platform::Delay(kMatchTimeoutSeconds, token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // The token is tested again because it can be cancelled between the end of the delay and this
    // line. A match made in the meantime also makes the timeout void.
    if (token.IsCancellationRequested() || state->matched)
    {
        co_return;
    }
    // This cancels the linked source and with it the search. PlayTimeAttack stays silent on
    // cancellation, so the message has to be shown from here.
    state->matchTimeoutSource->Cancel();
    ShowMessage(Engine::Data::LocalizationKey::ERROR_MSG_PLAY_TIMEATTACK);
}

// Works without the screen: the analytics service is passed in by shared pointer and the rest is
// reached through global instances. It can therefore finish its clean-up even if the screen is
// destroyed meanwhile.
Platform::Task<void>
CustomLevelInfoUI::OnDedicatedTimeout(std::shared_ptr<Platform::Services::IAnalytics> analytics,
                                      Platform::CancellationToken token)
{
    try
    {
        Platform::Task<void> wait = Platform::Delay(kDedicatedTimeoutSeconds, token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    // The assigned session did not come up in time, so it is taken down: phase, runner, then
    // scene. Each part is tested by itself, because the session may have been only half built and
    // the parts that exist must still be reset.
    if (Core::IGamePhaseManager* phases = Engine::MatchPhaseQuery::ValidPhaseManager())
    {
        phases->ChangeState(Engine::GamePhase::None);
    }
    if (Engine::GameManager* game = Engine::GameManager::Instance())
    {
        // Nothing when its runner is missing or already shut down.
        game->Restart(Engine::GameManager::ShutdownReason_ReturnToLobby);
    }
    if (Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance())
    {
        scenes->SetGameScene(Engine::SceneType::LOBBY, "");
    }
    Core::DebugPrint::LogError(kLogTag, "TimeAttackInTask failed due to dedicated timeout");
    ShowMessage(Engine::Data::LocalizationKey::ERROR_MSG_JOIN_MATCH);
    if (analytics != nullptr)
    {
        analytics->LogEvent(kDedicatedTimeoutEvent);
    }
}

} // namespace Vantrel::UI
