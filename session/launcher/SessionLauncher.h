#pragma once

#include "match/core/modes/GamePhase.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/toolkit/EventListener.h"
#include "session/launcher/ConnectionStatus.h"
#include "session/launcher/SessionLauncherArgs.h"

#include <string>

namespace Vantrel::Tools
{
class VTFPSCounter;
}

namespace Vantrel::Engine
{

class NetworkObjectPool;

// Starts, runs and ends the networked session of the process: owns the session runner and the network object
// pool on its own scene object, starts the runner in the requested mode with the room, hears the runner's
// session callbacks and reports them through the callbacks of the launch's arguments. It holds no game rules.
class SessionLauncher final : public Platform::Cloneable<SessionLauncher>,
                              public Platform::Net::INetworkRunnerCallbacks,
                              public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    using NetworkRunner = Platform::Net::NetworkRunner;
    using PlayerRef = Platform::Net::PlayerRef;

    // How long a joining player waits for the team manager before it is disconnected.
    static constexpr float TeamManagerWaitSeconds = 10.0f;

    SessionLauncher() = default;
    SessionLauncher(const SessionLauncher&)
        : Cloneable(), INetworkRunnerCallbacks(), Platform::EventListener<UI::LobbySessionEvent>()
    {
    }

    // The live launcher, or null.
    static SessionLauncher* Instance() { return InstanceRef().Get(); }

    NetworkRunner* Runner() const { return _runner.Get(); }
    NetworkObjectPool* Pool() const { return _pool.Get(); }
    ConnectionStatus Status() const { return _status; }
    const SessionLauncherArgs& LauncherArgs() const { return _launcherArgs; }
    // Why the last launch did not start, as the runner said it (empty when it started).
    const std::string& StartError() const { return _startError; }
    // True while the world has not been spawned for this launch.
    bool IsWorldPending() const { return static_cast<bool>(_launcherArgs.OnSpawnWorld); }

    // Starts a session: true when the runner started (and, for a target scene, the switch was asked for).
    Platform::Task<bool> Launch(SessionLauncherArgs args);
    void SetConnectionStatus(ConnectionStatus status, const std::string& message);
    void SetFPSCounter(Tools::VTFPSCounter* counter);
    // Host commands of a player's own lobby; nothing on a client.
    void StartGame();
    void StartSingleGameWithBot();
    // Ends the current party-lobby session and completes when its shutdown has been handled.
    Platform::Task<void> OnGroupCancel();
    void InstantiatePlayer(NetworkRunner& runner, PlayerRef player, bool isMatchmaking);

    // INetworkRunnerCallbacks
    void OnPlayerJoined(NetworkRunner& runner, PlayerRef player) override;
    void OnPlayerLeft(NetworkRunner& runner, PlayerRef player) override;
    void OnShutdown(NetworkRunner& runner, Platform::Net::ShutdownReason reason) override;
    void OnConnectedToServer(NetworkRunner& runner) override;
    void OnDisconnectedFromServer(NetworkRunner& runner) override;
    void OnConnectFailed(NetworkRunner& runner, const Platform::Net::NetAddress& address,
                         Platform::Net::NetConnectFailedReason reason) override;

    void OnEvent(const UI::LobbySessionEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { _onApplicationQuit = true; }
    // Keeps the match phase of each frame: the runner's shutdown despawns the phase manager before the
    // launcher hears of it, and the shutdown still has to know the phase the match ended in.
    void LateUpdate() override;

private:
    static Platform::Ref<SessionLauncher>& InstanceRef();
    void SpawnWorldOnce(NetworkRunner& runner, const NetworkRoomInfo& roomInfo);
    Platform::Task<void> SpawnPlayerWhenTeamsExist(Platform::Ref<NetworkRunner> runner, PlayerRef player,
                                                   bool isMatchmaking);
    void ReleaseSession(NetworkRunner& runner);

    Platform::Ref<NetworkRunner> _runner;
    ConnectionStatus _status = ConnectionStatus::Disconnected;
    Platform::Ref<NetworkObjectPool> _pool;
    Platform::Ref<Tools::VTFPSCounter> _fpsCounter;
    bool _onApplicationQuit = false;
    SessionLauncherArgs _launcherArgs;
    bool _waitingForGroupCancel = false;
    std::string _startError;
    GamePhase _lastSeenPhase = GamePhase::None;
};

} // namespace Vantrel::Engine
