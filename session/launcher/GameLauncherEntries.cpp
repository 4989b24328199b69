// The three session entries of the game launcher: a room, the player's own lobby and a party group's lobby.

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/debugtools/RoomInfoEvent.h"
#include "framework/debugtools/VTFPSCounter.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/NetworkExtensions.h"
#include "framework/tools/UtilsDedicatedServer.h"
#include "framework/ui/UIManager.h"
#include "level/MapUtils.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/services/IAnalytics.h"
#include "platform/ui/Text.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/ICommonLoadingUI.h"
#include "session/launcher/LobbySessionStateExtension.h"
#include "session/launcher/SessionLauncher.h"

#include <exception>

namespace Vantrel::Engine
{

using Platform::Debug;
using E = UI::LobbySessionEvent::E;

namespace
{

// Gives the text sent as the level value of the enter-room analytics event, so changing a string
// here changes the reported data. The switch has no default, which lets a compiler warn when an
// enumerator is added without a case; the return after it covers a value that is no enumerator.
const char* SceneTypeName(SceneType type)
{
    switch (type)
    {
    case SceneType::TITLE:
        return "TITLE";
    case SceneType::LOADING:
        return "LOADING";
    case SceneType::LOBBY:
        return "LOBBY";
    case SceneType::GAME_LOBBY:
        return "GAME_LOBBY";
    case SceneType::IN_GAME:
        return "IN_GAME";
    case SceneType::TEST_ROOM:
        return "TEST_ROOM";
    case SceneType::LEVEL_EDITOR:
        return "LEVEL_EDITOR";
    case SceneType::NONE:
        return "NONE";
    }
    return "NONE";
}

// Used for the OnEnterRoom log line. A value outside the listed enumerators is logged as HostJoin.
const char* MatchTypeName(MatchType type)
{
    switch (type)
    {
    case MatchType::HostJoin:
        return "HostJoin";
    case MatchType::Matchmake:
        return "Matchmake";
    case MatchType::TimeAttack:
        return "TimeAttack";
    case MatchType::DailyPuzzle:
        return "DailyPuzzle";
    }
    return "HostJoin";
}

void ShowJoinMatchError()
{
    // The popup's task is not awaited, so the failure paths that end here go on without waiting
    // for it.
    Tools::AnnouncementPopup::Open(
        Data::LocalizationKeyExtension::Get(Data::LocalizationKey::ERROR_MSG_JOIN_MATCH))
        .Forget();
}

void CloseLoading()
{
    // Instance is null until a loading screen has registered itself, and then there is nothing to
    // close.
    if (UI::ICommonLoadingUI* loading = UI::ICommonLoadingUI::Instance())
    {
        loading->Close();
    }
}

void HandOverFpsCounter(SessionLauncher& launcher)
{
    // Without a UI manager, or without a counter below it, the session launcher is handed nothing
    // and the entry carries on.
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        if (auto* counter = screens->gameObject().GetComponentInChildren<Tools::VTFPSCounter>(true))
        {
            launcher.SetFPSCounter(counter);
        }
    }
}

// The level's creator id and name become parts of file paths and storage addresses.
bool HasSafeMapNames(const NetworkRoomInfo& room)
{
    using UserLevelEditor::MapUtils;
    return MapUtils::IsSafePathComponent(room.MapCreatorId.ToString()) &&
           MapUtils::IsSafePathComponent(room.MapName.ToString());
}

// The order of the checks matters: RoomInfo is read only after the game manager exists, counts as
// a valid behaviour and has its state. WaitForRoomName polls this, so each earlier stage simply
// reads as not shown yet.
bool RoomNameShown()
{
    GameManager* game = GameManager::Instance();
    return game != nullptr && Tools::NetworkExtensions::IsValidBehaviour(game) && game->HasState() &&
           !game->RoomInfo.Get().RoomName.ToString().empty();
}

} // namespace

SessionLauncher& GameLauncher::GetOrCreateSessionLauncher()
{
    if (SessionLauncher* launcher = SessionLauncher::Instance())
    {
        return *launcher;
    }
    return Platform::GameObject::Create("SessionLauncher").AddComponent<SessionLauncher>();
}

