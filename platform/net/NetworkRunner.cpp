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
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform::Net
{
namespace
{

using Message = WireProtocol::MessageType;

constexpr int kMaxTicksPerFrame = 10;
// Connections beyond the player maximum are still taken, so that a full session can say so.
constexpr int kSpareConnections = 8;

} // namespace

NetworkRunner::NetworkRunner() = default;

NetworkRunner::~NetworkRunner()
{
    if (_transport)
    {
        _transport->Close();
    }
}

// ---- queries
// ------------------------------------------------------------------------------------------------

bool NetworkRunner::IsServer() const
{
    return _running && _mode != GameMode::Client;
}

float NetworkRunner::RenderTime() const
{
    if (!_running)
    {
        return 0.0f;
    }
    if (_mode != GameMode::Client)
    {
        return SimulationTime();
    }
    const double to = static_cast<double>(_renderToTick.Raw);
    if (_renderFromTick.Raw == 0 || _renderToTick.Raw <= _renderFromTick.Raw)
    {
        return static_cast<float>(to * _deltaTime);
    }
    const double from = static_cast<double>(_renderFromTick.Raw);
    const double span = (to - from) * _deltaTime;
    const double alpha = std::clamp((_localTime - _renderToArrival) / span, 0.0, 1.0);
    return static_cast<float>((from + alpha * (to - from)) * _deltaTime);
}

std::vector<PlayerRef> NetworkRunner::ActivePlayers() const
{
    return _players;
}

bool NetworkRunner::IsPlayerValid(PlayerRef player) const
{
    return std::find(_players.begin(), _players.end(), player) != _players.end();
}

bool NetworkRunner::TryFindObject(NetworkId id, NetworkObject*& object) const
{
    object = _registry.Find(id);
    return object != nullptr;
}

std::vector<NetworkObject*> NetworkRunner::SpawnedObjects() const
{
    std::vector<NetworkObject*> result;
    for (const auto& ref : _registry.SpawnOrder())
    {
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
    const std::optional<NetworkId> id = _registry.PlayerObject(player);
    return id && TryFindObject(*id, object);
}

double NetworkRunner::GetPlayerRtt(PlayerRef player) const
{
    if (!_running)
    {
        return 0.0;
    }
    if (_mode == GameMode::Client)
    {
        return player == _localPlayer ? _snapshots.ServerRoundTrip().Seconds() : 0.0;
    }
    const ClientConnection* client = _clients.FindActive(player);
    return client != nullptr ? client->RoundTrip.Seconds() : 0.0;
}

bool NetworkRunner::TryGetInputForPlayer(PlayerRef player, NetworkInput& input) const
{
    input.Clear();
    if (!_simulating)
    {
        return false;
    }
    const auto it = _tickInputs.find(player);
    if (it == _tickInputs.end())
    {
        return false;
    }
    input = it->second;
    return true;
}

INetworkObjectProvider& NetworkRunner::ObjectProvider()
{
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

std::uint32_t NetworkRunner::NowMs() const
{
    return 1u + static_cast<std::uint32_t>(std::llround(_localTime * 1000.0));
}

void NetworkRunner::AddCallbacks(INetworkRunnerCallbacks& callbacks)
{
    for (const auto& existing : _callbacks)
    {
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
    if (_running || _starting)
    {
        return Task<StartGameResult>::FromResult(
            StartGameResult{false, ShutdownReason::AlreadyRunning, "the runner already runs a session"});
    }
    if (args.TickRate <= 0 || args.TickRate > 1000 || args.PlayerCount < 1)
    {
        return Task<StartGameResult>::FromResult(StartGameResult{
            false, ShutdownReason::InvalidArguments, "the tick rate or the player count is invalid"});
    }
    ResetSession();
    _args = std::move(args);
    _mode = _args.Mode;
    _tickRate = _args.TickRate;
    _deltaTime = 1.0f / static_cast<float>(_tickRate);
    _snapshots.Reset(_tickRate);
    _templates = _args.Templates;
    _provider = InterfaceRef<INetworkObjectProvider>(_args.ObjectProvider);
    _sceneManager = InterfaceRef<INetworkSceneManager>(_args.SceneManager);
    _session = SessionInfo();
    _session._runner = this;
    _session._valid = true;
    _session._name = _args.SessionName;
    _session._region = SessionInfo::NormalisedRegion(_args.Region);
    _session._maxPlayers = _args.PlayerCount;
    _shutDown = false;
    _startedAt = _localTime;

    Engine& engine = Engine::Require();
    _stepHook = engine.AddStageCallback(FrameStage::FixedNetwork, [this] { Step(); });
    _renderHook = engine.AddStageCallback(FrameStage::Render, [this] { RenderObjects(); });
    _sceneLoadedSubscription = SceneManager::SceneLoaded().Subscribe([this](Scene scene, LoadSceneMode mode)
                                                                     { OnSceneLoaded(scene, mode); });

    std::string error;
    ShutdownReason reason = ShutdownReason::Ok;
    if (_mode == GameMode::Client)
    {
        reason = StartClient(error);
    }
    else if (_mode != GameMode::Single)
    {
        reason = StartServer(error);
    }
    if (reason != ShutdownReason::Ok)
    {
        Debug::LogWarning(std::string("NetworkRunner: cannot start as ") + GameModeName(_mode) + ": " +
                          error);
        _stepHook.Reset();
        _renderHook.Reset();
        if (_sceneLoadedSubscription != 0)
        {
            SceneManager::SceneLoaded().Unsubscribe(_sceneLoadedSubscription);
            _sceneLoadedSubscription = 0;
        }
        if (_transport)
        {
            _transport->Close();
            _transport.reset();
        }
        _session._valid = false;
        return Task<StartGameResult>::FromResult(StartGameResult{false, reason, error});
    }
    if (_mode == GameMode::Client)
    {
        _starting = true;
        _startSource.emplace();
        return _startSource->GetTask();
    }

    _running = true;
    if (_mode != GameMode::Server)
    {
        _localPlayer = PlayerRef::FromRaw(1);
        _hostPlayer = _localPlayer;
        AddPlayer(_localPlayer);
        _pendingLocalJoin = true;
    }
    if (INetworkSceneManager* hook = _sceneManager.Get())
    {
        Guarded([&] { hook->Initialize(*this); });
    }
    return Task<StartGameResult>::FromResult(StartGameResult{true, ShutdownReason::Ok, {}});
}

ShutdownReason NetworkRunner::StartServer(std::string& error)
{
    _transport = _args.Transport ? _args.Transport : std::make_shared<EnetTransport>();
    TransportEndpoint endpoint{_session.Region(), _session.Name(), _args.Address};
    return _transport->Listen(endpoint, _args.PlayerCount + kSpareConnections, error);
}

ShutdownReason NetworkRunner::StartClient(std::string& error)
{
    _transport = _args.Transport ? _args.Transport : std::make_shared<EnetTransport>();
    TransportEndpoint endpoint{_session.Region(), _session.Name(), _args.Address};
    return _transport->Connect(endpoint, error);
}

void NetworkRunner::CompleteStart(StartGameResult result)
{
    if (_startSource)
    {
        auto source = std::move(*_startSource);
        _startSource.reset();
        source.TrySetResult(std::move(result));
    }
}

Task<> NetworkRunner::Shutdown(bool destroyGameObject, ShutdownReason reason)
{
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
    if (_shuttingDown)
    {
        return;
    }
    if (!_running && !_starting)
    {
        if (destroyGameObject && !IsDestroyRequested())
        {
            Object::Destroy(&gameObject());
        }
        return;
    }
    _shuttingDown = true;
    const bool wasRunning = _running;

    if (_transport)
    {
        if (_mode == GameMode::Client)
        {
            if (_serverConnection != 0)
            {
                _transport->Disconnect(_serverConnection);
            }
        }
        else
        {
            FlushReliable();
            for (auto& [id, client] : _clients)
            {
                if (notifyPeers && client.State == ClientConnection::Phase::Active)
                {
                    _transport->Send(id, TransportChannel::Reliable,
                                     WireProtocol::Encode(WireProtocol::ShutdownNotice{reason}));
                }
                _transport->Disconnect(id);
            }
        }
        _transport->Flush();
        _transport->Close();
        _transport.reset();
    }

    _running = false;
    _starting = false;
    _shutDown = true;
    // Every object leaves this peer; the provider takes them back (after the shutdown: they are not reused).
    auto objects = _registry.SpawnOrder();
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
    ResetSession();
    _shuttingDown = false;
    if (destroyGameObject && !IsDestroyRequested())
    {
        Object::Destroy(&gameObject());
    }
}

void NetworkRunner::ResetSession()
{
    _tick = Net::Tick();
    _renderFromTick = Net::Tick();
    _renderToTick = Net::Tick();
    _renderToArrival = 0.0;
    _accumulator = 0.0;
    _localPlayer = PlayerRef::None();
    _hostPlayer = PlayerRef::None();
    _players.clear();
    _registry.Clear();
    _tickInputs.clear();
    _clients.Clear();
    _outbox.Clear();
    _snapshotSender.Clear();
    _snapshots.Reset(_tickRate);
    _inputSender.Clear();
    _serverConnection = 0;
    _welcomed = false;
    _serverShutdownReason.reset();
    _predictor.Reset();
    _resimulating = false;
    _pendingLocalJoin = false;
    _session._valid = false;
}

void NetworkRunner::OnDestroy()
{
    if (_running || _starting)
    {
        DoShutdown(false, ShutdownReason::Ok, true);
    }
}

// ---- the frame
// ----------------------------------------------------------------------------------------------

void NetworkRunner::Step()
{
    if (!_running && !_starting)
    {
        return;
    }
    _updating = true;
    const double dt = Time::UnscaledDeltaTime();
    _localTime += dt;

    if (_running)
    {
        _spawner.SweepDestroyed();
    }
    if (_pendingLocalJoin && _running)
    {
        _pendingLocalJoin = false;
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, _localPlayer); });
    }
    if (_transport)
    {
        PollTransport();
    }
    if (_running && IsServer())
    {
        _accumulator += dt;
        int ticks = 0;
        while (_running && _accumulator + 1e-7 >= _deltaTime && ticks < kMaxTicksPerFrame)
        {
            _accumulator -= _deltaTime;
            RunTick();
            ++ticks;
        }
        if (ticks == kMaxTicksPerFrame)
        {
            _accumulator = std::min(_accumulator, static_cast<double>(_deltaTime));
        }
        if (ticks > 0 && _running && _transport)
        {
            _snapshotSender.AfterTicks(ticks);
        }
    }
    else if (_running && _mode == GameMode::Client)
    {
        _snapshots.Timeline().Advance(dt);
        _snapshots.ApplyNewest();
        _inputSender.Send();
    }
    else if (_starting && _localTime - _startedAt > _args.ConnectTimeoutSeconds)
    {
        FailConnect(NetConnectFailedReason::Timeout, ShutdownReason::ConnectionTimeout,
                    "the server did not answer");
    }
    if (_running)
    {
        FlushReliable();
    }
    if (_transport)
    {
        _transport->Flush();
    }
    _updating = false;
    if (_pendingShutdown)
    {
        auto pending = std::move(_pendingShutdown);
        DoShutdown(pending->destroyGameObject, pending->reason, true);
        pending->done.TrySetResult();
    }
}

void NetworkRunner::RenderObjects()
{
    if (!_running)
    {
        return;
    }
    const auto objects = _registry.SpawnOrder();
    for (const auto& ref : objects)
    {
        NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned())
        {
            continue;
        }
        for (NetworkBehaviour* behaviour : object->NetworkedBehaviours())
        {
            if (behaviour->IsActiveAndEnabled() && behaviour->Object() != nullptr)
            {
                Guarded([&] { behaviour->NetworkBeforeRender(); });
                Guarded([&] { behaviour->Render(); });
            }
        }
    }
}

