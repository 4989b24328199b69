/*
 * Runs one networked session on one peer, as client, dedicated server, host or single player.
 * StartGame stores the arguments, installs the frame hooks and opens the transport, or first looks
 * the session up in a directory. From then on Step drives each frame: it polls the transport, runs
 * fixed ticks on the authority or updates the client, and flushes what was queued. The mode, tick,
 * players and object registry live in _state, which these passes share. A Shutdown requested
 * during a step is held until the step has ended, so the code on the stack keeps its session.
 */
#include "platform/net/NetworkRunner.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeNames.h"
#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/Guarded.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkObjectProviderDefault.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/RpcBase.h"
#include "platform/net/RunnerScope.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <chrono>

namespace Vantrel::Platform::Net
{
namespace
{

using Message = WireProtocol::MessageType;

// Bounds the work of one frame after a stall. Without a cap, ticks that take longer to run than
// the time they stand for would leave more time owed after every frame.
constexpr int kMaxTicksPerFrame = 10;
// Connections beyond the player maximum are still taken, so that a full session can say so.
constexpr int kSpareConnections = 8;
// How long a dedicated server waits for each answer of the session directory.
constexpr std::chrono::milliseconds kDirectoryTimeout{2000};

} // namespace

NetworkRunner::NetworkRunner()
{
    RunnerScope::RunnerMade(*this);
}

NetworkRunner::~NetworkRunner()
{
    RunnerScope::RunnerGone(*this);
    // The transport can be shared with whoever passed it in the start arguments, so dropping this
    // runner's reference would not be enough to close it.
    if (INetTransport* transport = _state.Transport())
    {
        transport->Close();
    }
}

// ---- queries
// ------------------------------------------------------------------------------------------------

bool NetworkRunner::IsServer() const
{
    return _state.IsServer();
}

float NetworkRunner::RenderTime() const
{
    if (!_state.IsRunning())
    {
        return 0.0f;
    }
    // Only a client renders at a time of its own; every other mode shows the state it has just
    // simulated.
    if (_state.Mode() != GameMode::Client)
    {
        return SimulationTime();
    }
    return _client.RenderTime();
}

std::vector<PlayerRef> NetworkRunner::ActivePlayers() const
{
    return _state.Players();
}

bool NetworkRunner::IsPlayerValid(PlayerRef player) const
{
    return _state.HasPlayer(player);
}

bool NetworkRunner::TryFindObject(NetworkId id, NetworkObject*& object) const
{
    object = _state.Registry().Find(id);
    return object != nullptr;
}

std::vector<NetworkObject*> NetworkRunner::SpawnedObjects() const
{
    std::vector<NetworkObject*> result;
    for (const auto& ref : _state.Registry().SpawnOrder())
    {
        // The registry's list can hold references that no longer resolve and objects whose Spawned
        // has not run yet, so both are filtered out here.
        if (NetworkObject* object = ref.Get(); object != nullptr && object->IsSpawned())
        {
            result.push_back(object);
        }
    }
    return result;
}

bool NetworkRunner::TryGetPlayerObject(PlayerRef player, NetworkObject*& object) const
{
    object = nullptr;
    // The registry keeps an id, not a pointer, and it is resolved on each call: a player object
    // that is not on this peer gives false and null even though its id is known.
    const std::optional<NetworkId> id = _state.Registry().PlayerObject(player);
    return id && TryFindObject(*id, object);
}

double NetworkRunner::GetPlayerRtt(PlayerRef player) const
{
    if (!_state.IsRunning())
    {
        return 0.0;
    }
    if (_state.Mode() == GameMode::Client)
    {
        // A client measures only its own way to the server, so asking for any other player gives
        // 0.
        return player == _state.LocalPlayer() ? _client.Snapshots().ServerRoundTrip().Seconds() : 0.0;
    }
    return _server.RoundTripTo(player);
}

bool NetworkRunner::TryGetInputForPlayer(PlayerRef player, NetworkInput& input) const
{
    // Cleared first, so a caller that ignores the result reads an empty input and not whatever its
    // variable held before.
    input.Clear();
    const NetworkInput* found = _state.TickInputOf(player);
    if (found == nullptr)
    {
        return false;
    }
    input = *found;
    return true;
}

INetworkObjectProvider& NetworkRunner::ObjectProvider()
{
    // Checked on each call, so a provider that no longer resolves is replaced by the default one,
    // which is made on first need and then kept.
    if (INetworkObjectProvider* provider = _provider.Get())
    {
        return *provider;
    }
    if (!_defaultProvider)
    {
        _defaultProvider = std::make_unique<NetworkObjectProviderDefault>();
    }
    return *_defaultProvider;
}

NetworkPrefabTable& NetworkRunner::Templates() const
{
    return _templates != nullptr ? *_templates : NetworkPrefabTable::Global();
}

void NetworkRunner::AddCallbacks(INetworkRunnerCallbacks& callbacks)
{
    for (const auto& existing : _callbacks)
    {
        // Registering the same listener twice has no effect; otherwise it would hear each event
        // twice.
        if (existing.Raw() == &callbacks)
        {
            return;
        }
    }
    _callbacks.emplace_back(&callbacks);
}

void NetworkRunner::RemoveCallbacks(INetworkRunnerCallbacks& callbacks)
{
    std::erase_if(_callbacks, [&](const auto& existing) { return existing.Raw() == &callbacks; });
}

void NetworkRunner::ForEachCallback(const std::function<void(INetworkRunnerCallbacks&)>& call)
{
    // The round walks a copy, because a listener may add or remove listeners while it is called.
    // One added during the round hears the next event first.
    const auto listeners = _callbacks;
    for (const auto& listener : listeners)
    {
        // A listener removed by an earlier one in this round is not called any more.
        const bool stillRegistered =
            std::any_of(_callbacks.begin(), _callbacks.end(),
                        [&](const auto& entry) { return entry.Raw() == listener.Raw(); });
        if (INetworkRunnerCallbacks* target = listener.Get(); target != nullptr && stillRegistered)
        {
            Guarded([&] { call(*target); });
        }
    }
}

// ---- start and shutdown
// -------------------------------------------------------------------------------------

Task<StartGameResult> NetworkRunner::StartGame(StartGameArgs args)
{
    const RunnerScope scope(*this);
    // Refused before anything is touched, so a second call cannot disturb the session or the
    // pending start that is already there.
    if (_state.IsRunning() || _state.IsStarting())
    {
        return Task<StartGameResult>::FromResult(
            StartGameResult{false, ShutdownReason::AlreadyRunning, "the runner already runs a session"});
    }
    // The accepted tick rates are 1 to 1000, and at least one player is needed. At 1000 a tick
    // lasts one millisecond.
    if (args.TickRate <= 0 || args.TickRate > 1000 || args.PlayerCount < 1)
    {
        return Task<StartGameResult>::FromResult(StartGameResult{
            false, ShutdownReason::InvalidArguments, "the tick rate or the player count is invalid"});
    }
    ResetSession();
    _state.Configure(std::move(args));
    // The arguments have been moved into _state; from here on they are read through this reference
    // and no longer through args.
    const StartGameArgs& started = _state.Args();
    // ResetSession reset the client before Configure had stored the new arguments, so the
    // snapshots are reset again with the rate of this session.
    _client.Snapshots().Reset(_state.TickRate());
    _templates = started.Templates;
    _provider = InterfaceRef<INetworkObjectProvider>(started.ObjectProvider);
    _sceneManager = InterfaceRef<INetworkSceneManager>(started.SceneManager);
    SessionInfo& session = _state.Session();
    session = SessionInfo();
    session._server = &_server;
    session._valid = true;
    session._name = started.SessionName;
    session._region = SessionInfo::NormalisedRegion(started.Region);
    session._maxPlayers = started.PlayerCount;
    _shutDown = false;
    _startedAt = _state.LocalTime();

    Engine& engine = Engine::Require();
    // Hooked up before the transport opens, since a client's lookup and connection make progress
    // only through Step. Until the runner is starting or running, Step returns at once.
    _stepHook = engine.AddStageCallback(FrameStage::FixedNetwork, [this] { Step(); });
    _renderHook = engine.AddStageCallback(FrameStage::Render, [this] { RenderObjects(); });
    _sceneLoadedSubscription = SceneManager::SceneLoaded().Subscribe([this](Scene scene, LoadSceneMode mode)
                                                                     { OnSceneLoaded(scene, mode); });

    std::string error;
    ShutdownReason reason = ShutdownReason::Ok;
    const GameMode mode = _state.Mode();
    // A directory entry is a host and a port, which only the ENet transport connects to. No
    // transport in the arguments counts as ENet, because StartServer and StartClient then create
    // one.
    const bool overEnet = started.Transport == nullptr ||
                          dynamic_cast<const EnetTransport*>(started.Transport.get()) != nullptr;
    if (mode == GameMode::Client && overEnet && started.Directory)
    {
        // A negative timeout becomes 0 and fractions of a millisecond are cut off: 2.5 seconds
        // give 2500. The connection itself is not opened here but by FinishLookup, once the
        // address is known.
        const auto timeout = std::chrono::milliseconds(
            static_cast<std::int64_t>(std::max(0.0, started.ConnectTimeoutSeconds) * 1000.0));
        _lookup = std::make_unique<SessionLookup>(*started.Directory, started.SessionName, timeout);
    }
    else if (mode == GameMode::Client)
    {
        reason = StartClient(error);
    }
    else if (mode != GameMode::Single)
    {
        reason = StartServer(error);
        // Registration has to follow a successful Listen, because the directory is told the port
        // the transport was really bound to.
        if (reason == ShutdownReason::Ok && (mode == GameMode::Server || mode == GameMode::Host) &&
            overEnet && started.Directory)
        {
            reason = RegisterSession(error);
        }
    }
    if (reason != ShutdownReason::Ok)
    {
        Debug::LogWarning(std::string("NetworkRunner: cannot start as ") + GameModeName(mode) + ": " + error);
        // The runner is neither running nor starting yet, so DoShutdown would return without doing
        // anything; what was set up above is undone by hand.
        _stepHook.Reset();
        _renderHook.Reset();
        if (_sceneLoadedSubscription != 0)
        {
            SceneManager::SceneLoaded().Unsubscribe(_sceneLoadedSubscription);
            _sceneLoadedSubscription = 0;
        }
        _state.CloseTransport();
        _registration.reset();
        _state.Session()._valid = false;
        return Task<StartGameResult>::FromResult(StartGameResult{false, reason, error});
    }
    if (mode == GameMode::Client)
    {
        // The flag, the source and the task must all be in place before FinishLookup runs.
        // FailConnect does nothing unless the runner is starting, and CompleteStart empties
        // _startSource, after which its task could no longer be fetched.
        _state.SetStarting(true);
        _startSource.emplace();
        Task<StartGameResult> joined = _startSource->GetTask();
        if (_lookup)
        {
            // A static entry answers at once.
            FinishLookup();
        }
        return joined;
    }

    _state.SetRunning(true);
    // A dedicated server has no player of its own; the other modes that get here make the local
    // player number 1. Its OnPlayerJoined is left to the first Step, so it comes after StartGame
    // has returned.
    if (mode != GameMode::Server)
    {
        const PlayerRef local = PlayerRef::FromRaw(1);
        _state.SetLocalPlayer(local);
        _state.SetHostPlayer(local);
        _state.AddPlayer(local);
        _pendingLocalJoin = true;
    }
    InitializeSceneManager();
    return Task<StartGameResult>::FromResult(StartGameResult{true, ShutdownReason::Ok, {}});
}

ShutdownReason NetworkRunner::StartServer(std::string& error)
{
    const StartGameArgs& args = _state.Args();
    _state.SetTransport(args.Transport ? args.Transport : std::make_shared<EnetTransport>());
    TransportEndpoint endpoint{_state.Session().Region(), _state.Session().Name(), args.Address};
    // With PlayerCount 4 the transport listens for 4 + 8 = 12 connections; turning away the
    // players beyond the fourth is not the transport's task.
    return _state.Transport()->Listen(endpoint, args.PlayerCount + kSpareConnections, error);
}

ShutdownReason NetworkRunner::StartClient(std::string& error)
{
    const StartGameArgs& args = _state.Args();
    _state.SetTransport(args.Transport ? args.Transport : std::make_shared<EnetTransport>());
    TransportEndpoint endpoint{_state.Session().Region(), _state.Session().Name(), args.Address};
    return _state.Transport()->Connect(endpoint, error);
}

ShutdownReason NetworkRunner::RegisterSession(std::string& error)
{
    const StartGameArgs& args = _state.Args();
    const SessionDirectoryLink& link = *args.Directory;
    // A session that cannot be listed still starts: a link without a directory, an empty name, or
    // a name or host the directory does not take all end in Ok. Only a name held for another
    // server stops the start.
    if (!link.Directory)
    {
        return ShutdownReason::Ok;
    }
    if (args.SessionName.empty())
    {
        Debug::Log("NetworkRunner: a session without a name is not registered in the session directory");
        return ShutdownReason::Ok;
    }
    if (!SessionDirectory::IsValidName(args.SessionName) ||
        !SessionDirectory::IsValidHost(link.AdvertisedHost))
    {
        Debug::LogWarning("NetworkRunner: the session \"" + args.SessionName + "\" at host \"" +
                          link.AdvertisedHost + "\" is not one the session directory takes: not registered");
        return ShutdownReason::Ok;
    }
    const auto* enet = dynamic_cast<const EnetTransport*>(_state.Transport());
    // Others must connect to the port that was really bound; the port from the arguments is used
    // when the transport reports none.
    const std::uint16_t port =
        enet != nullptr && enet->BoundPort() != 0 ? enet->BoundPort() : args.Address.Port;
    _registration =
        std::make_unique<SessionRegistration>(SessionDirectoryClient(*link.Directory, kDirectoryTimeout),
                                              args.SessionName, NetAddress{link.AdvertisedHost, port});
    if (_registration->First().Is(SessionDirectory::Outcome::Held))
    {
        _registration.reset();
        error = "the session directory at " + link.Directory->ToString() + " holds the session name \"" +
                args.SessionName + "\" for another server";
        return ShutdownReason::ServerInRoom;
    }
    return ShutdownReason::Ok;
}

void NetworkRunner::FinishLookup()
{
    // Called once by StartGame and then by each Step while the lookup is pending, so it must never
    // wait: without an answer it only checks the time limit and returns.
    const std::optional<SessionDirectoryAnswer> answer = _lookup->Poll();
    const std::string name = _state.Args().SessionName;
    if (!answer)
    {
        // The limit counts from StartGame and is not restarted for the connection that follows.
        // With a limit of 10 seconds, a lookup answered after 4 leaves about 6 for the server to
        // answer.
        if (_state.LocalTime() - _startedAt > _state.Args().ConnectTimeoutSeconds)
        {
            FailConnect(NetConnectFailedReason::Timeout, ShutdownReason::ConnectionTimeout,
                        _lookup->Where() + " did not answer for the session \"" + name + "\"");
        }
        return;
    }
    // The description is copied out because the messages below still need it after the lookup is
    // gone. Dropping the lookup also moves Step on to its connection timeout branch.
    const std::string where = _lookup->Where();
    _lookup.reset();
    if (!answer->Answered)
    {
        FailConnect(NetConnectFailedReason::Timeout, ShutdownReason::ConnectionTimeout, answer->Error);
        return;
    }
    if (!answer->Is(SessionDirectory::Outcome::Found) || !answer->Address)
    {
        FailConnect(NetConnectFailedReason::WrongSession, ShutdownReason::GameNotFound,
                    "no session named \"" + name + "\" in " + where);
        return;
    }
    Debug::Log("NetworkRunner: the session \"" + name + "\" is at " + answer->Address->ToString() + " (" +
               where + ")");
    // StartClient takes its endpoint from the stored arguments, so the address that was found has
    // to be written there first.
    _state.SetAddress(*answer->Address);
    std::string error;
    const ShutdownReason reason = StartClient(error);
    if (reason != ShutdownReason::Ok)
    {
        FailConnect(NetConnectFailedReason::Timeout, reason, error);
    }
}

void NetworkRunner::InitializeSceneManager()
{
    if (INetworkSceneManager* hook = _sceneManager.Get())
    {
        Guarded([&] { hook->Initialize(*this); });
    }
}

void NetworkRunner::CompleteStart(StartGameResult result)
{
    // Without a pending start this does nothing, so DoShutdown can call it for servers and for
    // clients that have long joined. The source is moved out before the result is set, so code
    // resumed by the result finds the member empty and can start again.
    if (_startSource)
    {
        auto source = std::move(*_startSource);
        _startSource.reset();
        source.TrySetResult(std::move(result));
    }
}

Task<> NetworkRunner::Shutdown(bool destroyGameObject, ShutdownReason reason)
{
    const RunnerScope scope(*this);
    // Ending the session in the middle of a step would take the transport and the objects away
    // from the code still running. The first request decides the reason and whether the GameObject
    // goes; later ones share its task.
    if (_updating)
    {
        if (!_pendingShutdown)
        {
            _pendingShutdown =
                std::make_unique<PendingShutdown>(PendingShutdown{destroyGameObject, reason, {}});
        }
        return _pendingShutdown->done.GetTask();
    }
    DoShutdown(destroyGameObject, reason, true);
    return Task<>::CompletedTask();
}

void NetworkRunner::DoShutdown(bool destroyGameObject, ShutdownReason reason, bool notifyPeers)
{
    const RunnerScope scope(*this);
    // Despawns and listeners below can call Shutdown again; the flag turns such a nested call into
    // nothing.
    if (_state.IsShuttingDown())
    {
        return;
    }
    if (!_state.IsRunning() && !_state.IsStarting())
    {
        if (destroyGameObject && !IsDestroyRequested())
        {
            Object::Destroy(&gameObject());
        }
        return;
    }
    _state.SetShuttingDown(true);
    // Remembered because the running flag is cleared before the hooks are called. A start that
    // never got to running gets no OnShutdown; its caller learns of the end through the start's
    // task.
    const bool wasRunning = _state.IsRunning();

    if (INetTransport* transport = _state.Transport())
    {
        if (_state.Mode() == GameMode::Client)
        {
            _client.Disconnect();
        }
        else
        {
            _server.CloseConnections(reason, notifyPeers);
        }
        // The farewells queued just above leave only with a flush, so it has to come before the
        // transport is closed.
        transport->Flush();
        _state.CloseTransport();
    }

    _state.SetRunning(false);
    _state.SetStarting(false);
    _shutDown = true;
    // Every object leaves this peer; the provider takes them back (after the shutdown: they are not reused).
    auto objects = _state.Registry().SpawnOrder();
    // Works on a copy, since despawning changes the registry, and goes from the newest object to
    // the oldest.
    std::reverse(objects.begin(), objects.end());
    for (const auto& ref : objects)
    {
        if (NetworkObject* object = ref.Get(); object != nullptr && object->Runner() == this)
        {
            _spawner.FinishDespawn(*object, false, true, false);
        }
    }
    if (INetworkSceneManager* hook = _sceneManager.Get(); hook != nullptr && wasRunning)
    {
        Guarded([&] { hook->Shutdown(*this); });
    }
    _stepHook.Reset();
    _renderHook.Reset();
    // When the engine is already gone there is nothing to unsubscribe from, and the subscription
    // is simply forgotten below.
    if (_sceneLoadedSubscription != 0 && Engine::Current() != nullptr)
    {
        SceneManager::SceneLoaded().Unsubscribe(_sceneLoadedSubscription);
    }
    _sceneLoadedSubscription = 0;
    CompleteStart(StartGameResult{false, reason, "the runner shut down"});
    if (wasRunning)
    {
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnShutdown(*this, reason); });
    }
    // Done after the listeners, so that OnShutdown can still read the players and arguments of the
    // session that ends.
    ResetSession();
    _state.SetShuttingDown(false);
    if (destroyGameObject && !IsDestroyRequested())
    {
        Object::Destroy(&gameObject());
    }
}

