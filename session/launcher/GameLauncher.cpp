/*
 * Sets up the process-wide services in Awake and then routes session starts, either from the
 * dedicated server's configuration or from lobby events. Both paths store the network mode in
 * _gameMode before entering, because GetSessionLauncherArgs copies it into the launch arguments.
 * Those arguments carry callbacks that lead back to the launcher for status and to the world spawn
 * for players and world objects. Only the component that wins in Awake sets _isInstance, and the
 * other lifecycle methods do nothing without it.
 */
#include "session/launcher/GameLauncher.h"

#include "framework/core/VT.h"
#include "framework/debugtools/BuildSignatureObject.h"
#include "framework/debugtools/RoomInfoEvent.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "hero/bots/Bot.h"
#include "items/boost/BoostStartup.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/input/InputPlayerActions.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/INetworkSceneManager.h"
#include "platform/services/IAnalytics.h"
#include "platform/toolkit/EventBus.h"
#include "session/assets/AssetManager.h"
#include "session/game/GameManager.h"
#include "session/launcher/ICommonLoadingUI.h"
#include "session/launcher/IWorldSpawn.h"
#include "session/launcher/SessionWorldSpawn.h"
#include "session/players/ISingleGameBots.h"
#include "session/scenes/GameSceneManager.h"
#include "skills/SkillsStartup.h"

namespace Vantrel::Engine
{

using Platform::Debug;
using E = UI::LobbySessionEvent::E;

namespace
{

const char* ConnectionStatusName(ConnectionStatus status)
{
    switch (status)
    {
    case ConnectionStatus::Disconnected:
        return "Disconnected";
    case ConnectionStatus::Connecting:
        return "Connecting";
    case ConnectionStatus::Failed:
        return "Failed";
    case ConnectionStatus::Connected:
        return "Connected";
    case ConnectionStatus::Loading:
        return "Loading";
    case ConnectionStatus::Loaded:
        return "Loaded";
    }
    // The switch has no default, so compilers that check enum switches can point out a new status
    // without a name; this line catches values outside the enum.
    return "Unknown";
}

} // namespace

Platform::Ref<GameLauncher>& GameLauncher::InstanceRef()
{
    // A function-local static is built on first use, so the reference is ready whichever
    // translation unit asks first.
    static Platform::Ref<GameLauncher> instance;
    return instance;
}

// _world is declared before _worldSpawn and so initialized first; swapping the declarations would
// copy a pointer that is not yet constructed.
GameLauncher::GameLauncher() : _world(std::make_shared<SessionWorldSpawn>()), _worldSpawn(_world) {}

// The copy gets its own world spawn. If the source used its built-in one, the copy is pointed at
// its own as well, so the two do not share templates; a replacement set through SetWorldSpawn
// stays shared. The instance flag, status, mode and managers are not copied and start at their
// defaults, for Awake to fill in.
GameLauncher::GameLauncher(const GameLauncher& other)
    : Cloneable(other), IGameLauncher(), Platform::EventListener<UI::LobbySessionEvent>(),
      _buildSignature(other._buildSignature), _analytics(other._analytics),
      _world(std::make_shared<SessionWorldSpawn>(*other._world)),
      _worldSpawn(other._worldSpawn == other._world ? _world : other._worldSpawn)
{
}

// Defined here because the header only forward-declares InputPlayerActions, and destroying the
// unique_ptr needs the complete type.
GameLauncher::~GameLauncher() = default;

void GameLauncher::SetBuildSignature(std::shared_ptr<const Core::BuildSignatureObject> signature)
{
    _buildSignature = std::move(signature);
}

void GameLauncher::SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
{
    _analytics = std::move(analytics);
}

// Templates go to the launcher's own world spawn, even when a replacement is set.
void GameLauncher::SetWorldTemplates(const WorldTemplates& templates)
{
    _world->SetTemplates(templates);
}

void GameLauncher::SetBotGenerator(BotDataGenerator* generator)
{
    _world->SetBotGenerator(generator);
}

// Affects only launch arguments built afterwards; earlier ones hold the world spawn they were
// given.
void GameLauncher::SetWorldSpawn(std::shared_ptr<IWorldSpawn> worldSpawn)
{
    _worldSpawn = std::move(worldSpawn);
}

bool GameLauncher::RegisterBot(GameManager& gm, const BotData& bot)
{
    return SessionWorldSpawn::RegisterBot(gm, bot);
}

// Registration comes first, so a full participant list stops the bot before anything is spawned.
// The result reports registration only: it is true even when no record could be spawned.
bool GameLauncher::AddBot(NetworkRunner& runner, const BotData& bot)
{
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr || !RegisterBot(*gm, bot))
    {
        return false;
    }
    if (Bot* record = SpawnBot(runner, bot))
    {
        record->SpawnAgent();
    }
    return true;
}

// Uses the launcher's own world spawn, not a replacement.
Bot* GameLauncher::SpawnBot(NetworkRunner& runner, const BotData& bot)
{
    return _world->SpawnBot(runner, bot);
}

Platform::Transform* GameLauncher::SessionObjectsRoot()
{
    return &transform();
}

