/*
 * Starts a networked session, answers the runner's callbacks while it lasts and tears it down at
 * shutdown. Launch stores the arguments that the other methods read, puts the runner and its
 * object pool on the launcher's own scene object, starts the runner, then may spawn the world and
 * ask for the target scene. On a server, a join spawns the world if it is still pending, then the
 * player once a team manager exists. Lobby events arrive over the event bus and lead to a game
 * start or a shutdown. Tasks hold a Ref to the launcher and check it after waiting, because the
 * object may be destroyed meanwhile.
 */
#include "session/launcher/SessionLauncher.h"

#include "data/localization/LocalizationManager.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/debugtools/VTFPSCounter.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/ILifecycleReporter.h"
#include "framework/tools/NetworkExtensions.h"
#include "framework/tools/UtilsDedicatedServer.h"
#include "match/core/session/IGameLauncher.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/Text.h"
#include "session/assets/AssetManager.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/ShutdownTexts.h"
#include "session/players/ILobbyGameStarter.h"
#include "session/pools/NetworkObjectPool.h"

#include <exception>

namespace Vantrel::Engine
{

using Platform::Debug;
using Platform::Net::GameMode;
using Platform::Net::ShutdownReason;

namespace
{

// Hands back the component already on the object, so a second launch there does not stack another
// pool or runner.
template <class T> T& GetOrAdd(Platform::GameObject& object)
{
    if (T* existing = object.GetComponent<T>())
    {
        return *existing;
    }
    return object.AddComponent<T>();
}

// NONE also stands for "no scene manager". OnShutdown then takes its full teardown path, as it
// does for any scene other than the lobby.
SceneType CurrentScene()
{
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    return scenes != nullptr ? scenes->SceneType() : SceneType::NONE;
}

// Without a scene manager the request is dropped silently; callers get no sign of it.
void SwitchScene(SceneType scene)
{
    if (IGameSceneManager* scenes = IGameSceneManager::Instance())
    {
        scenes->SetGameScene(scene, "");
    }
}

void OpenPopup(const std::string& text)
{
    Tools::AnnouncementPopup::Open(text).Forget();
}

} // namespace

Platform::Ref<SessionLauncher>& SessionLauncher::InstanceRef()
{
    static Platform::Ref<SessionLauncher> instance;
    return instance;
}

// The launcher that woke last is the one Instance() returns.
void SessionLauncher::Awake()
{
    InstanceRef() = this;
}

void SessionLauncher::OnEnable()
{
    Platform::EventBus::Register<UI::LobbySessionEvent>(*this);
}

void SessionLauncher::OnDisable()
{
    Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this);
}

// When there is no valid phase manager the stored phase is left as it was, which is what lets it
// outlast the manager. Launch resets it to None, so a finished match cannot mark the next session
// as ended.
void SessionLauncher::LateUpdate()
{
    if (Core::IGamePhaseManager* phases = MatchPhaseQuery::ValidPhaseManager())
    {
        _lastSeenPhase = phases->CurrentPhase();
    }
}

void SessionLauncher::OnDestroy()
{
    if (NetworkRunner* runner = _runner.Get())
    {
        runner->RemoveCallbacks(*this);
    }
    // A newer launcher may have taken the instance in its Awake; the older one must not clear it
    // on its way out.
    if (InstanceRef().Get() == this)
    {
        InstanceRef() = nullptr;
    }
}