void NetworkRunner::ResetSession()
{
    // Shared by a start, a failed connection and a shutdown. It leaves _startSource alone, so a
    // caller can clear the session first and report the result afterwards.
    _lookup.reset();
    _registration.reset();
    _state.Reset();
    _accumulator = 0.0;
    _server.Clear();
    _client.Reset(_state.TickRate());
    _pendingLocalJoin = false;
    _state.Session()._valid = false;
}

void NetworkRunner::OnDestroy()
{
    const RunnerScope scope(*this);
    if (_state.IsRunning() || _state.IsStarting())
    {
        // The GameObject is already being destroyed, so the shutdown must not ask for that again.
        DoShutdown(false, ShutdownReason::Ok, true);
    }
}

// ---- the frame
// ----------------------------------------------------------------------------------------------

void NetworkRunner::Step()
{
    const RunnerScope scope(*this);
    if (!_state.IsRunning() && !_state.IsStarting())
    {
        return;
    }
    // From here to the end of the step a call to Shutdown is only noted, and NoSimulation returns
    // without polling a second time.
    _updating = true;
    // Unscaled time keeps the session going at its own pace while the game is paused or slowed
    // down.
    const double dt = Time::UnscaledDeltaTime();
    _state.AdvanceLocalTime(dt);

    if (_state.IsRunning())
    {
        _spawner.SweepDestroyed();
    }
    if (_pendingLocalJoin && _state.IsRunning())
    {
        _pendingLocalJoin = false;
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, _state.LocalPlayer()); });
    }
    if (_state.Transport() != nullptr)
    {
        PollTransport();
    }
    if (_state.IsServer())
    {
        _accumulator += dt;
        int ticks = 0;
        // The small slack makes up for rounding in the accumulator. At 50 ticks a second,
        // 0.01999995 seconds still count as the full 0.02, where the tick would otherwise slip to
        // the next frame.
        while (_state.IsRunning() && _accumulator + 1e-7 >= _state.DeltaTime() && ticks < kMaxTicksPerFrame)
        {
            _accumulator -= _state.DeltaTime();
            RunTick();
            ++ticks;
        }
        if (ticks == kMaxTicksPerFrame)
        {
            // Time beyond the cap is dropped down to one tick. At 60 ticks a second a stall of 0.5
            // seconds owes 30 ticks: 10 run, 20 remain, and the remainder is cut to 1, so the
            // session falls 19 ticks behind real time.
            _accumulator = std::min(_accumulator, static_cast<double>(_state.DeltaTime()));
        }
        if (ticks > 0 && _state.IsRunning() && _state.Transport() != nullptr)
        {
            _server.AfterTicks(ticks);
        }
    }
    else if (_state.IsRunning() && _state.Mode() == GameMode::Client)
    {
        _client.Update(dt);
    }
    else if (_lookup && _state.IsStarting())
    {
        FinishLookup();
    }
    else if (_state.IsStarting() && _state.LocalTime() - _startedAt > _state.Args().ConnectTimeoutSeconds)
    {
        // Reached only when no lookup is pending, because the branch before it handles that case
        // with a timeout message of its own.
        FailConnect(NetConnectFailedReason::Timeout, ShutdownReason::ConnectionTimeout,
                    "no server answered at " + _state.Args().Address.ToString());
    }
    if (_state.IsRunning())
    {
        FlushReliable();
    }
    if (INetTransport* transport = _state.Transport())
    {
        transport->Flush();
    }
    // Cleared before the held request is carried out, as the step no longer has anything on the
    // stack that needs the session.
    _updating = false;
    RunPendingShutdown();
}