void NetworkRunner::CollectLocalInput(NetworkInput& input, Net::Tick tick)
{
    input.Clear();
    const Net::Tick saved = _tick;
    _tick = tick;
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnInput(*this, input); });
    _tick = saved;
}

void NetworkRunner::RunTick()
{
    _tick = Net::Tick(_tick.Raw + 1);
    _tickInputs.clear();
    if (_mode != GameMode::Server)
    {
        NetworkInput local;
        CollectLocalInput(local, _tick);
        if (local.IsSet())
        {
            _tickInputs[_localPlayer] = local;
        }
    }
    for (ConnectionId id : _clients.ActiveConnections())
    {
        ClientConnection* client = _clients.Find(id);
        if (client == nullptr)
        {
            continue;
        }
        NetworkInput input;
        const PlayerRef player = client->Player;
        const Net::Tick newestInput = client->Inputs.NewestTick();
        client->InputSlack = newestInput.Raw > 0 ? newestInput.Raw - _tick.Raw : 0;
        if (client->Inputs.Take(_tick, input) && input.IsSet())
        {
            _tickInputs[player] = input;
            continue;
        }
        ++_statistics.InputsMissing;
        input.Clear();
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnInputMissing(*this, player, input); });
        if (input.IsSet())
        {
            _tickInputs[player] = input;
        }
    }

    _simulating = true;
    const auto objects = _registry.SpawnOrder();
    for (const auto& ref : objects)
    {
        NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned())
        {
            continue;
        }
        for (NetworkBehaviour* behaviour : object->NetworkedBehaviours())
        {
            if (behaviour->Object() != nullptr)
            {
                Guarded([&] { behaviour->NetworkBeforeTick(); });
            }
        }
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
        for (NetworkBehaviour* behaviour : object->NetworkedBehaviours())
        {
            if (behaviour->IsActiveAndEnabled() && behaviour->Object() != nullptr)
            {
                Guarded([&] { behaviour->FixedUpdateNetwork(); });
            }
        }
    }
    for (const auto& ref : objects)
    {
        NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned())
        {
            continue;
        }
        for (NetworkBehaviour* behaviour : object->NetworkedBehaviours())
        {
            if (behaviour->Object() != nullptr)
            {
                Guarded([&] { behaviour->NetworkAfterTick(); });
            }
        }
    }
    _simulating = false;
    RunChangeDetection();
}