Platform::Task<bool> SessionLauncher::Launch(SessionLauncherArgs args)
{
    // The coroutine can outlive its launcher. After a co_await, members may be touched only once
    // this Ref has been found non-null.
    Platform::Ref<SessionLauncher> self(this);
    _launcherArgs = std::move(args);
    _lastSeenPhase = GamePhase::None;
    SetConnectionStatus(ConnectionStatus::Connecting, "");

    Platform::Object::DontDestroyOnLoad(&gameObject());
    NetworkObjectPool& pool = GetOrAdd<NetworkObjectPool>(gameObject());
    NetworkRunner& runner = GetOrAdd<NetworkRunner>(gameObject());
    _pool = &pool;
    // A relaunch that finds the same runner skips the registration, since the launcher is already
    // among its callbacks.
    if (_runner.Get() != &runner)
    {
        runner.AddCallbacks(*this);
    }
    _runner = &runner;

    NetworkConnectionSettings& settings = NetworkConnectionSettings::Instance();
    // The pool gets its templates before StartGame, because it is handed to the runner below as
    // the provider of its objects.
    pool.SetTemplates(settings.Templates());
    pool.SetSessionTemplates(_launcherArgs.SessionTemplates);
    const std::string region = _launcherArgs.RoomInfo.Region.ToString();
    // An empty room region leaves the settings' fixed region untouched, and that value is what the
    // start arguments carry.
    if (!region.empty())
    {
        settings.SetFixedRegion(region);
    }
    if (AssetManager* assets = AssetManager::Current())
    {
        assets->Initialize(&runner);
    }
    Core::VT::SetNetworkObjectPoolManager(static_cast<Core::INetworkObjectPoolManager*>(&pool));

    const std::string roomName = _launcherArgs.RoomInfo.RoomName.ToString();
    Debug::Log("starting with region: " + settings.FixedRegion() + " | session name: " + roomName + " as " +
               Platform::Net::GameModeName(_launcherArgs.GameMode));
    Platform::Net::StartGameArgs start;
    start.Mode = _launcherArgs.GameMode;
    start.SessionName = roomName;
    start.ObjectProvider = &pool;
    start.SceneManager = _launcherArgs.SceneManager;
    // A scene-manager hook hands each scene's networked objects to the runner itself, after the scene's
    // switch; without one the runner takes them as each scene finishes loading.
    start.RegisterLoadedScenes = _launcherArgs.SceneManager == nullptr;
    start.PlayerCount = 4;
    start.Region = settings.FixedRegion();
    start.Address = settings.Address();
    start.Directory = settings.DirectoryFor(start.Mode);
    start.Transport = settings.CreateTransport();
    start.Templates = settings.Templates();
    start.ConnectTimeoutSeconds = settings.ConnectTimeoutSeconds();
    start.ConnectionToken = settings.ConnectionToken();

    bool started = false;
    _startError.clear();
    try
    {
        const Platform::Net::StartGameResult result = co_await runner.StartGame(std::move(start));
        started = result.Ok;
        if (!started && self.Get() != nullptr)
        {
            // The runner's own message is preferred; with an empty one, the name of the shutdown
            // reason is kept, so a start that failed without a message still leaves a cause in
            // StartError().
            self->_startError = result.ErrorMessage.empty() ? Platform::Net::ShutdownReasonName(result.Reason)
                                                            : result.ErrorMessage;
        }
    }
    catch (const std::exception& e)
    {
        Debug::Log(std::string("start game exception: ") + e.what());
        started = false;
        if (self.Get() != nullptr)
        {
            self->_startError = e.what();
        }
    }
    if (self.Get() == nullptr)
    {
        co_return false;
    }
    Debug::Log(std::string("start game- result: ") + (started ? "True" : "False"));
    if (!started)
    {
        // A failed start in the ClientInLobby state opens no popup; the caller learns of it from
        // the false result and StartError().
        if (_launcherArgs.RoomInfo.LobbySessionState != LobbySessionState::ClientInLobby)
        {
            OpenPopup(Data::LocalizationManager::Instance().Get("error_msg_join_match"));
        }
        co_return false;
    }
    // With no target scene the launch ends here without spawning the world. OnSpawnWorld stays
    // pending until InstantiatePlayer runs for the first player on a server.
    if (_launcherArgs.SceneType == SceneType::NONE)
    {
        co_return true;
    }

    co_await Platform::Delay(1.0f);
    if (self.Get() == nullptr)
    {
        co_return false;
    }
    // The runner is read again because it may have stopped or been destroyed during the delay. A
    // player who joined in that second has already had the world spawned, and SpawnWorldOnce then
    // does nothing.
    NetworkRunner* live = _runner.Get();
    if (live != nullptr && live->IsRunning() && live->IsServer())
    {
        Debug::Log(std::string(Platform::Net::GameModeName(live->Mode())) + " Mode - Spawning World");
        SpawnWorldOnce(*live, _launcherArgs.RoomInfo);
    }
    if (!_onApplicationQuit)
    {
        SwitchScene(_launcherArgs.SceneType);
    }
    co_return true;
}