void NetworkRunner::RunPendingShutdown()
{
    if (_pendingShutdown)
    {
        // Taken out of the member first, so the request is carried out once even if shutdown code
        // calls back into the runner. Whoever waits on the task is released after the session is
        // down.
        auto pending = std::move(_pendingShutdown);
        DoShutdown(pending->destroyGameObject, pending->reason, true);
        pending->done.TrySetResult();
    }
}

void NetworkRunner::RenderObjects()
{
    const RunnerScope scope(*this);
    if (!_state.IsRunning())
    {
        return;
    }
    // A copy, because render code may spawn or despawn. Objects spawned meanwhile are first
    // rendered in the next frame, and despawned ones fail the check below.
    const auto objects = _state.Registry().SpawnOrder();
    for (const auto& ref : objects)
    {
        NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned())
        {
            continue;
        }
        object->ForEachNetworkedBehaviour(
            [&](NetworkBehaviour& behaviour)
            {
                if (behaviour.IsActiveAndEnabled() && behaviour.Object() != nullptr)
                {
                    Guarded([&] { behaviour.NetworkBeforeRender(); });
                    Guarded([&] { behaviour.Render(); });
                }
            });
    }
}

void NetworkRunner::CollectLocalInput(NetworkInput& input, Net::Tick tick)
{
    input.Clear();
    // Listeners that read the runner's tick in OnInput must see the tick the input is meant for,
    // which need not be the current one; the old value is put back afterwards.
    const Net::Tick saved = _state.Tick();
    _state.SetTick(tick);
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnInput(*this, input); });
    _state.SetTick(saved);
}