// Second half of each entry: a launch that succeeded counts as entered only once the game manager
// shows a room name. False means that the session ended first, or that the time ran out and the
// session was shut down here.
Platform::Task<bool> GameLauncher::WaitForRoomName()
{
    // Held as a Ref and asked again on each poll, because the session launcher can go away during
    // the wait. A missing launcher, a missing runner and a stopped runner all count as ended.
    Platform::Ref<SessionLauncher> session(SessionLauncher::Instance());
    const auto ended = [session]
    {
        NetworkRunner* runner = session.Get() != nullptr ? session->Runner() : nullptr;
        return runner == nullptr || !runner->IsRunning();
    };
    const Platform::TimeLimit limit = Core::CommandLineUtils::IsHeadlessMode()
                                          ? Platform::TimeLimit()
                                          : Platform::TimeLimit(RoomNameWaitSeconds);
    // C++ does not allow co_await inside a catch handler, so the handler only sets this flag and
    // the shutdown is awaited after it.
    bool timedOut = false;
    try
    {
        Platform::Task<void> named =
            Platform::WaitUntil([ended] { return RoomNameShown() || ended(); }, {}, limit);
        co_await named;
    }
    catch (const Platform::TimeoutException&)
    {
        timedOut = true;
    }
    if (!timedOut)
    {
        // The wait also finishes when the session ends, so the name is looked at again to tell the
        // two outcomes apart.
        co_return RoomNameShown();
    }
    Debug::LogError("The session's room name did not arrive within " +
                    std::to_string(static_cast<int>(RoomNameWaitSeconds)) + " s; leaving the session");
    if (NetworkRunner* runner = session.Get() != nullptr ? session->Runner() : nullptr)
    {
        Platform::Task<> shutdown = runner->Shutdown(true, Platform::Net::ShutdownReason::Ok);
        co_await shutdown;
    }
    co_return false;
}

// The role matters only for a group: a leader gets MakeGroupFailed, any other role
// JoinGroupFailed. Outside a group it is ignored and both the make and the join failure are
// raised, so listeners to either one hear of it.
void GameLauncher::RaiseJoinFailed(bool group, Engine::LobbySessionState role) const
{
    if (group)
    {
        UI::LobbySessionEvent::Trigger(
            role == Engine::LobbySessionState::GroupLeaderInLobby ? E::MakeGroupFailed : E::JoinGroupFailed);
    }
    else
    {
        UI::LobbySessionEvent::Trigger(E::MakeLobbyFailed);
        UI::LobbySessionEvent::Trigger(E::JoinFailed);
    }
    ShowJoinMatchError();
}

// Gives the caller no result, unlike the two lobby entries: the outcome reaches the UI as session
// events and the error popup. It leaves _lobbySessionState as it finds it.
Platform::Task<void> GameLauncher::OnEnterRoom(NetworkRoomInfo room, SceneType target)
{
    // Turns null when this launcher is destroyed during a co_await, so it has to be checked after
    // a wait before a field is touched again.
    Platform::Ref<GameLauncher> self(this);
    if (_analytics != nullptr && !Core::CommandLineUtils::IsHeadlessMode())
    {
        _analytics->LogEvent("on_enter_room",
                             {Platform::Services::AnalyticsParameter("level", SceneTypeName(target))});
    }
    PlayerManager::ResetPlayerManager();
    Debug::Log("OnEnterRoom: " + room.RoomName.ToString() + " " + MatchTypeName(room.MatchType) + " " +
               std::to_string(static_cast<int>(room.Mode)) + " " + room.MapName.ToString());
    // Checked before a session launcher is fetched or created, so a refused room starts no
    // session.
    if (!HasSafeMapNames(room))
    {
        Debug::LogError("The room's level '" + room.MapCreatorId.ToString() + "/" + room.MapName.ToString() +
                        "' is not a safe name; the room is not entered");
        // A headless process has no player to show the error to; it quits and reports the Failed
        // state instead.
        if (Core::CommandLineUtils::IsHeadlessMode())
        {
            Platform::Task<void> quit =
                Tools::Utils::QuitAfterReporting(Core::DedicatedServerLifecycle::Failed);
            co_await quit;
            co_return;
        }
        CloseLoading();
        RaiseJoinFailed(false, _lobbySessionState);
        co_return;
    }
    Platform::Ref<SessionLauncher> session(&GetOrCreateSessionLauncher());
    VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::UpdateRoom,
                                    VTDebug::DebugRoomInfo{room.MapName.ToString()});
    HandOverFpsCounter(*session);
    SessionLauncherArgs args = GetSessionLauncherArgs(room, target);
    // The player may still be in a party's session. Its end is awaited first, so that the room's
    // launch does not overlap with it.
    if (LobbySessionStateExtension::IsGroup(_lobbySessionState))
    {
        Platform::Task<void> cancel = session->OnGroupCancel();
        co_await cancel;
        if (self.Get() == nullptr)
        {
            co_return;
        }
        // The group's end may have taken the session launcher with it.
        session = &GetOrCreateSessionLauncher();
    }
    Platform::Task<bool> launch = session->Launch(std::move(args));
    const bool ok = co_await launch;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    if (!ok)
    {
        CloseLoading();
        RaiseJoinFailed(false, _lobbySessionState);
        co_return;
    }
    Platform::Task<bool> named = WaitForRoomName();
    if (co_await named)
    {
        UI::LobbySessionEvent::Trigger(E::SuccessMakeLobby);
    }
    else if (self.Get() != nullptr && !Core::CommandLineUtils::IsHeadlessMode())
    {
        // Reached when the launch worked but no room name came, with the launcher still alive and
        // a player to tell.
        CloseLoading();
        RaiseJoinFailed(false, _lobbySessionState);
    }
}