// Both Launch and InstantiatePlayer come here, whichever is first. The callback is moved out and
// cleared before it is called, so a nested call made while the world is spawning finds nothing to
// run, and IsWorldPending() is already false by then.
void SessionLauncher::SpawnWorldOnce(NetworkRunner& runner, const NetworkRoomInfo& roomInfo)
{
    auto spawnWorld = std::move(_launcherArgs.OnSpawnWorld);
    _launcherArgs.OnSpawnWorld = nullptr;
    if (spawnWorld)
    {
        spawnWorld(runner, roomInfo);
    }
}

// The status is stored before the callback runs, so a callback that reads Status() gets the new
// value.
void SessionLauncher::SetConnectionStatus(ConnectionStatus status, const std::string& message)
{
    _status = status;
    if (_launcherArgs.OnConnectionStatusUpdate)
    {
        _launcherArgs.OnConnectionStatusUpdate(_runner.Get(), status, message);
    }
}

void SessionLauncher::SetFPSCounter(Tools::VTFPSCounter* counter)
{
    _fpsCounter = counter;
}

// Needs a running server whose local player has a record that implements ILobbyGameStarter. In
// other cases, a missing record included, the cast yields null and the call does nothing.
void SessionLauncher::StartGame()
{
    NetworkRunner* runner = _runner.Get();
    if (runner == nullptr || !runner->IsRunning() || !runner->IsServer())
    {
        return;
    }
    if (auto* starter = dynamic_cast<ILobbyGameStarter*>(PlayerManager::Get(runner->LocalPlayer())))
    {
        starter->RPC_StartGameInLobby();
    }
}

void SessionLauncher::StartSingleGameWithBot()
{
    NetworkRunner* runner = _runner.Get();
    if (runner == nullptr || !runner->IsRunning() || !runner->IsServer())
    {
        return;
    }
    if (auto* starter = dynamic_cast<ILobbyGameStarter*>(PlayerManager::Get(runner->LocalPlayer())))
    {
        starter->StartSingleGameWithBot();
    }
}

// Shuts the runner down, then waits for OnShutdown to clear the flag. OnShutdown does that only in
// the lobby scene and for the client, group leader and group member states, so call this from one
// of those.
Platform::Task<void> SessionLauncher::OnGroupCancel()
{
    Platform::Ref<SessionLauncher> self(this);
    // Set before the shutdown starts: OnShutdown may run while Shutdown is awaited, and setting
    // the flag afterwards would undo its clearing and leave the wait below without an end.
    _waitingForGroupCancel = true;
    if (NetworkRunner* runner = _runner.Get())
    {
        co_await runner->Shutdown(false, ShutdownReason::Ok);
    }
    Debug::Log("Wait for group cancel");
    Platform::Task<void> cancelled =
        Platform::WaitUntil([self] { return self.Get() == nullptr || !self->_waitingForGroupCancel; });
    co_await cancelled;
    Debug::Log("Group cancelled");
}

void SessionLauncher::OnPlayerJoined(NetworkRunner& runner, PlayerRef player)
{
    Debug::Log("Player Joined " + player.ToString());
    // Spawning is the server's work; a client only hands the runner to its frame counter.
    if (runner.IsServer())
    {
        Debug::Log(std::string(Platform::Net::GameModeName(runner.Mode())) + " - Spawning Player");
        InstantiatePlayer(runner, player, SessionRole::IsDedicatedServer(&runner));
    }
    if (Tools::VTFPSCounter* counter = _fpsCounter.Get())
    {
        counter->SetRunner(&runner);
    }
}

void SessionLauncher::InstantiatePlayer(NetworkRunner& runner, PlayerRef player, bool isMatchmaking)
{
    // The world has to come first: the player's spawn waits for a team manager, and the world's
    // spawn is expected to bring it.
    if (_launcherArgs.OnSpawnWorld && runner.IsServer())
    {
        SpawnWorldOnce(runner, _launcherArgs.RoomInfo);
    }
    SpawnPlayerWhenTeamsExist(Platform::Ref<NetworkRunner>(&runner), player, isMatchmaking).Forget();
}