void NetworkRunner::RunTick()
{
    const Net::Tick tick(_state.Tick().Raw + 1);
    _state.SetTick(tick);
    // Inputs belong to one tick. Emptying the map keeps an input of the last tick from being read
    // again for a player who has none in this one.
    _state.TickInputs().clear();
    if (_state.Mode() != GameMode::Server)
    {
        NetworkInput local;
        CollectLocalInput(local, tick);
        // An unset input is not stored, so TryGetInputForPlayer returns false for the local player
        // and not true with nothing in it.
        if (local.IsSet())
        {
            _state.TickInputs()[_state.LocalPlayer()] = local;
        }
    }
    _server.CollectClientInputs(tick);

    _state.SetSimulating(true);
    // One list serves all three passes, and each pass goes through all objects before the next
    // begins. An object spawned during the tick is therefore first simulated in the following
    // tick, though change detection, which takes a fresh list, already includes it.
    const auto objects = _state.Registry().SpawnOrder();
    for (const auto& ref : objects)
    {
        NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned())
        {
            continue;
        }
        object->ForEachNetworkedBehaviour(
            [&](NetworkBehaviour& behaviour)
            {
                // Unlike FixedUpdateNetwork, the calls before and after the tick also reach
                // disabled behaviours; only those without an object are left out.
                if (behaviour.Object() != nullptr)
                {
                    Guarded([&] { behaviour.NetworkBeforeTick(); });
                }
            });
    }
    // Every query of the tick sees the colliders where the state has them (the transforms keep only the
    // state's rounded values), as on every client that runs the same tick.
    Physics::SyncTransforms();
    for (const auto& ref : objects)
    {
        NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned())
        {
            continue;
        }
        object->ForEachNetworkedBehaviour(
            [&](NetworkBehaviour& behaviour)
            {
                if (behaviour.IsActiveAndEnabled() && behaviour.Object() != nullptr)
                {
                    Guarded([&] { behaviour.FixedUpdateNetwork(); });
                }
            });
    }
    for (const auto& ref : objects)
    {
        NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned())
        {
            continue;
        }
        object->ForEachNetworkedBehaviour(
            [&](NetworkBehaviour& behaviour)
            {
                if (behaviour.Object() != nullptr)
                {
                    Guarded([&] { behaviour.NetworkAfterTick(); });
                }
            });
    }
    _state.SetSimulating(false);
    // Runs after every object has finished the tick, so change callbacks see its final values and
    // not a state between two behaviours.
    RunChangeDetection();
}

