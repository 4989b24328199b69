#pragma once

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/HookHandle.h"
#include "platform/engine/LoadSceneMode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/CallRouter.h"
#include "platform/net/ClientConnection.h"
#include "platform/net/ClientPredictor.h"
#include "platform/net/ClientReceiver.h"
#include "platform/net/ClientSide.h"
#include "platform/net/ClientTable.h"
#include "platform/net/ClientWelcome.h"
#include "platform/net/GameMode.h"
#include "platform/net/INetTransport.h"
#include "platform/net/INetworkObjectProvider.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/INetworkSceneManager.h"
#include "platform/net/IObjectRunnerHooks.h"
#include "platform/net/IRunnerHost.h"
#include "platform/net/InputSender.h"
#include "platform/net/InterfaceRef.h"
#include "platform/net/NetworkId.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/ObjectRegistry.h"
#include "platform/net/ObjectSpawner.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/ReliableOutbox.h"
#include "platform/net/RpcInfo.h"
#include "platform/net/RpcSources.h"
#include "platform/net/RpcTargets.h"
#include "platform/net/RunnerServices.h"
#include "platform/net/RunnerState.h"
#include "platform/net/RunnerStatistics.h"
#include "platform/net/ServerAdmission.h"
#include "platform/net/ServerReceiver.h"
#include "platform/net/ServerSide.h"
#include "platform/net/SessionInfo.h"
#include "platform/net/SessionLookup.h"
#include "platform/net/SessionRegistration.h"
#include "platform/net/ShutdownReason.h"
#include "platform/net/SnapshotApplier.h"
#include "platform/net/SnapshotSender.h"
#include "platform/net/StartGameArgs.h"
#include "platform/net/StartGameResult.h"
#include "platform/net/Tick.h"
#include "platform/net/WireProtocol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Platform::Net
{

class ByteReader;
class ByteWriter;
class NetworkBehaviour;
class NetworkObject;
class NetworkPrefabTable;
class RpcBase;

// The session runner: one peer of a tick-based, server-authoritative session at a fixed tick rate (60 by
// default). A component; the game adds it to a scene object and starts it in one of four modes:
// - Single: one local player and no network; this peer is the state authority.
// - Host: the state authority with a local player; clients connect to it.
// - Server: the state authority without a local player (a dedicated server).
// - Client: connects to a host or server and follows its state.
//
// The state authority simulates: every tick it collects the inputs, runs FixedUpdateNetwork of every spawned
// object and runs the change callbacks of what changed; then it sends each client a snapshot,
// delta-compressed against the newest state that client acknowledged, over the unreliable channel. Spawns,
// despawns, remote procedure calls and authority changes travel reliably and in order.
//
// A client predicts the objects it simulates (those of its local player's input authority, and those marked
// to be simulated on every peer; see NetworkObject::SimulatesOnEveryPeer): its input clock runs ahead of the
// newest snapshot by the round trip plus a margin that follows the jitter, and each tick's input is run on
// those objects as soon as it is made (a forward tick: IsForward true) and sent redundantly to the server,
// where it arrives shortly before the server simulates that tick. When a snapshot of tick T arrives, the
// predicted objects are put back to the server's state at T and the ticks T+1 up to the newest predicted one
// are run again with the stored inputs (IsResimulation true, IsForward false): calls made then are dropped,
// change callbacks fire once afterwards for what ended different, and Render is not called. Every other
// object follows the snapshots: its transform is interpolated between the two newest for rendering, and its
// behaviours get FollowTick once per client tick. ClientPredictor does this work.
//
// Everything runs on the main thread: the runner updates in the frame's FixedNetwork stage, where it
// receives, simulates and sends, and calls Render of the spawned objects in the Render stage. Callbacks (see
// INetworkRunnerCallbacks) and remote procedure calls arrive during that update.
//
// The runner is the façade and owns the frame: the session's shared state is a RunnerState, the state
// authority's connections and parts are a ServerSide, a client's connection and parts a ClientSide; those
// parts reach the runner itself through IRunnerHost, and spawned objects through IObjectRunnerHooks.
//
// Everything the runner drives (its frame and rendering, spawns, despawns, scene registration, shutdown)
// runs inside a RunnerScope of the runner, so code that is handed no runner finds its own peer's.
class NetworkRunner : public Behaviour, private IRunnerHost, private IObjectRunnerHooks
{
public:
    using OnBeforeSpawned = std::function<void(NetworkRunner& runner, NetworkObject& object)>;

    NetworkRunner();
    ~NetworkRunner() override;

    // Starts a session. Single, Host and Server complete at once; a client completes once the server has
    // admitted it, or with the failure (the connect-failed callback runs as well once the server answered).
    Task<StartGameResult> StartGame(StartGameArgs args);
    // Ends the session: a host or server tells its clients the reason first (the game's own reason codes pass
    // through unchanged), every object is despawned on this peer (Despawned with hasState false) and handed
    // back to the object provider, the shutdown callback runs with the reason, and with destroyGameObject the
    // runner's scene object is destroyed. Called during the runner's update it takes effect at the end of it.
    Task<> Shutdown(bool destroyGameObject = true, ShutdownReason reason = ShutdownReason::Ok);

    bool IsRunning() const { return _state.IsRunning(); }
    // A session ran on this runner and has ended.
    bool IsShutdown() const { return _shutDown; }
    GameMode Mode() const { return _state.Mode(); }
    // The state authority of the session: host, dedicated server or single-player peer.
    bool IsServer() const;
    // A client of a host or server.
    bool IsClient() const { return _state.Mode() == GameMode::Client && _state.IsRunning(); }
    // This peer has a local player (false on a dedicated server).
    bool IsPlayer() const { return _state.IsRunning() && _state.Mode() != GameMode::Server; }
    bool IsSinglePlayer() const { return _state.IsRunning() && _state.Mode() == GameMode::Single; }
    PlayerRef LocalPlayer() const { return _state.LocalPlayer(); }
    // The players of the session by ascending reference.
    std::vector<PlayerRef> ActivePlayers() const;
    bool IsPlayerValid(PlayerRef player) const;
    // State authority: no connection that joins from now on is given this reference (a bot's own); the
    // reservation lasts as long as the session.
    void ReservePlayer(PlayerRef player) { _state.ReservePlayer(player); }

    // The current tick: on the state authority the tick being or last simulated; on a client the newest
    // snapshot applied, except inside the input callback where it is the tick whose input is collected. 0
    // when no session runs (no simulation).
    Net::Tick Tick() const { return _state.IsRunning() ? _state.Tick() : Net::Tick(); }
    // Seconds per tick.
    float DeltaTime() const { return _state.DeltaTime(); }
    int TickRate() const { return _state.TickRate(); }
    // Tick() in seconds.
    float SimulationTime() const { return static_cast<float>(Tick().Raw) * DeltaTime(); }
    // The time of the state this peer draws, in seconds: on the state authority the simulation time; on a
    // client the point between the two newest snapshots applied where rendering stands (the newest
    // snapshot's time until a second one arrived), which never goes back. 0 when no session runs.
    float RenderTime() const;
    // False only while a predicting client runs past ticks again after a correction.
    bool IsForward() const { return !_state.IsResimulating(); }
    bool IsResimulation() const { return _state.IsResimulating(); }
    // A client: the newest tick run for the objects it predicts. Elsewhere Tick().
    Net::Tick PredictedTick() const
    {
        return _state.Mode() == GameMode::Client ? _client.Predictor().PredictedTick() : Tick();
    }

    // State authority: spawns an instance of a registered template at the given place, with `inputAuthority`
    // as its input authority. The before-spawn hook runs synchronously once the instance has its state and
    // before it is live (before Spawned). Returns the object, or null (with an error log) when this peer is
    // no state authority, the template is not in the template table or the provider gave no instance.
    NetworkObject* Spawn(NetworkObject& templateObject, std::optional<Vector3> position = std::nullopt,
                         std::optional<Quaternion> rotation = std::nullopt,
                         PlayerRef inputAuthority = PlayerRef::None(), OnBeforeSpawned onBeforeSpawned = {});
    NetworkObject* Spawn(GameObject& templateObject, std::optional<Vector3> position = std::nullopt,
                         std::optional<Quaternion> rotation = std::nullopt,
                         PlayerRef inputAuthority = PlayerRef::None(), OnBeforeSpawned onBeforeSpawned = {});
    // State authority: despawns the object on every peer. Refused (with an error log) elsewhere.
    void Despawn(NetworkObject& object);
    bool TryFindObject(NetworkId id, NetworkObject*& object) const;
    // The spawned objects in spawn order.
    std::vector<NetworkObject*> SpawnedObjects() const;

    // State authority: the object that represents a player (known to every peer).
    void SetPlayerObject(PlayerRef player, NetworkObject* object);
    bool TryGetPlayerObject(PlayerRef player, NetworkObject*& object) const;
    // State authority: ends a player's connection; it is reported as left.
    void Disconnect(PlayerRef player);
    // The round-trip time to a player in seconds (on a client: to the server, for its own player); 0 unknown.
    double GetPlayerRtt(PlayerRef player) const;

    // State authority, during a tick: the tick's input record of a player.
    bool TryGetInputForPlayer(PlayerRef player, NetworkInput& input) const;
    template <class T> bool TryGetInputForPlayer(PlayerRef player, T& input) const
    {
        NetworkInput record;
        return TryGetInputForPlayer(player, record) && record.TryGet(input);
    }

    SessionInfo& Session() { return _state.Session(); }
    const SessionInfo& Session() const { return _state.Session(); }
    const std::string& SessionName() const { return _state.Session().Name(); }
    const std::string& Region() const { return _state.Session().Region(); }

    void AddCallbacks(INetworkRunnerCallbacks& callbacks);
    void RemoveCallbacks(INetworkRunnerCallbacks& callbacks);

    // A client catching up after a pause: the input clock moves on by `seconds` (no input is made for the
    // skipped ticks) and NoSimulation follows. Nothing on other runners.
    void FastForward(float seconds);
    // One step that receives and applies the newest state without simulating or collecting input.
    void NoSimulation();

    // The scene-manager hook tells the runner that a networked scene starts loading.
    void NotifySceneLoadStart();
    // The scene-manager hook tells the runner that the networked scene load it announced is done (its
    // objects registered); the callbacks' OnSceneLoadDone run.
    void NotifySceneLoadDone();
    // Registers the networked objects placed in a scene (done by itself when a scene finishes loading); the
    // state authority spawns them, clients attach them to the server's spawns.
    void RegisterSceneObjects(Scene scene);
    // Registers only the listed objects of the scene (each keeps the key it has among all the scene's
    // networked objects, so peers that list different objects still agree on every key).
    void RegisterSceneObjects(Scene scene, std::span<NetworkObject* const> objects);

    INetworkObjectProvider& ObjectProvider();
    INetworkSceneManager* SceneManager() const { return _sceneManager.Get(); }
    NetworkPrefabTable& Templates() const;

    // Counters for tests and measurements.
    using Statistics = RunnerStatistics;
    const Statistics& GetStatistics() const { return _state.Statistics(); }
    // A client's prediction counters (forward and re-run ticks, corrections).
    const ClientPredictor::Statistics& GetPredictionStatistics() const
    {
        return _client.Predictor().GetStatistics();
    }

    // This peer's own services (the game's registries of its objects, ...), destroyed with the runner.
    RunnerServices& Services() { return _services; }

protected:
    void OnDestroy() override;

private:
    struct PendingShutdown
    {
        bool destroyGameObject;
        ShutdownReason reason;
        TaskCompletionSource<> done;
    };

    // ---- IRunnerHost: what the server side and the client side ask of the runner
    NetworkRunner& Runner() override { return *this; }
    void ForEachCallback(const std::function<void(INetworkRunnerCallbacks&)>& call) override;
    void RemovePlayer(PlayerRef player) override;
    void InitializeSceneManager() override;
    void CompleteStart(StartGameResult result) override;
    void FailConnect(NetConnectFailedReason reason, ShutdownReason result,
                     const std::string& message) override;
    void ShutdownByServer(ShutdownReason reason) override { DoShutdown(false, reason, false); }
    void CollectLocalInput(NetworkInput& input, Net::Tick tick) override;
    void RunChangeDetection() override;

    // ---- IObjectRunnerHooks: what spawned objects ask of the runner
    const NetworkInput* TickInputOf(PlayerRef player) const override { return _state.TickInputOf(player); }
    double LocalTime() const override { return _state.LocalTime(); }
    void CallRpc(NetworkBehaviour& behaviour, const RpcBase& rpc,
                 const std::function<void(ByteWriter&)>& encode,
                 const std::function<void(const RpcInfo&)>& invokeHere) override;
    void SetInputAuthority(NetworkObject& object, PlayerRef player) override;
    void ForgetDestroyed(NetworkObject& object) override;

    // ---- frame
    void Step();
    void RenderObjects();
    void PollTransport();
    void RunTick();
    void FlushReliable();
    // Runs the pending shutdown asked for during the update that just ended.
    void RunPendingShutdown();

    // ---- objects
    void OnSceneLoaded(Scene scene, LoadSceneMode mode);

    // ---- lifecycle
    ShutdownReason StartServer(std::string& error);
    ShutdownReason StartClient(std::string& error);
    // A dedicated server's registration in the session directory; not Ok when another server holds the name.
    ShutdownReason RegisterSession(std::string& error);
    // Joins once the session name's lookup has answered.
    void FinishLookup();
    void DoShutdown(bool destroyGameObject, ShutdownReason reason, bool notifyPeers);
    void ResetSession();

    // the peer's own services; first, so that they outlive every other part of the runner
    RunnerServices _services;
    // the session's shared state: settings, transport, flags, clocks, players, objects, counters
    RunnerState _state;

    // settings of the running session that only the runner uses
    InterfaceRef<INetworkObjectProvider> _provider;
    std::unique_ptr<INetworkObjectProvider> _defaultProvider;
    InterfaceRef<INetworkSceneManager> _sceneManager;
    NetworkPrefabTable* _templates = nullptr;

    // the runner's own state
    bool _shutDown = false;
    bool _updating = false;
    std::optional<TaskCompletionSource<StartGameResult>> _startSource;
    std::unique_ptr<PendingShutdown> _pendingShutdown;
    double _accumulator = 0.0;
    double _startedAt = 0.0;
    bool _pendingLocalJoin = false;
    std::vector<InterfaceRef<INetworkRunnerCallbacks>> _callbacks;
    HookHandle _stepHook;
    HookHandle _renderHook;
    std::uint64_t _sceneLoadedSubscription = 0;
    // a client's lookup of its session's address, until it answers
    std::unique_ptr<SessionLookup> _lookup;
    // a dedicated server's entry in the session directory while its session runs
    std::unique_ptr<SessionRegistration> _registration;

    // the parts; the two sides and the spawner and router refer to each other, so each takes the others by
    // reference before they are all built
    ObjectSpawner _spawner{*this, *this, _state, _server, _client};
    CallRouter _calls{_state, _server, _client};
    ServerSide _server{*this, _state, _spawner, _calls};
    ClientSide _client{*this, _state, _spawner, _calls};
};

} // namespace Vantrel::Platform::Net