// The wait ends in one of three ways: a valid team manager leads to OnSpawnPlayer, a stopped
// runner ends the task quietly, and TeamManagerWaitSeconds without either disconnects the player.
Platform::Task<void> SessionLauncher::SpawnPlayerWhenTeamsExist(Platform::Ref<NetworkRunner> runner,
                                                                PlayerRef player, bool isMatchmaking)
{
    Platform::Ref<SessionLauncher> self(this);
    const auto gone = [runner] { return runner.Get() == nullptr || !runner->IsRunning(); };
    try
    {
        Platform::Task<void> teamManager = Platform::WaitUntil(
            [gone]() -> bool
            {
                auto* teams = dynamic_cast<Platform::Net::NetworkBehaviour*>(Core::VT::TeamManager());
                // Testing gone() here ends the wait as soon as the session stops. Otherwise a
                // player of a closed session would run into the timeout and be logged as an error.
                return Tools::NetworkExtensions::IsValidBehaviour(teams) || gone();
            },
            {}, Platform::TimeLimit(TeamManagerWaitSeconds));
        co_await teamManager;
    }
    catch (const Platform::TimeoutException&)
    {
        Debug::LogError("No team manager " + std::to_string(static_cast<int>(TeamManagerWaitSeconds)) +
                        " s after " + player.ToString() + " joined; disconnecting the player");
        if (!gone())
        {
            runner->Disconnect(player);
        }
        co_return;
    }
    // The wait also succeeds when the runner has stopped, so success alone does not prove that
    // there are teams to join.
    if (self.Get() == nullptr || gone())
    {
        co_return;
    }
    if (self->_launcherArgs.OnSpawnPlayer)
    {
        self->_launcherArgs.OnSpawnPlayer(*runner, player, isMatchmaking);
    }
}

void SessionLauncher::OnPlayerLeft(NetworkRunner& runner, PlayerRef player)
{
    Debug::Log("Player Left " + player.ToString());
    if (_launcherArgs.OnDespawnPlayer)
    {
        _launcherArgs.OnDespawnPlayer(runner, player);
    }
    // The status itself does not change; it is sent again so that the listener gets the message.
    SetConnectionStatus(_status, "Player Left");
    if (Core::VTMetricsManager* metrics = Core::VTMetricsManager::Current())
    {
        metrics->RecordMetricStopwatch("player_left:" + player.ToString());
    }
}

void SessionLauncher::OnConnectedToServer(NetworkRunner&)
{
    Debug::Log("Connected to server");
}

void SessionLauncher::OnDisconnectedFromServer(NetworkRunner&)
{
    Debug::Log("Disconnected from server");
    SetConnectionStatus(ConnectionStatus::Disconnected, "");
    // The event comes back to OnEvent while the launcher is enabled, which shuts the runner down
    // if it is still running.
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::ExitRoom);
}

void SessionLauncher::OnConnectFailed(NetworkRunner&, const Platform::Net::NetAddress&,
                                      Platform::Net::NetConnectFailedReason reason)
{
    const std::string name = Platform::Net::NetConnectFailedReasonName(reason);
    Debug::Log("Connect failed " + name);
    SetConnectionStatus(ConnectionStatus::Failed, name);
    // A headless process ends itself and reports Failed instead of opening a popup.
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Tools::Utils::QuitAfterReporting(Core::DedicatedServerLifecycle::Failed).Forget();
        return;
    }
    if (reason == Platform::Net::NetConnectFailedReason::ServerFull)
    {
        OpenPopup("Server is full!");
        return;
    }
    Debug::Log("Connection failed: " + name);
}