void NetworkRunner::RunChangeDetection()
{
    const auto objects = _state.Registry().SpawnOrder();
    for (const auto& ref : objects)
    {
        if (NetworkObject* object = ref.Get(); object != nullptr && object->IsSpawned())
        {
            object->DetectChanges();
        }
    }
}

void NetworkRunner::FastForward(float seconds)
{
    const RunnerScope scope(*this);
    if (!_state.IsRunning() || _state.Mode() != GameMode::Client)
    {
        return;
    }
    // Take in everything that arrived meanwhile, then move the input clock to where the server is now: up to
    // `seconds` of input ticks that are already past on the server are skipped rather than sent late.
    NoSimulation();
    // NoSimulation may have carried out a held shutdown or taken in the end of the session, so the
    // state is checked again.
    if (!_state.IsRunning())
    {
        return;
    }
    _client.SkipAhead(static_cast<double>(seconds));
}

void NetworkRunner::NoSimulation()
{
    const RunnerScope scope(*this);
    // Inside a step the transport is already being polled, and a second round would handle events
    // in the middle of others. Otherwise this is a step without local time, ticks or timeouts.
    if (!_state.IsRunning() || _updating)
    {
        return;
    }
    _updating = true;
    if (_state.Transport() != nullptr)
    {
        PollTransport();
    }
    if (_state.IsRunning() && _state.Mode() == GameMode::Client)
    {
        _client.Snapshots().ApplyNewest();
    }
    if (_state.IsRunning())
    {
        FlushReliable();
    }
    if (INetTransport* transport = _state.Transport())
    {
        transport->Flush();
    }
    _updating = false;
    RunPendingShutdown();
}