void GameLauncher::Awake()
{
    // A second launcher destroys its object and returns before touching any global service, so the
    // first one's registrations stay in place.
    if (InstanceRef().Get() != nullptr && InstanceRef().Get() != this)
    {
        Platform::Object::Destroy(&gameObject());
        return;
    }
    _isInstance = true;
    Platform::Object::DontDestroyOnLoad(&gameObject());
    InstanceRef() = this;
    IGameLauncher::SetInstance(this);
    Platform::Application::SetTargetFrameRate(FrameRate);
    StatsManager::Instance().Initialize();
    gameObject().AddComponent<SkillsStartup>();
    gameObject().AddComponent<Item::BoostStartup>();
    Core::VT::SetAssetManager(static_cast<Core::IAssetManager*>(&AssetManager::Instance()));
    _agentManager = std::make_shared<AgentManager>();
    Core::VT::SetAgentManager(std::static_pointer_cast<Core::IAgentManager>(_agentManager));
    _playerManager = std::make_shared<PlayerManager>();
    Core::VT::SetPlayerManager(std::static_pointer_cast<Core::IPlayerManager>(_playerManager));
    // OnEnable and OnDisable dereference this without a null check, so it has to exist before
    // _isInstance lets them run.
    _inputActions = std::make_unique<InputPlayerActions>();
    // This registers a raw pointer into _world, which OnDestroy takes back before the member is
    // released.
    ISingleGameBots::SetInstance(_world.get());
}

void GameLauncher::OnEnable()
{
    // A duplicate never created its input actions; without this test it would dereference null
    // here.
    if (!_isInstance)
    {
        return;
    }
    _inputActions->Enable();
    Platform::EventBus::Register<UI::LobbySessionEvent>(*this);
}

void GameLauncher::OnDisable()
{
    if (!_isInstance)
    {
        return;
    }
    _inputActions->Disable();
    Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this);
}

void GameLauncher::OnDestroy()
{
    if (!_isInstance)
    {
        return;
    }
    // Each global is cleared only if it still points here, so a launcher going away does not
    // unregister one that has taken its place.
    if (InstanceRef().Get() == this)
    {
        InstanceRef() = nullptr;
    }
    if (IGameLauncher::Instance() == this)
    {
        IGameLauncher::SetInstance(nullptr);
    }
    if (ISingleGameBots::Instance() == _world.get())
    {
        ISingleGameBots::SetInstance(nullptr);
    }
}

void GameLauncher::Start()
{
    if (_isInstance)
    {
        StartUp().Forget();
    }
}

// Runs on every build, but only a headless one continues into a session; elsewhere the player's
// lobby events start one.
Platform::Task<void> GameLauncher::StartUp()
{
    // The cast gives null when there is no scene manager or it is of another type, and the link is
    // then skipped.
    if (auto* scenes = dynamic_cast<GameSceneManager*>(IGameSceneManager::Instance()))
    {
        scenes->SetGameLauncher(this);
    }
    OnConnectionStatusUpdate(nullptr, ConnectionStatus::Disconnected, "");
    const std::string signature = _buildSignature != nullptr ? _buildSignature->Signature : std::string();
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        Debug::LogWarning("Started with version " + signature);
        co_return;
    }
    Debug::LogWarning("Started as headless server instance with version " + signature);
    Platform::Task<void> start = StartDedicatedServer();
    co_await start;
}

// Without a configuration there is no session name or map to start with, so it stops with an
// error. The endpoint factory and metrics are optional and skipped when absent.
Platform::Task<void> GameLauncher::StartDedicatedServer()
{
    IDedicatedServerConfig* config = IDedicatedServerConfig::Instance();
    if (config == nullptr)
    {
        Debug::LogError("No dedicated server configuration; no session is started");
        co_return;
    }
    if (IVTServiceEndpointFactory* endpoints = IVTServiceEndpointFactory::Instance())
    {
        // Stage and region are set before the clients are initialized, so that initialization can
        // see them.
        endpoints->SetCurrentStage(config->Stage());
        endpoints->SetCurrentRegion(config->Region());
        endpoints->InitServiceClients();
    }
    Debug::LogWarning("Starting session " + config->SessionName() + " in region " + config->Region());
    if (Core::VTMetricsManager* metrics = Core::VTMetricsManager::Current())
    {
        metrics->InitMetrics();
    }
    _gameMode = GameMode::Server;
    NetworkRoomInfo room;
    room.Region = config->Region();
    room.RoomName = config->SessionName();
    room.MapCreatorId = config->MapCreatorId();
    room.MapName = config->MapName();
    // The type "ServerTypeEphemeral" opens the waiting lobby; any other text goes straight into
    // the match.
    const SceneType target =
        config->ServerType() == EphemeralServerType ? SceneType::GAME_LOBBY : SceneType::IN_GAME;
    Platform::Task<void> enter = OnEnterRoom(room, target);
    co_await enter;
}