void NetworkRunner::RunChangeDetection()
{
    const auto objects = _registry.SpawnOrder();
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
    if (!_running || _mode != GameMode::Client)
    {
        return;
    }
    // Take in everything that arrived meanwhile, then move the input clock to where the server is now: up to
    // `seconds` of input ticks that are already past on the server are skipped rather than sent late.
    NoSimulation();
    if (!_running)
    {
        return;
    }
    const double roundTrip = _snapshots.ServerRoundTrip().Seconds();
    if (const StateFrame* newest = _snapshots.Newest())
    {
        _snapshots.Timeline().Resynchronise(newest->FrameTick, _localTime - _snapshots.ServerTimeArrival(),
                                            roundTrip);
    }
    _snapshots.Timeline().SkipAhead(roundTrip, static_cast<double>(seconds));
}

void NetworkRunner::NoSimulation()
{
    if (!_running || _updating)
    {
        return;
    }
    _updating = true;
    if (_transport)
    {
        PollTransport();
    }
    if (_running && _mode == GameMode::Client)
    {
        _snapshots.ApplyNewest();
    }
    if (_running)
    {
        FlushReliable();
    }
    if (_transport)
    {
        _transport->Flush();
    }
    _updating = false;
    if (_pendingShutdown)
    {
        auto pending = std::move(_pendingShutdown);
        DoShutdown(pending->destroyGameObject, pending->reason, true);
        pending->done.TrySetResult();
    }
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
    if (!IsServer())
    {
        Debug::LogError("Spawn: only the state authority spawns objects");
        return nullptr;
    }
    NetworkPrefabId id;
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
    if (instance->Runner() != nullptr)
    {
        Debug::LogError("Spawn: the object provider gave an instance that is already spawned");
        return nullptr;
    }
    Platform::Transform& transform = instance->transform();
    transform.SetPositionAndRotation(position.value_or(templateObject.transform().Position()),
                                     rotation.value_or(templateObject.transform().Rotation()));
    return _spawner.SpawnInstance(*instance, id.Raw, inputAuthority, onBeforeSpawned, {});
}