// ---- objects
// ------------------------------------------------------------------------------------------------

NetworkObject* NetworkRunner::Spawn(GameObject& templateObject, std::optional<Vector3> position,
                                    std::optional<Quaternion> rotation, PlayerRef inputAuthority,
                                    OnBeforeSpawned onBeforeSpawned)
{
    NetworkObject* networked = templateObject.GetComponent<NetworkObject>();
    if (networked == nullptr)
    {
        Debug::LogError("Spawn: " + templateObject.Name() + " has no NetworkObject");
        return nullptr;
    }
    return Spawn(*networked, position, rotation, inputAuthority, std::move(onBeforeSpawned));
}

NetworkObject* NetworkRunner::Spawn(NetworkObject& templateObject, std::optional<Vector3> position,
                                    std::optional<Quaternion> rotation, PlayerRef inputAuthority,
                                    OnBeforeSpawned onBeforeSpawned)
{
    const RunnerScope scope(*this);
    if (!IsServer())
    {
        Debug::LogError("Spawn: only the state authority spawns objects");
        return nullptr;
    }
    NetworkPrefabId id;
    // The lookup goes by template name, not by object, so a spawned instance can be passed as
    // well. Its own position and rotation then serve as the defaults.
    if (!Templates().TryGetId(templateObject.TemplateName(), id))
    {
        Debug::LogError("Spawn: the template \"" + templateObject.TemplateName() +
                        "\" is not in the template table");
        return nullptr;
    }
    NetworkObject* instance = nullptr;
    Guarded([&] { instance = ObjectProvider().AcquireInstance(*this, id); });
    if (instance == nullptr)
    {
        Debug::LogError("Spawn: the object provider gave no instance of \"" + templateObject.TemplateName() +
                        "\"");
        return nullptr;
    }
    // Attaching an instance that is still in use would give one object two identities; a provider
    // that reuses instances must hand out only released ones.
    if (instance->Runner() != nullptr)
    {
        Debug::LogError("Spawn: the object provider gave an instance that is already spawned");
        return nullptr;
    }
    Platform::Transform& transform = instance->transform();
    // Placed before SpawnInstance, so the before-spawn hook already finds the object where it will
    // appear. Each part falls back on its own: a position without a rotation keeps the template's
    // rotation.
    transform.SetPositionAndRotation(position.value_or(templateObject.transform().Position()),
                                     rotation.value_or(templateObject.transform().Rotation()));
    return _spawner.SpawnInstance(*instance, id.Raw, inputAuthority, onBeforeSpawned, {});
}