// Gives true only when the launch succeeded and the room name arrived. Standard exceptions from
// the setup or the launch are caught and become an ordinary failure, so they end in the same
// RaiseJoinFailed as a launch that gives false.
Platform::Task<bool> GameLauncher::OnEnterLobby(NetworkRoomInfo room)
{
    Platform::Ref<GameLauncher> self(this);
    bool success = false;
    try
    {
        PlayerManager::ResetPlayerManager();
        Debug::Log("OnEnterLobby: " + room.RoomName.ToString() + " | " + room.MapName.ToString());
        SessionLauncher& launcher = GetOrCreateSessionLauncher();
        VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::UpdateRoom,
                                        VTDebug::DebugRoomInfo{room.MapName.ToString()});
        HandOverFpsCounter(launcher);
        SessionLauncherArgs args = GetSessionLauncherArgs(room, SceneType::NONE);
        // Remembered beyond this call: OnEnterRoom reads it later to decide whether a group has to
        // be cancelled first.
        _lobbySessionState = room.LobbySessionState;
        Platform::Task<bool> launch = launcher.Launch(std::move(args));
        success = co_await launch;
    }
    catch (const std::exception& e)
    {
        Debug::LogError(std::string("Failed to host level: ") + e.what());
        success = false;
    }
    if (self.Get() == nullptr)
    {
        co_return false;
    }
    if (success)
    {
        Platform::Task<bool> named = WaitForRoomName();
        success = co_await named;
        if (success)
        {
            UI::LobbySessionEvent::Trigger(E::SuccessMakeLobby);
            co_return true;
        }
        if (self.Get() == nullptr || Core::CommandLineUtils::IsHeadlessMode())
        {
            co_return false;
        }
    }
    RaiseJoinFailed(false, _lobbySessionState);
    co_return false;
}

// Differs from OnEnterLobby in that the start is limited to GroupStartSeconds and the events
// depend on whether the player leads the group. The room is a by-value parameter, so it lives in
// the coroutine and its role can still be read after all the waits.
Platform::Task<bool> GameLauncher::OnEnterGroup(NetworkRoomInfo room)
{
    Platform::Ref<GameLauncher> self(this);
    bool success = false;
    bool timedOut = false;
    try
    {
        PlayerManager::ResetPlayerManager();
        VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::UpdateRoom,
                                        VTDebug::DebugRoomInfo{room.MapName.ToString()});
        SessionLauncher& launcher = GetOrCreateSessionLauncher();
        HandOverFpsCounter(launcher);
        _lobbySessionState = room.LobbySessionState;
        SessionLauncherArgs args = GetSessionLauncherArgs(room, SceneType::NONE);
        Platform::Task<bool> launch = launcher.Launch(std::move(args));
        // Polls the launch for completion so that a time limit can apply. A timeout ends this
        // wait, not the launch itself, which is why the runner is shut down further below.
        Platform::Task<void> started = Platform::WaitUntil([launch] { return launch.IsCompleted(); }, {},
                                                           Platform::TimeLimit(GroupStartSeconds));
        co_await started;
        success = launch.GetResult();
    }
    catch (const Platform::TimeoutException& e)
    {
        // This handler has to stay ahead of the general one, which would otherwise take a timeout
        // derived from std::exception and leave timedOut false, so the late session would not be
        // shut down.
        Debug::LogError(std::string("Failed to host level: ") + e.what());
        timedOut = true;
        success = false;
    }
    catch (const std::exception& e)
    {
        Debug::LogError(std::string("Failed to host level: ") + e.what());
        success = false;
    }
    // Comes before the check of self, so a session that started too late is stopped even when this
    // launcher is gone. The session launcher is fetched again because it may have been destroyed
    // during the wait.
    if (timedOut)
    {
        SessionLauncher* launcher = SessionLauncher::Instance();
        if (NetworkRunner* runner = launcher != nullptr ? launcher->Runner() : nullptr)
        {
            Platform::Task<> shutdown = runner->Shutdown(true, Platform::Net::ShutdownReason::Ok);
            co_await shutdown;
        }
    }
    if (self.Get() == nullptr)
    {
        co_return false;
    }
    if (success)
    {
        Platform::Task<bool> named = WaitForRoomName();
        success = co_await named;
        if (success)
        {
            UI::LobbySessionEvent::Trigger(_lobbySessionState == Engine::LobbySessionState::GroupLeaderInLobby
                                               ? E::MakeGroupSucceeded
                                               : E::JoinGroupSucceeded);
            co_return true;
        }
        if (self.Get() == nullptr || Core::CommandLineUtils::IsHeadlessMode())
        {
            co_return false;
        }
    }
    // The role this entry asked for, also when a step failed before the state was taken over.
    RaiseJoinFailed(true, room.LobbySessionState);
    co_return false;
}

} // namespace Vantrel::Engine