void NetworkRunner::Despawn(NetworkObject& object)
{
    _spawner.Despawn(object);
}

void NetworkRunner::ForgetDestroyed(NetworkObject& object)
{
    _spawner.ForgetDestroyed(object);
}

void NetworkRunner::SetPlayerObject(PlayerRef player, NetworkObject* object)
{
    if (!IsServer())
    {
        Debug::LogError("SetPlayerObject: only the state authority sets player objects");
        return;
    }
    const NetworkId id = object != nullptr && object->Runner() == this ? object->Id() : NetworkId();
    _registry.SetPlayerObject(player, id);
    if (_transport)
    {
        QueueReliableBroadcast(WireProtocol::Encode(WireProtocol::PlayerObject{player, id}));
    }
}

void NetworkRunner::SetInputAuthority(NetworkObject& object, PlayerRef player)
{
    if (object.InputAuthority() == player)
    {
        return;
    }
    if (_transport)
    {
        QueueReliableBroadcast(WireProtocol::Encode(WireProtocol::InputAuthorityChange{object.Id(), player}));
    }
    object.SetInputAuthorityLocal(player);
}

void NetworkRunner::NotifySceneLoadStart()
{
    if (_running)
    {
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadStart(*this); });
    }
}

void NetworkRunner::NotifySceneLoadDone()
{
    if (_running)
    {
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadDone(*this); });
    }
}