void NetworkRunner::Despawn(NetworkObject& object)
{
    const RunnerScope scope(*this);
    _spawner.Despawn(object);
}

void NetworkRunner::ForgetDestroyed(NetworkObject& object)
{
    const RunnerScope scope(*this);
    _spawner.ForgetDestroyed(object);
}

void NetworkRunner::SetPlayerObject(PlayerRef player, NetworkObject* object)
{
    if (!IsServer())
    {
        Debug::LogError("SetPlayerObject: only the state authority sets player objects");
        return;
    }
    // An object that is not attached to this runner counts as none, because its id would mean
    // nothing to the peers of this session.
    const NetworkId id = object != nullptr && object->Runner() == this ? object->Id() : NetworkId();
    _state.Registry().SetPlayerObject(player, id);
    if (_state.Transport() != nullptr)
    {
        _server.QueueReliableBroadcast(WireProtocol::Encode(WireProtocol::PlayerObject{player, id}));
    }
}

void NetworkRunner::SetInputAuthority(NetworkObject& object, PlayerRef player)
{
    const RunnerScope scope(*this);
    // Setting the same player again sends nothing and raises no InputAuthorityChanged.
    if (object.InputAuthority() == player)
    {
        return;
    }
    // Queued before the local change, whose callbacks may queue messages of their own; those then
    // stand behind the change they follow from. A session without a transport only changes
    // locally.
    if (_state.Transport() != nullptr)
    {
        _server.QueueReliableBroadcast(
            WireProtocol::Encode(WireProtocol::InputAuthorityChange{object.Id(), player}));
    }
    object.SetInputAuthorityLocal(player);
}