// Takes a snapshot of the launcher's current mode, world spawn and templates, so set these before
// calling it.
SessionLauncherArgs GameLauncher::GetSessionLauncherArgs(const NetworkRoomInfo& room, SceneType target)
{
    // The status callback holds a Ref instead of this, so a report arriving after the launcher is
    // gone does nothing.
    const Platform::Ref<GameLauncher> self(this);
    SessionLauncherArgs args;
    args.GameMode = _gameMode;
    args.RoomInfo = room;
    args.SceneManager = dynamic_cast<Platform::Net::INetworkSceneManager*>(IGameSceneManager::Instance());
    args.OnConnectionStatusUpdate =
        [self](NetworkRunner* runner, ConnectionStatus status, const std::string& reason)
    {
        if (GameLauncher* launcher = self.Get())
        {
            launcher->OnConnectionStatusUpdate(runner, status, reason);
        }
    };
    // A replacement set to null falls back to the launcher's own world spawn. The callbacks below
    // capture this shared pointer by value, which keeps the spawn object alive as long as they
    // exist.
    const std::shared_ptr<IWorldSpawn> world =
        _worldSpawn != nullptr ? _worldSpawn : std::static_pointer_cast<IWorldSpawn>(_world);
    if (world != nullptr)
    {
        args.OnSpawnWorld = [world](NetworkRunner& runner, const NetworkRoomInfo& info)
        { world->OnSpawnWorld(runner, info); };
        args.OnSpawnPlayer =
            [world](NetworkRunner& runner, Platform::Net::PlayerRef player, bool isMatchmaking)
        { world->OnSpawnPlayer(runner, player, isMatchmaking); };
        args.OnDespawnPlayer = [world](NetworkRunner& runner, Platform::Net::PlayerRef player)
        { world->OnDespawnPlayer(runner, player); };
    }
    args.SceneType = target;
    // The list comes from the launcher's own world spawn even when a replacement runs the
    // spawning. A new session template must be added here too to be included in SessionTemplates.
    const WorldTemplates& templates = _world->Templates();
    for (const Platform::Net::NetworkObject* session :
         {templates.GameManager, templates.GamePhaseManager, templates.TeamManager,
          templates.ItemObjectSpawner, templates.HeroSpawner, templates.Player, templates.Bot,
          templates.EmojiSync})
    {
        if (session != nullptr)
        {
            args.SessionTemplates.insert(session);
        }
    }
    return args;
}

void GameLauncher::SetLobbyUI(UI::ILobbyUI& lobbyUI)
{
    // The lobby screen may outlive the launcher, so its callback checks the Ref before setting the
    // mode.
    const Platform::Ref<GameLauncher> self(this);
    lobbyUI.SetOnGameModeUpdated(
        [self](GameMode mode)
        {
            if (GameLauncher* launcher = self.Get())
            {
                launcher->SetGameMode(mode);
            }
        });
    VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::ClearRoom);
}

void GameLauncher::OnConnectionStatusUpdate(NetworkRunner*, ConnectionStatus status,
                                            const std::string& reason)
{
    // Late reports during teardown are dropped, leaving the last status as it was.
    if (IsDestroyRequested() || gameObject().IsDestroyRequested())
    {
        return;
    }
    Debug::Log(std::string(ConnectionStatusName(status)) + " " + reason);
    _status = status;
}

void GameLauncher::LogAnalytics(const char* name) const
{
    // Without an analytics service, or on a headless build, the event is silently dropped.
    if (_analytics != nullptr && !Core::CommandLineUtils::IsHeadlessMode())
    {
        _analytics->LogEvent(name);
    }
}

// Entries run as forgotten tasks, so this handler does not wait for the lobby; their outcome is
// handled by the success and failure cases.
void GameLauncher::OnEvent(const UI::LobbySessionEvent& event)
{
    switch (event.EventType)
    {
    case E::MakeLobby:
        LogAnalytics("host");
        if (UI::ICommonLoadingUI* loading = UI::ICommonLoadingUI::Instance())
        {
            // Stays open until SuccessMakeLobby or MakeLobbyFailed closes it; joining does not
            // open it here.
            loading->Open();
        }
        // Set before OnEnterLobby starts, so launch arguments built during the entry see Host
        // instead of the previous mode.
        _gameMode = GameMode::Host;
        OnEnterLobby(event.RoomInfo).Forget();
        break;
    case E::SuccessMakeLobby:
        if (UI::ICommonLoadingUI* loading = UI::ICommonLoadingUI::Instance())
        {
            loading->Close();
        }
        break;
    case E::MakeLobbyFailed:
        if (UI::ICommonLoadingUI* loading = UI::ICommonLoadingUI::Instance())
        {
            loading->Close();
        }
        // Back to None, so the launcher no longer reports a lobby state from the failed attempt.
        _lobbySessionState = Engine::LobbySessionState::None;
        break;
    case E::JoinLobby:
        LogAnalytics("join");
        _gameMode = GameMode::Client;
        OnEnterLobby(event.RoomInfo).Forget();
        break;
    case E::JoinFailed:
        _lobbySessionState = Engine::LobbySessionState::None;
        break;
    default:
        break;
    }
}

} // namespace Vantrel::Engine