void NetworkRunner::OnSceneLoaded(Scene scene, LoadSceneMode mode)
{
    (void)mode;
    if (!_running)
    {
        return;
    }
    if (_args.RegisterLoadedScenes)
    {
        RegisterSceneObjects(scene);
    }
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadDone(*this); });
}

void NetworkRunner::RegisterSceneObjects(Scene scene)
{
    _spawner.RegisterScene(scene);
}

void NetworkRunner::RegisterSceneObjects(Scene scene, std::span<NetworkObject* const> objects)
{
    _spawner.RegisterScene(scene, objects);
}

// ---- remote procedure calls
// ---------------------------------------------------------------------------------

void NetworkRunner::CallRpc(NetworkBehaviour& behaviour, const RpcBase& rpc,
                            const std::function<void(ByteWriter&)>& encode,
                            const std::function<void(const RpcInfo&)>& invokeHere)
{
    _calls.Call(behaviour, rpc, encode, invokeHere);
}

// ---- transport
// ----------------------------------------------------------------------------------------------

void NetworkRunner::PollTransport()
{
    std::vector<TransportEvent> events;
    _transport->Poll(events);
    for (TransportEvent& event : events)
    {
        if ((!_running && !_starting) || !_transport)
        {
            break;
        }
        if (_mode == GameMode::Client)
        {
            switch (event.Type)
            {
            case TransportEvent::Kind::Connected:
                _welcome.OnConnected(event.Connection);
                break;
            case TransportEvent::Kind::Disconnected:
                if (!_welcomed)
                {
                    FailConnect(NetConnectFailedReason::Timeout, ShutdownReason::ConnectionTimeout,
                                "the connection to the server could not be made");
                }
                else
                {
                    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnDisconnectedFromServer(*this); });
                    DoShutdown(false, _serverShutdownReason.value_or(ShutdownReason::ConnectionTimeout),
                               false);
                }
                break;
            case TransportEvent::Kind::Received:
                if (event.Connection == _serverConnection)
                {
                    _clientReceiver.Receive(event.Channel, event.Data);
                }
                break;
            }
            continue;
        }
        switch (event.Type)
        {
        case TransportEvent::Kind::Connected:
            _admission.OnConnected(event.Connection);
            break;
        case TransportEvent::Kind::Disconnected:
            _admission.OnDisconnected(event.Connection);
            break;
        case TransportEvent::Kind::Received:
            if (ClientConnection* client = _clients.Find(event.Connection))
            {
                _serverReceiver.Receive(*client, event.Channel, event.Data);
            }
            break;
        }
    }
    if (_running && IsServer())
    {
        _admission.DropSilent();
    }
}