void NetworkRunner::NotifySceneLoadStart()
{
    const RunnerScope scope(*this);
    if (_state.IsRunning())
    {
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadStart(*this); });
    }
}

void NetworkRunner::NotifySceneLoadDone()
{
    const RunnerScope scope(*this);
    if (_state.IsRunning())
    {
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadDone(*this); });
    }
}

void NetworkRunner::OnSceneLoaded(Scene scene, LoadSceneMode mode)
{
    const RunnerScope scope(*this);
    (void)mode;
    if (!_state.IsRunning())
    {
        return;
    }
    // Registration comes before OnSceneLoadDone, so listeners can already find the scene's
    // objects. With the option off, they have to be registered through RegisterSceneObjects.
    if (_state.Args().RegisterLoadedScenes)
    {
        RegisterSceneObjects(scene);
    }
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadDone(*this); });
}

void NetworkRunner::RegisterSceneObjects(Scene scene)
{
    const RunnerScope scope(*this);
    _spawner.RegisterScene(scene);
}

void NetworkRunner::RegisterSceneObjects(Scene scene, std::span<NetworkObject* const> objects)
{
    const RunnerScope scope(*this);
    _spawner.RegisterScene(scene, objects);
}

// ---- remote procedure calls
// ---------------------------------------------------------------------------------

void NetworkRunner::CallRpc(NetworkBehaviour& behaviour, const RpcBase& rpc,
                            const std::function<void(ByteWriter&)>& encode,
                            const std::function<void(const RpcInfo&)>& invokeHere)
{
    const RunnerScope scope(*this);
    _calls.Call(behaviour, rpc, encode, invokeHere);
}

// ---- transport
// ----------------------------------------------------------------------------------------------

void NetworkRunner::PollTransport()
{
    std::vector<TransportEvent> events;
    _state.Transport()->Poll(events);
    // The events were collected first and are handled afterwards. Handling one can end the session
    // or close the transport, so both are checked before each event and the rest of the batch is
    // dropped.
    for (const TransportEvent& event : events)
    {
        if ((!_state.IsRunning() && !_state.IsStarting()) || _state.Transport() == nullptr)
        {
            break;
        }
        if (_state.Mode() == GameMode::Client)
        {
            _client.OnTransportEvent(event);
        }
        else
        {
            _server.OnTransportEvent(event);
        }
    }
    if (_state.IsServer())
    {
        // Comes after the events, so everything that arrived in this frame is taken in before
        // silence is judged.
        _server.DropSilentConnections();
    }
}

void NetworkRunner::FlushReliable()
{
    _server.FlushReliable();
}

// ---- players
// ------------------------------------------------------------------------------------------------

void NetworkRunner::RemovePlayer(PlayerRef player)
{
    // A player can be reported gone more than once; only the first report is passed on to peers
    // and listeners.
    if (!_state.HasPlayer(player))
    {
        return;
    }
    // The player is taken out before OnPlayerLeft, so ActivePlayers no longer lists them there.
    // Objects spawned for the player are not despawned here.
    _state.ErasePlayer(player);
    _state.Registry().ClearPlayerObject(player);
    if (_state.IsServer() && _state.Transport() != nullptr)
    {
        _server.QueueReliableBroadcast(
            WireProtocol::Encode(Message::PlayerLeft, WireProtocol::PlayerEvent{player}));
    }
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerLeft(*this, player); });
}

void NetworkRunner::Disconnect(PlayerRef player)
{
    if (!IsServer())
    {
        Debug::LogError("Disconnect: only the state authority disconnects players");
        return;
    }
    _server.Disconnect(player);
}

// ---- a client's start
// --------------------------------------------------------------------------------------------

void NetworkRunner::FailConnect(NetConnectFailedReason reason, ShutdownReason result,
                                const std::string& message)
{
    // Only a start can fail this way. A late report, after the join or after an earlier failure,
    // is ignored, so the start's task gets one result.
    if (!_state.IsStarting())
    {
        return;
    }
    Debug::LogWarning(std::string("NetworkRunner: cannot join: ") + message);
    const NetAddress address = _state.Args().Address;
    // The runner still counts as starting while listeners are told, so a StartGame from inside
    // OnConnectFailed is refused with AlreadyRunning.
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectFailed(*this, address, reason); });
    _state.CloseTransport();
    _state.SetStarting(false);
    _stepHook.Reset();
    _renderHook.Reset();
    if (_sceneLoadedSubscription != 0 && Engine::Current() != nullptr)
    {
        SceneManager::SceneLoaded().Unsubscribe(_sceneLoadedSubscription);
    }
    _sceneLoadedSubscription = 0;
    ResetSession();
    // Comes last, when the hooks, the transport and the session are already cleared, so code
    // waiting for the result can start the runner again at once.
    CompleteStart(StartGameResult{false, result, message});
}

} // namespace Vantrel::Platform::Net