// Has two paths. In the lobby scene, a session with a lobby state returns early and keeps its
// objects, the runner included; the client and group states also announce ExitRoom and release
// OnGroupCancel. Anything else, the None state in the lobby included, goes through the full
// teardown below.
void SessionLauncher::OnShutdown(NetworkRunner& runner, ShutdownReason reason)
{
    Debug::Log("OnShutdown");
    const SceneType scene = CurrentScene();
    if (scene == SceneType::LOBBY)
    {
        switch (_launcherArgs.RoomInfo.LobbySessionState)
        {
        case LobbySessionState::ClientInLobby:
        case LobbySessionState::GroupLeaderInLobby:
        case LobbySessionState::GroupMemberInLobby:
            UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::ExitRoom);
            _waitingForGroupCancel = false;
            Debug::Log("Wait for group cancel = false");
            return;
        case LobbySessionState::HostInLobby:
            return;
        case LobbySessionState::None:
            break;
        }
    }
    const std::string text = ShutdownTexts::TextOf(reason);
    // The phase manager may already be gone, so the last phase seen counts as well. If the final
    // LateUpdate stored GameResult, matchEnded is true whatever the live query says, and neither
    // the popup nor the switch to the lobby follows.
    const bool matchEnded =
        MatchPhaseQuery::IsInPhase(GamePhase::GameResult) || _lastSeenPhase == GamePhase::GameResult;
    if (ShutdownTexts::IsShownFor(reason) && !matchEnded)
    {
        OpenPopup(text);
    }
    // Reported ahead of ReleaseSession, which asks for the runner's object to be destroyed, so the
    // callback does not receive a runner on its way out. The mode is read early for the same
    // reason.
    SetConnectionStatus(ConnectionStatus::Disconnected, text);
    const bool dedicated = runner.Mode() == GameMode::Server;
    ReleaseSession(runner);
    if (dedicated)
    {
        if (auto* reporter = Platform::Object::FindObjectOfType<Core::ILifecycleReporter>(true))
        {
            reporter->UpdateLifecycle(Core::DedicatedServerLifecycle::Pending);
        }
    }
    // After a finished match the current scene stays up, so the result is not cut short by the
    // disconnect.
    if (!_onApplicationQuit && scene != SceneType::LOBBY && !matchEnded)
    {
        SwitchScene(SceneType::LOBBY);
    }
}

// Empties the pools first, then destroys the session's objects, and asks for the runner's object
// last. Launch puts the runner on the launcher's own object, so for such a runner this ends the
// launcher too, and OnDestroy drops the callbacks and the instance.
void SessionLauncher::ReleaseSession(NetworkRunner& runner)
{
    if (NetworkObjectPool* pool = _pool.Get())
    {
        pool->ClearPools();
    }
    if (PoolManager* pools = PoolManager::Current())
    {
        pools->Clear();
    }
    for (Platform::Net::NetworkObject* object :
         Platform::Object::FindObjectsOfType<Platform::Net::NetworkObject>())
    {
        // Objects of another runner in the same process are kept. Those without a runner belong to
        // no running session and go as well.
        if (object->Runner() == nullptr || object->Runner() == &runner)
        {
            Platform::Object::Destroy(&object->gameObject());
        }
    }
    // The process keeps its one game launcher; the session's objects parented under it go.
    if (IGameLauncher* launcher = IGameLauncher::Instance())
    {
        if (Platform::Transform* root = launcher->SessionObjectsRoot())
        {
            for (std::size_t i = 0; i < root->ChildCount(); ++i)
            {
                // The index loop counts on Destroy leaving the child attached for now. If children
                // were detached at once, child 1 would move to index 0 and be skipped as i goes to
                // 1.
                Platform::Object::Destroy(&root->GetChild(i).gameObject());
            }
        }
    }
    PlayerManager::ResetPlayerManager();
    // The shutdown may have asked for this already; the test avoids a second request.
    if (!runner.gameObject().IsDestroyRequested())
    {
        Platform::Object::Destroy(&runner.gameObject());
    }
}

void SessionLauncher::OnEvent(const UI::LobbySessionEvent& event)
{
    switch (event.EventType)
    {
    case UI::LobbySessionEvent::E::PlayGame:
        StartGame();
        break;
    case UI::LobbySessionEvent::E::CancelJoin:
    case UI::LobbySessionEvent::E::ExitRoom:
        // OnShutdown and OnDisconnectedFromServer raise ExitRoom themselves, so the event can
        // arrive when the runner has already stopped; the running test makes it a no-op then.
        if (NetworkRunner* runner = _runner.Get(); runner != nullptr && runner->IsRunning())
        {
            runner->Shutdown(true, ShutdownReason::Ok).Forget();
        }
        break;
    default:
        break;
    }
}

} // namespace Vantrel::Engine