void NetworkRunner::SendReliable(ConnectionId connection, std::vector<std::uint8_t> message)
{
    if (_transport)
    {
        _transport->Send(connection, TransportChannel::Reliable, message);
    }
}

void NetworkRunner::QueueReliable(std::vector<std::uint8_t> message, std::vector<PlayerRef> recipients)
{
    if (_transport)
    {
        _outbox.Queue(std::move(message), std::move(recipients));
    }
}

void NetworkRunner::QueueReliableBroadcast(std::vector<std::uint8_t> message)
{
    if (_transport)
    {
        _outbox.Broadcast(std::move(message));
    }
}

void NetworkRunner::FlushReliable()
{
    if (!_transport)
    {
        _outbox.Clear();
        return;
    }
    _outbox.Flush(_clients, *_transport);
}

// ---- server side
// --------------------------------------------------------------------------------------------

PlayerRef NetworkRunner::AllocatePlayer() const
{
    for (std::int32_t raw = 1;; ++raw)
    {
        const PlayerRef candidate = PlayerRef::FromRaw(raw);
        if (!IsPlayerValid(candidate))
        {
            return candidate;
        }
    }
}

void NetworkRunner::AddPlayer(PlayerRef player)
{
    if (!IsPlayerValid(player))
    {
        _players.insert(std::upper_bound(_players.begin(), _players.end(), player), player);
    }
}

void NetworkRunner::RemovePlayer(PlayerRef player)
{
    if (!IsPlayerValid(player))
    {
        return;
    }
    std::erase(_players, player);
    _registry.ClearPlayerObject(player);
    if (IsServer() && _transport)
    {
        QueueReliableBroadcast(WireProtocol::Encode(Message::PlayerLeft, WireProtocol::PlayerEvent{player}));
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
    if (ClientConnection* client = _clients.FindActive(player))
    {
        _admission.Drop(*client, ShutdownReason::DisconnectedByPluginLogic, "disconnected by the server");
    }
}

// ---- client side
// --------------------------------------------------------------------------------------------

void NetworkRunner::FailConnect(NetConnectFailedReason reason, ShutdownReason result,
                                const std::string& message)
{
    if (!_starting)
    {
        return;
    }
    Debug::LogWarning(std::string("NetworkRunner: cannot join: ") + message);
    const NetAddress address = _args.Address;
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectFailed(*this, address, reason); });
    if (_transport)
    {
        _transport->Close();
        _transport.reset();
    }
    _starting = false;
    _stepHook.Reset();
    _renderHook.Reset();
    if (_sceneLoadedSubscription != 0 && Engine::Current() != nullptr)
    {
        SceneManager::SceneLoaded().Unsubscribe(_sceneLoadedSubscription);
    }
    _sceneLoadedSubscription = 0;
    ResetSession();
    CompleteStart(StartGameResult{false, result, message});
}

} // namespace Vantrel::Platform::Net
