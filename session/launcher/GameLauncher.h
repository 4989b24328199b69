#pragma once

#include "data/tables/ModeType.h"
#include "match/core/modes/bots/BotData.h"
#include "match/core/session/IGameLauncher.h"
#include "match/core/session/SceneType.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/GameMode.h"
#include "platform/toolkit/EventListener.h"
#include "session/launcher/ConnectionStatus.h"
#include "session/launcher/SessionLauncherArgs.h"
#include "session/launcher/WorldTemplates.h"

#include <memory>
#include <string>

namespace Vantrel::Core
{
struct BuildSignatureObject;
}

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::UI
{
class ILobbyUI;
}

namespace Vantrel::Engine
{

class AgentManager;
class Bot;
class BotDataGenerator;
class GameManager;
class InputPlayerActions;
class IWorldSpawn;
class PlayerManager;
class SessionLauncher;
class SessionWorldSpawn;

// The persistent component through which every networked session is entered: a room (a matchmade or
// time-attack match, a dedicated server's match or waiting lobby, the level editor), the player's own lobby
// and a party group's lobby. At creation it sets up the process-wide services (frame rate, stat and skill
// registries, the service locator's managers, the input actions); it keeps the lobby state and the mode of
// the own lobby, answers the lobby screens' session events, and hands the session launcher the world-spawn
// calls. One per process: a later one removes itself.
class GameLauncher final : public Platform::Cloneable<GameLauncher>,
                           public IGameLauncher,
                           public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    using NetworkRunner = Platform::Net::NetworkRunner;
    using GameMode = Platform::Net::GameMode;

    static constexpr int FrameRate = 60;
    // How long a party group's session may take to start.
    static constexpr float GroupStartSeconds = 10.0f;
    // How long a client waits for the session's game manager to show the room's name.
    static constexpr float RoomNameWaitSeconds = 60.0f;
    static constexpr const char* EphemeralServerType = "ServerTypeEphemeral";

    GameLauncher();
    GameLauncher(const GameLauncher& other);
    ~GameLauncher() override;

    // The one launcher, or null.
    static GameLauncher* Instance() { return InstanceRef().Get(); }

    // ---- set on the object before it starts
    void SetBuildSignature(std::shared_ptr<const Core::BuildSignatureObject> signature);
    // Where the session-entry analytics go (none: not sent); never sent in the headless build.
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics);
    // The networked templates the session's world, players and bots are spawned from.
    void SetWorldTemplates(const WorldTemplates& templates);
    // The bot generator of a dedicated server's bot fill (not owned; none: the process's one).
    void SetBotGenerator(BotDataGenerator* generator);
    // Replaces the world spawn the state authority runs for the sessions entered here; none: the
    // launcher's own, built from the world templates (the default).
    void SetWorldSpawn(std::shared_ptr<IWorldSpawn> worldSpawn);

    // ---- world spawn (state authority)
    // The bot's participant entry and its place among the loaded players; false, registering nothing, when
    // the participant list is full.
    bool RegisterBot(GameManager& gm, const BotData& bot);
    // The bot's networked record under the launcher, the player object of its player reference, in a team
    // of its own; null when it cannot be spawned.
    Bot* SpawnBot(NetworkRunner& runner, const BotData& bot);
    bool AddBot(NetworkRunner& runner, const BotData& bot) override;

    // ---- state
    Engine::LobbySessionState LobbySessionState() const override { return _lobbySessionState; }
    void SetLobbySessionState(Engine::LobbySessionState state) { _lobbySessionState = state; }
    Data::ModeType LobbySessionModeType() const { return _lobbySessionModeType; }
    void SetLobbySessionModeType(Data::ModeType mode) { _lobbySessionModeType = mode; }
    GameMode NetworkGameMode() const { return _gameMode; }
    ConnectionStatus Status() const { return _status; }
    InputPlayerActions* InputActions() const { return _inputActions.get(); }
    Platform::Transform* SessionObjectsRoot() override;

    // ---- entries
    Platform::Task<void> OnEnterRoom(NetworkRoomInfo room, SceneType target);
    Platform::Task<bool> OnEnterLobby(NetworkRoomInfo room);
    Platform::Task<bool> OnEnterGroup(NetworkRoomInfo room);
    SessionLauncherArgs GetSessionLauncherArgs(const NetworkRoomInfo& room, SceneType target);

    // The lobby screen's game-mode choice sets the launcher's network game mode; clears the debug room.
    void SetLobbyUI(UI::ILobbyUI& lobbyUI);
    void SetGameMode(GameMode mode) { _gameMode = mode; }
    void OnConnectionStatusUpdate(NetworkRunner* runner, ConnectionStatus status, const std::string& reason);
    void UpdateUI() {}

    void OnEvent(const UI::LobbySessionEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Ref<GameLauncher>& InstanceRef();
    Platform::Task<void> StartUp();
    Platform::Task<void> StartDedicatedServer();
    SessionLauncher& GetOrCreateSessionLauncher();
    // Waits until the session's game manager shows the room's name: true then; false when the session ended
    // first, or (client build) after RoomNameWaitSeconds, when the runner is shut down as well.
    Platform::Task<bool> WaitForRoomName();
    // The failure events of an entry (a group's by the role asked for) and the join error popup.
    void RaiseJoinFailed(bool group, Engine::LobbySessionState role) const;
    void LogAnalytics(const char* name) const;

    bool _isInstance = false;
    Engine::LobbySessionState _lobbySessionState = Engine::LobbySessionState::None;
    Data::ModeType _lobbySessionModeType = Data::ModeType::Main;
    std::shared_ptr<const Core::BuildSignatureObject> _buildSignature;
    std::unique_ptr<InputPlayerActions> _inputActions;
    ConnectionStatus _status = ConnectionStatus::Disconnected;
    GameMode _gameMode = GameMode::Single;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    std::shared_ptr<SessionWorldSpawn> _world;
    std::shared_ptr<IWorldSpawn> _worldSpawn;
    std::shared_ptr<AgentManager> _agentManager;
    std::shared_ptr<PlayerManager> _playerManager;
};

} // namespace Vantrel::Engine
