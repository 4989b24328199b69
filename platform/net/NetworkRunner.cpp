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
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkConnectRequest.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkObjectProviderDefault.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/RpcBase.h"
#include "platform/net/SnapshotCodec.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Vantrel::Platform::Net
{
namespace
{

using Message = WireProtocol::MessageType;

constexpr int kMaxTicksPerFrame = 10;
constexpr std::size_t kRedundantInputs = 10;
constexpr double kHelloTimeoutSeconds = 10.0;
// Connections beyond the player maximum are still taken, so that a full session can say so.
constexpr int kSpareConnections = 8;
constexpr std::size_t kMaxPendingSceneSpawns = 4096;

constexpr std::uint8_t kRoleState = static_cast<std::uint8_t>(RpcTargets::StateAuthority);
constexpr std::uint8_t kRoleInput = static_cast<std::uint8_t>(RpcTargets::InputAuthority);
constexpr std::uint8_t kRoleProxy = static_cast<std::uint8_t>(RpcTargets::Proxies);

std::string Lower(std::string text)
{
    for (char& c : text)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string CallName(const NetworkBehaviour& behaviour, const RpcBase& rpc)
{
    return TypeNames::Short(typeid(behaviour)) + "." + rpc.Name();
}

ShutdownReason ResultOf(NetConnectFailedReason reason)
{
    switch (reason)
    {
    case NetConnectFailedReason::Timeout:
        return ShutdownReason::ConnectionTimeout;
    case NetConnectFailedReason::ServerFull:
        return ShutdownReason::GameIsFull;
    case NetConnectFailedReason::ServerRefused:
        return ShutdownReason::ConnectionRefused;
    }
    return ShutdownReason::Error;
}

template <class Function> void Guarded(Function&& function)
{
    try
    {
        function();
    }
    catch (const std::exception& e)
    {
        Debug::LogException(e);
    }
}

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
    const auto it = _objects.find(id.Raw);
    object = it != _objects.end() ? it->second.Get() : nullptr;
    return object != nullptr;
}

std::vector<NetworkObject*> NetworkRunner::SpawnedObjects() const
{
    std::vector<NetworkObject*> result;
    for (const auto& ref : _spawnOrder)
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
    const auto it = _playerObjects.find(player);
    return it != _playerObjects.end() && TryFindObject(it->second, object);
}

double NetworkRunner::GetPlayerRtt(PlayerRef player) const
{
    if (!_running)
    {
        return 0.0;
    }
    if (_mode == GameMode::Client)
    {
        return player == _localPlayer ? _serverRtt.Seconds() : 0.0;
    }
    for (const auto& [id, client] : _clients)
    {
        (void)id;
        if (client.State == ClientConnection::Phase::Active && client.Player == player)
        {
            return client.RoundTrip.Seconds();
        }
    }
    return 0.0;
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
    _timeline = ClientTimeline(_tickRate);
    _templates = _args.Templates;
    _provider = InterfaceRef<INetworkObjectProvider>(_args.ObjectProvider);
    _sceneManager = InterfaceRef<INetworkSceneManager>(_args.SceneManager);
    _session = SessionInfo();
    _session._runner = this;
    _session._valid = true;
    _session._name = _args.SessionName;
    _session._region = Lower(_args.Region);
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
    auto objects = _spawnOrder;
    std::reverse(objects.begin(), objects.end());
    for (const auto& ref : objects)
    {
        if (NetworkObject* object = ref.Get(); object != nullptr && object->Runner() == this)
        {
            FinishDespawn(*object, false, true, false);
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
    _accumulator = 0.0;
    _localPlayer = PlayerRef::None();
    _hostPlayer = PlayerRef::None();
    _players.clear();
    _playerObjects.clear();
    _objects.clear();
    _spawnOrder.clear();
    _sceneObjects.clear();
    _pendingSceneSpawns.clear();
    _tickInputs.clear();
    _clients.clear();
    _reliableQueue.clear();
    _history.Clear();
    _received.Clear();
    _pendingApply.reset();
    _serverConnection = 0;
    _welcomed = false;
    _serverShutdownReason.reset();
    _serverRtt = RoundTripEstimator();
    _hasServerTime = false;
    _sentInputs.clear();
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
        SweepDestroyed();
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
            CaptureAndSendSnapshots();
        }
    }
    else if (_running && _mode == GameMode::Client)
    {
        _timeline.Advance(dt);
        ApplyNewestSnapshot();
        SendInputs();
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
    const auto objects = _spawnOrder;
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
    std::vector<ConnectionId> active;
    for (const auto& [id, client] : _clients)
    {
        if (client.State == ClientConnection::Phase::Active)
        {
            active.push_back(id);
        }
    }
    for (ConnectionId id : active)
    {
        auto it = _clients.find(id);
        if (it == _clients.end())
        {
            continue;
        }
        NetworkInput input;
        const PlayerRef player = it->second.Player;
        if (it->second.Inputs.Take(_tick, input) && input.IsSet())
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
    const auto objects = _spawnOrder;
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
    const auto objects = _spawnOrder;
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
    if (const StateFrame* newest = _received.Newest())
    {
        _timeline.Resynchronise(newest->FrameTick, _localTime - _serverTimeArrival, _serverRtt.Seconds());
    }
    _timeline.SkipAhead(_serverRtt.Seconds(), static_cast<double>(seconds));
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
        ApplyNewestSnapshot();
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
    return SpawnInstance(*instance, id.Raw, inputAuthority, onBeforeSpawned, {});
}

NetworkObject* NetworkRunner::SpawnInstance(NetworkObject& instance, std::uint32_t templateId,
                                            PlayerRef inputAuthority, const OnBeforeSpawned& onBeforeSpawned,
                                            const std::string& sceneKey)
{
    const NetworkId id{_nextId++};
    instance._templateId = templateId;
    instance._sceneKey = sceneKey;
    instance._sceneObject = !sceneKey.empty();
    instance.Attach(*this, id, _hostPlayer, inputAuthority, _tick);
    _objects[id.Raw] = Ref<NetworkObject>(instance);
    _spawnOrder.emplace_back(instance);
    if (onBeforeSpawned)
    {
        Guarded([&] { onBeforeSpawned(*this, instance); });
    }
    if (instance.Runner() != this)
    {
        return nullptr; // destroyed meanwhile
    }
    const std::size_t insertAt = _reliableQueue.size();
    instance._spawning = true;
    for (NetworkBehaviour* behaviour : instance.NetworkedBehaviours())
    {
        Guarded([&] { behaviour->Spawned(); });
        if (instance.Runner() != this)
        {
            return nullptr;
        }
    }
    instance._spawning = false;
    instance._spawned = true;
    instance.ResetChangeBaseline();
    if (_transport)
    {
        QueuedMessage message{WireProtocol::Encode(SpawnMessage(instance)), true, {}};
        _reliableQueue.insert(_reliableQueue.begin() + static_cast<std::ptrdiff_t>(insertAt),
                              std::move(message));
    }
    if (instance._despawnRequested)
    {
        FinishDespawn(instance, true, true, true);
        return nullptr;
    }
    return &instance;
}

WireProtocol::Spawn NetworkRunner::SpawnMessage(const NetworkObject& object) const
{
    WireProtocol::Spawn message;
    message.Id = object.Id();
    message.Template = NetworkPrefabId{object._templateId};
    message.SceneKey = object._sceneKey;
    message.InputAuthority = object.InputAuthority();
    message.SpawnTick = object.SpawnTick();
    message.StateTick = Net::Tick(std::max(0, _tick.Raw - 1));
    message.Position = object.transform().Position();
    message.Rotation = object.transform().Rotation();
    message.Words.assign(object._words.begin(), object._words.end());
    return message;
}

void NetworkRunner::Despawn(NetworkObject& object)
{
    if (!IsServer())
    {
        Debug::LogError("Despawn: only the state authority despawns objects");
        return;
    }
    if (object.Runner() != this)
    {
        return;
    }
    if (object._spawning)
    {
        object._despawnRequested = true;
        return;
    }
    FinishDespawn(object, true, true, true);
}

void NetworkRunner::FinishDespawn(NetworkObject& object, bool hasState, bool release, bool notify)
{
    const NetworkId id = object.Id();
    if (notify && _transport && IsServer())
    {
        QueueReliableBroadcast(WireProtocol::Encode(WireProtocol::Despawn{id}));
    }
    _objects.erase(id.Raw);
    std::erase_if(_spawnOrder,
                  [&](const Ref<NetworkObject>& ref) { return ref.Get() == &object || ref == nullptr; });
    for (auto it = _playerObjects.begin(); it != _playerObjects.end();)
    {
        it = it->second == id ? _playerObjects.erase(it) : std::next(it);
    }
    if (!object._sceneKey.empty())
    {
        _sceneObjects.erase(object._sceneKey);
    }
    const bool wasSpawned = object._spawned;
    const bool sceneObject = object._sceneObject;
    auto behaviours = object.NetworkedBehaviours();
    if (!hasState)
    {
        object.Detach();
    }
    if (wasSpawned)
    {
        for (NetworkBehaviour* behaviour : behaviours)
        {
            Guarded([&] { behaviour->Despawned(*this, hasState); });
        }
    }
    if (object.Runner() == this)
    {
        object.Detach();
    }
    if (release && !object.IsDestroyRequested())
    {
        Guarded([&] { ObjectProvider().ReleaseInstance(*this, object, sceneObject); });
    }
}

void NetworkRunner::ForgetDestroyed(NetworkObject& object)
{
    if (_shuttingDown || object.Runner() != this)
    {
        return;
    }
    FinishDespawn(object, true, false, IsServer());
}

void NetworkRunner::SweepDestroyed()
{
    for (auto it = _objects.begin(); it != _objects.end();)
    {
        if (it->second != nullptr)
        {
            ++it;
            continue;
        }
        const NetworkId id{it->first};
        if (IsServer() && _transport)
        {
            QueueReliableBroadcast(WireProtocol::Encode(WireProtocol::Despawn{id}));
        }
        for (auto owner = _playerObjects.begin(); owner != _playerObjects.end();)
        {
            owner = owner->second == id ? _playerObjects.erase(owner) : std::next(owner);
        }
        it = _objects.erase(it);
    }
    std::erase_if(_spawnOrder, [](const Ref<NetworkObject>& ref) { return ref == nullptr; });
}

void NetworkRunner::SetPlayerObject(PlayerRef player, NetworkObject* object)
{
    if (!IsServer())
    {
        Debug::LogError("SetPlayerObject: only the state authority sets player objects");
        return;
    }
    const NetworkId id = object != nullptr && object->Runner() == this ? object->Id() : NetworkId();
    if (id.IsValid())
    {
        _playerObjects[player] = id;
    }
    else
    {
        _playerObjects.erase(player);
    }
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
    if (!_running || !scene.IsValid())
    {
        return;
    }
    std::vector<GameObject*> objects;
    for (GameObject* root : scene.GetRootGameObjects())
    {
        root->CollectHierarchy(objects, true);
    }
    int index = 0;
    for (GameObject* gameObject : objects)
    {
        for (NetworkObject* networked : gameObject->GetComponents<NetworkObject>())
        {
            const std::string key = scene.Name() + "#" + std::to_string(index++);
            if (networked->Runner() != nullptr || networked->IsDestroyRequested())
            {
                continue;
            }
            networked->_sceneObject = true;
            networked->_sceneKey = key;
            _sceneObjects[key] = Ref<NetworkObject>(networked);
            if (IsServer())
            {
                SpawnInstance(*networked, 0, PlayerRef::None(), {}, key);
            }
            else if (auto pending = _pendingSceneSpawns.find(key); pending != _pendingSceneSpawns.end())
            {
                const WireProtocol::Spawn message = std::move(pending->second);
                _pendingSceneSpawns.erase(pending);
                AttachRemote(message);
            }
        }
    }
}

// ---- remote procedure calls
// ---------------------------------------------------------------------------------

std::uint8_t NetworkRunner::LocalRoles(const NetworkObject& object) const
{
    if (IsServer())
    {
        const bool input = !_localPlayer.IsNone() && object.InputAuthority() == _localPlayer;
        return static_cast<std::uint8_t>(kRoleState | (input ? kRoleInput : 0));
    }
    return object.HasInputAuthority() ? kRoleInput : kRoleProxy;
}

std::uint8_t NetworkRunner::RolesOf(const NetworkObject& object, PlayerRef player)
{
    return !player.IsNone() && object.InputAuthority() == player ? kRoleInput : kRoleProxy;
}

void NetworkRunner::CallRpc(NetworkBehaviour& behaviour, const RpcBase& rpc,
                            const std::function<void(ByteWriter&)>& encode,
                            const std::function<void(const RpcInfo&)>& invokeHere)
{
    NetworkObject* object = behaviour.Object();
    if (!_running || object == nullptr || !object->IsValid())
    {
        Debug::LogError(CallName(behaviour, rpc) + ": the object is not spawned; the call is dropped");
        return;
    }
    if (IsResimulation())
    {
        return;
    }
    const std::uint8_t roles = LocalRoles(*object);
    const auto sources = static_cast<std::uint8_t>(rpc.Sources());
    const auto targets = static_cast<std::uint8_t>(rpc.Targets());
    if ((roles & sources) == 0)
    {
        ++_statistics.RefusedRpcs;
        Debug::LogError(CallName(behaviour, rpc) + " refused: this peer is not among the call's sources");
        return;
    }
    WireProtocol::RpcCall call{object->Id(), behaviour._index, rpc.Index(), _localPlayer, _tick, {}};
    if (IsServer())
    {
        std::vector<PlayerRef> recipients;
        for (const auto& [id, client] : _clients)
        {
            (void)id;
            if (client.State == ClientConnection::Phase::Active &&
                (RolesOf(*object, client.Player) & targets) != 0)
            {
                recipients.push_back(client.Player);
            }
        }
        if (!recipients.empty())
        {
            ByteWriter payload;
            encode(payload);
            call.Payload = payload.Take();
            QueueReliable(WireProtocol::Encode(call), std::move(recipients));
        }
    }
    else
    {
        const bool elsewhere = (targets & ~roles) != 0 || (targets & kRoleProxy) != 0;
        if (elsewhere && _transport && _serverConnection != 0)
        {
            ByteWriter payload;
            encode(payload);
            call.Payload = payload.Take();
            _transport->Send(_serverConnection, TransportChannel::Reliable, WireProtocol::Encode(call));
        }
    }
    if ((roles & targets) != 0)
    {
        invokeHere(RpcInfo{_localPlayer, _tick, true});
    }
}

bool NetworkRunner::HandleClientRpc(ClientConnection& from, const WireProtocol::RpcCall& call)
{
    NetworkObject* object = nullptr;
    if (!TryFindObject(call.Id, object) || !object->IsSpawned())
    {
        // The object may have been despawned while the call travelled.
        Debug::LogWarning("Remote procedure call for unknown object " + call.Id.ToString() + " from " +
                          from.Player.ToString() + " dropped");
        return true;
    }
    const auto behaviours = object->NetworkedBehaviours();
    if (call.Behaviour >= behaviours.size() || call.Rpc >= behaviours[call.Behaviour]->_rpcs.size())
    {
        return false;
    }
    NetworkBehaviour& behaviour = *behaviours[call.Behaviour];
    const RpcBase& rpc = *behaviour._rpcs[call.Rpc];
    if ((RolesOf(*object, from.Player) & static_cast<std::uint8_t>(rpc.Sources())) == 0)
    {
        ++_statistics.RefusedRpcs;
        Debug::LogError(CallName(behaviour, rpc) + " from " + from.Player.ToString() +
                        " refused: the sender is not among the call's sources");
        return true;
    }
    const auto targets = static_cast<std::uint8_t>(rpc.Targets());
    {
        ByteReader check(call.Payload);
        if (!rpc.CanDecode(check))
        {
            return false;
        }
    }
    std::vector<PlayerRef> recipients;
    for (const auto& [id, client] : _clients)
    {
        (void)id;
        if (client.State == ClientConnection::Phase::Active && client.Player != from.Player &&
            (RolesOf(*object, client.Player) & targets) != 0)
        {
            recipients.push_back(client.Player);
        }
    }
    if (!recipients.empty())
    {
        WireProtocol::RpcCall relay = call;
        relay.Source = from.Player;
        QueueReliable(WireProtocol::Encode(relay), std::move(recipients));
    }
    if ((LocalRoles(*object) & targets) != 0)
    {
        ByteReader reader(call.Payload);
        Guarded([&] { rpc.InvokeFromBytes(behaviour, reader, RpcInfo{from.Player, call.CallTick, false}); });
    }
    return true;
}

void NetworkRunner::HandleServerRpc(const WireProtocol::RpcCall& call)
{
    NetworkObject* object = nullptr;
    if (!TryFindObject(call.Id, object) || !object->IsSpawned())
    {
        Debug::LogWarning("Remote procedure call for unknown object " + call.Id.ToString() + " dropped");
        return;
    }
    const auto behaviours = object->NetworkedBehaviours();
    if (call.Behaviour >= behaviours.size() || call.Rpc >= behaviours[call.Behaviour]->_rpcs.size())
    {
        ++_statistics.MalformedPackets;
        Debug::LogError("Remote procedure call with an unknown index for " + call.Id.ToString() + " dropped");
        return;
    }
    NetworkBehaviour& behaviour = *behaviours[call.Behaviour];
    const RpcBase& rpc = *behaviour._rpcs[call.Rpc];
    ByteReader reader(call.Payload);
    bool ok = true;
    Guarded([&] { ok = rpc.InvokeFromBytes(behaviour, reader, RpcInfo{call.Source, call.CallTick, false}); });
    if (!ok)
    {
        ++_statistics.MalformedPackets;
        Debug::LogError(CallName(behaviour, rpc) + ": the arguments did not decode; the call is dropped");
    }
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
                _serverConnection = event.Connection;
                _transport->Send(
                    _serverConnection, TransportChannel::Reliable,
                    WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, _session.Name(),
                                                             _session.Region(), _args.ConnectionToken}));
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
                    OnServerMessage(event.Channel, event.Data);
                }
                break;
            }
            continue;
        }
        switch (event.Type)
        {
        case TransportEvent::Kind::Connected:
            OnClientConnected(event.Connection);
            break;
        case TransportEvent::Kind::Disconnected:
            OnClientDisconnected(event.Connection);
            break;
        case TransportEvent::Kind::Received:
            if (auto it = _clients.find(event.Connection); it != _clients.end())
            {
                OnClientMessage(it->second, event.Channel, event.Data);
            }
            break;
        }
    }
    if (_running && IsServer())
    {
        std::vector<ConnectionId> late;
        for (const auto& [id, client] : _clients)
        {
            if (client.State == ClientConnection::Phase::AwaitingHello &&
                _localTime - client.ConnectedAt > kHelloTimeoutSeconds)
            {
                late.push_back(id);
            }
        }
        for (ConnectionId id : late)
        {
            DropClient(_clients.at(id), ShutdownReason::ConnectionTimeout, "no hello in time");
        }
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
        _reliableQueue.push_back(QueuedMessage{std::move(message), false, std::move(recipients)});
    }
}

void NetworkRunner::QueueReliableBroadcast(std::vector<std::uint8_t> message)
{
    if (_transport)
    {
        _reliableQueue.push_back(QueuedMessage{std::move(message), true, {}});
    }
}

void NetworkRunner::FlushReliable()
{
    if (_reliableQueue.empty() || !_transport)
    {
        _reliableQueue.clear();
        return;
    }
    auto queue = std::move(_reliableQueue);
    _reliableQueue.clear();
    for (const QueuedMessage& message : queue)
    {
        for (const auto& [id, client] : _clients)
        {
            if (client.State != ClientConnection::Phase::Active)
            {
                continue;
            }
            if (message.broadcast || std::find(message.recipients.begin(), message.recipients.end(),
                                               client.Player) != message.recipients.end())
            {
                SendReliable(id, message.bytes);
            }
        }
    }
}

// ---- server side
// --------------------------------------------------------------------------------------------

void NetworkRunner::OnClientConnected(ConnectionId connection)
{
    ClientConnection client;
    client.Connection = connection;
    client.ConnectedAt = _localTime;
    _clients[connection] = std::move(client);
}

void NetworkRunner::OnClientDisconnected(ConnectionId connection)
{
    const auto it = _clients.find(connection);
    if (it == _clients.end())
    {
        return;
    }
    const bool wasActive = it->second.State == ClientConnection::Phase::Active;
    const PlayerRef player = it->second.Player;
    _clients.erase(it);
    if (wasActive)
    {
        RemovePlayer(player);
    }
}

ClientConnection* NetworkRunner::FindClient(PlayerRef player)
{
    for (auto& [id, client] : _clients)
    {
        (void)id;
        if (client.State == ClientConnection::Phase::Active && client.Player == player)
        {
            return &client;
        }
    }
    return nullptr;
}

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
    _playerObjects.erase(player);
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
    if (ClientConnection* client = FindClient(player))
    {
        DropClient(*client, ShutdownReason::DisconnectedByPluginLogic, "disconnected by the server");
    }
}

void NetworkRunner::RefuseClient(ClientConnection& client, NetConnectFailedReason reason)
{
    SendReliable(client.Connection, WireProtocol::Encode(WireProtocol::Refused{reason}));
    _transport->Disconnect(client.Connection);
    _clients.erase(client.Connection);
}

void NetworkRunner::DropClient(ClientConnection& client, ShutdownReason reason, const std::string& why)
{
    const ConnectionId connection = client.Connection;
    const bool wasActive = client.State == ClientConnection::Phase::Active;
    const PlayerRef player = client.Player;
    ++_statistics.DroppedConnections;
    Debug::LogWarning("NetworkRunner: dropping " +
                      (wasActive ? player.ToString() : std::string("a connection")) + ": " + why);
    if (wasActive)
    {
        FlushReliable();
    }
    SendReliable(connection, WireProtocol::Encode(WireProtocol::ShutdownNotice{reason}));
    _transport->Disconnect(connection);
    _clients.erase(connection);
    if (wasActive)
    {
        RemovePlayer(player);
    }
}

void NetworkRunner::OnClientMessage(ClientConnection& client, TransportChannel channel,
                                    std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    Message type{};
    if (!WireProtocol::ReadType(reader, type))
    {
        ++_statistics.MalformedPackets;
        DropClient(client, ShutdownReason::ProtocolError, "unreadable message");
        return;
    }
    const bool active = client.State == ClientConnection::Phase::Active;
    if (channel == TransportChannel::Unreliable)
    {
        WireProtocol::InputPacket packet;
        if (type != Message::Input || !WireProtocol::Decode(reader, packet))
        {
            ++_statistics.MalformedPackets;
            DropClient(client, ShutdownReason::ProtocolError, "malformed unreliable message");
            return;
        }
        if (!active)
        {
            return;
        }
        if (packet.AckTick.Raw <= _tick.Raw && packet.AckTick.Raw > client.AckedTick.Raw)
        {
            client.AckedTick = packet.AckTick;
        }
        client.ClientTime = packet.SendTime;
        client.ClientTimeArrival = _localTime;
        client.HasClientTime = true;
        if (packet.EchoTime != 0)
        {
            const std::uint32_t elapsed = NowMs() - packet.EchoTime;
            if (elapsed >= packet.HoldTime && elapsed - packet.HoldTime < 60000u)
            {
                client.RoundTrip.AddSample((elapsed - packet.HoldTime) / 1000.0);
            }
        }
        for (std::size_t i = 0; i < packet.Inputs.size(); ++i)
        {
            if (packet.Inputs[i].IsSet())
            {
                client.Inputs.Store(Net::Tick(packet.FirstTick.Raw + static_cast<std::int32_t>(i)),
                                    packet.Inputs[i], _tick);
            }
        }
        return;
    }
    switch (type)
    {
    case Message::Hello:
    {
        WireProtocol::Hello hello;
        if (active || !WireProtocol::Decode(reader, hello))
        {
            ++_statistics.MalformedPackets;
            DropClient(client, ShutdownReason::ProtocolError, "malformed hello");
            return;
        }
        AdmitClient(client, hello);
        return;
    }
    case Message::Rpc:
    {
        WireProtocol::RpcCall call;
        if (!active || !WireProtocol::Decode(reader, call) || !HandleClientRpc(client, call))
        {
            ++_statistics.MalformedPackets;
            DropClient(client, ShutdownReason::ProtocolError, "malformed remote procedure call");
        }
        return;
    }
    default:
        ++_statistics.MalformedPackets;
        DropClient(client, ShutdownReason::ProtocolError, "a message clients do not send");
        return;
    }
}

void NetworkRunner::AdmitClient(ClientConnection& client, const WireProtocol::Hello& hello)
{
    if (hello.Version != WireProtocol::kVersion || hello.SessionName != _session.Name() ||
        Lower(hello.Region) != _session.Region() || !_session.IsOpen())
    {
        RefuseClient(client, NetConnectFailedReason::ServerRefused);
        return;
    }
    if (static_cast<int>(_players.size()) >= _session.MaxPlayers())
    {
        RefuseClient(client, NetConnectFailedReason::ServerFull);
        return;
    }
    NetworkConnectRequest request("connection " + std::to_string(client.Connection));
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectRequest(*this, request, hello.Token); });
    if (!_running || _clients.find(client.Connection) == _clients.end())
    {
        return;
    }
    if (request.IsRefused())
    {
        RefuseClient(client, NetConnectFailedReason::ServerRefused);
        return;
    }

    // What is queued concerns the present clients only; the new one gets the current state below.
    FlushReliable();
    const PlayerRef player = AllocatePlayer();
    AddPlayer(player);
    client.State = ClientConnection::Phase::Active;
    client.Player = player;

    WireProtocol::Welcome welcome;
    welcome.LocalPlayer = player;
    welcome.TickRate = static_cast<std::uint16_t>(_tickRate);
    welcome.ServerTick = _tick;
    welcome.ServerMode = _mode == GameMode::Server ? GameMode::Server : GameMode::Host;
    welcome.HostPlayer = _hostPlayer;
    welcome.MaxPlayers = static_cast<std::uint16_t>(_session.MaxPlayers());
    welcome.IsOpen = _session.IsOpen();
    welcome.IsVisible = _session.IsVisible();
    welcome.SessionName = _session.Name();
    welcome.Region = _session.Region();
    welcome.Players = _players;
    SendReliable(client.Connection, WireProtocol::Encode(welcome));
    for (const auto& ref : _spawnOrder)
    {
        if (const NetworkObject* object = ref.Get(); object != nullptr && object->IsSpawned())
        {
            SendReliable(client.Connection, WireProtocol::Encode(SpawnMessage(*object)));
        }
    }
    for (const auto& [owner, id] : _playerObjects)
    {
        SendReliable(client.Connection, WireProtocol::Encode(WireProtocol::PlayerObject{owner, id}));
    }
    QueueReliable(WireProtocol::Encode(Message::PlayerJoined, WireProtocol::PlayerEvent{player}),
                  [&]
                  {
                      std::vector<PlayerRef> others = _players;
                      std::erase(others, player);
                      return others;
                  }());
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, player); });
}

void NetworkRunner::CaptureAndSendSnapshots()
{
    StateFrame& frame = _history.Next(_tick);
    for (const auto& [raw, ref] : _objects)
    {
        const NetworkObject* object = ref.Get();
        if (object != nullptr && object->IsSpawned())
        {
            frame.Append(NetworkId{raw}, object->Words());
        }
    }
    _snapshotBodyCount = 0;
    for (auto& [id, client] : _clients)
    {
        if (client.State != ClientConnection::Phase::Active)
        {
            continue;
        }
        const StateFrame* baseline =
            client.AckedTick.Raw < _tick.Raw ? _history.Find(client.AckedTick) : nullptr;
        const std::int32_t key = baseline != nullptr ? baseline->FrameTick.Raw : 0;
        std::size_t index = 0;
        while (index < _snapshotBodyCount && _snapshotBodies[index].first != key)
        {
            ++index;
        }
        if (index == _snapshotBodyCount)
        {
            if (_snapshotBodyCount == _snapshotBodies.size())
            {
                _snapshotBodies.emplace_back();
            }
            _snapshotBodies[index].first = key;
            _snapshotBodies[index].second.Clear();
            SnapshotCodec::Encode(frame, baseline, _snapshotBodies[index].second);
            ++_snapshotBodyCount;
        }
        const std::vector<std::uint8_t>& body = _snapshotBodies[index].second.Bytes();
        WireProtocol::SnapshotHeader header;
        header.FrameTick = _tick;
        header.Baseline = Net::Tick(key);
        header.SendTime = NowMs();
        if (client.HasClientTime)
        {
            header.EchoTime = client.ClientTime;
            header.HoldTime = static_cast<std::uint16_t>(
                std::clamp((_localTime - client.ClientTimeArrival) * 1000.0, 0.0, 65535.0));
        }
        ByteWriter packet(body.size() + 24);
        WireProtocol::WriteHeader(packet, header);
        packet.WriteBytes(body);
        _transport->Send(id, TransportChannel::Unreliable, packet.Bytes());
        ++_statistics.SnapshotsSent;
        _statistics.SnapshotBytesSent += packet.Size();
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

void NetworkRunner::OnServerMessage(TransportChannel channel, std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    Message type{};
    if (!WireProtocol::ReadType(reader, type))
    {
        ++_statistics.MalformedPackets;
        return;
    }
    const auto malformed = [&]
    {
        ++_statistics.MalformedPackets;
        Debug::LogError("NetworkRunner: a malformed message from the server was dropped");
    };
    if (channel == TransportChannel::Unreliable)
    {
        if (type == Message::Snapshot && _welcomed)
        {
            OnSnapshot(reader);
        }
        else if (type != Message::Snapshot)
        {
            malformed();
        }
        return;
    }
    if (!_welcomed)
    {
        if (type == Message::Welcome)
        {
            WireProtocol::Welcome welcome;
            if (WireProtocol::Decode(reader, welcome))
            {
                OnWelcome(welcome);
                return;
            }
            malformed();
            FailConnect(NetConnectFailedReason::ServerRefused, ShutdownReason::ProtocolError,
                        "the server's welcome was unreadable");
        }
        else if (type == Message::Refused)
        {
            WireProtocol::Refused refused;
            if (!WireProtocol::Decode(reader, refused))
            {
                malformed();
                refused.Reason = NetConnectFailedReason::ServerRefused;
            }
            FailConnect(refused.Reason, ResultOf(refused.Reason),
                        std::string("the server refused the connection: ") +
                            NetConnectFailedReasonName(refused.Reason));
        }
        return;
    }
    switch (type)
    {
    case Message::PlayerJoined:
    {
        WireProtocol::PlayerEvent event;
        if (!WireProtocol::Decode(reader, event))
        {
            return malformed();
        }
        if (!IsPlayerValid(event.Player))
        {
            AddPlayer(event.Player);
            ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, event.Player); });
        }
        return;
    }
    case Message::PlayerLeft:
    {
        WireProtocol::PlayerEvent event;
        if (!WireProtocol::Decode(reader, event))
        {
            return malformed();
        }
        RemovePlayer(event.Player);
        return;
    }
    case Message::Spawn:
    {
        WireProtocol::Spawn spawn;
        if (!WireProtocol::Decode(reader, spawn))
        {
            return malformed();
        }
        AttachRemote(spawn);
        return;
    }
    case Message::Despawn:
    {
        WireProtocol::Despawn despawn;
        if (!WireProtocol::Decode(reader, despawn))
        {
            return malformed();
        }
        NetworkObject* object = nullptr;
        if (TryFindObject(despawn.Id, object))
        {
            FinishDespawn(*object, true, true, false);
        }
        return;
    }
    case Message::Rpc:
    {
        WireProtocol::RpcCall call;
        if (!WireProtocol::Decode(reader, call))
        {
            return malformed();
        }
        HandleServerRpc(call);
        return;
    }
    case Message::InputAuthority:
    {
        WireProtocol::InputAuthorityChange change;
        if (!WireProtocol::Decode(reader, change))
        {
            return malformed();
        }
        NetworkObject* object = nullptr;
        if (TryFindObject(change.Id, object))
        {
            object->SetInputAuthorityLocal(change.Player);
        }
        return;
    }
    case Message::Shutdown:
    {
        WireProtocol::ShutdownNotice notice;
        if (!WireProtocol::Decode(reader, notice))
        {
            return malformed();
        }
        _serverShutdownReason = notice.Reason;
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnDisconnectedFromServer(*this); });
        DoShutdown(false, notice.Reason, false);
        return;
    }
    case Message::PlayerObject:
    {
        WireProtocol::PlayerObject message;
        if (!WireProtocol::Decode(reader, message))
        {
            return malformed();
        }
        if (message.Id.IsValid())
        {
            _playerObjects[message.Player] = message.Id;
        }
        else
        {
            _playerObjects.erase(message.Player);
        }
        return;
    }
    case Message::SessionFlags:
    {
        WireProtocol::SessionFlags flags;
        if (!WireProtocol::Decode(reader, flags))
        {
            return malformed();
        }
        _session._open = flags.IsOpen;
        _session._visible = flags.IsVisible;
        return;
    }
    default:
        return malformed();
    }
}

void NetworkRunner::OnWelcome(const WireProtocol::Welcome& welcome)
{
    if (welcome.Version != WireProtocol::kVersion)
    {
        FailConnect(NetConnectFailedReason::ServerRefused, ShutdownReason::ConnectionRefused,
                    "the server speaks another protocol version");
        return;
    }
    _localPlayer = welcome.LocalPlayer;
    _hostPlayer = welcome.HostPlayer;
    _tickRate = welcome.TickRate;
    _deltaTime = 1.0f / static_cast<float>(_tickRate);
    _timeline = ClientTimeline(_tickRate);
    _tick = welcome.ServerTick;
    _session._maxPlayers = welcome.MaxPlayers;
    _session._open = welcome.IsOpen;
    _session._visible = welcome.IsVisible;
    _players.clear();
    for (PlayerRef player : welcome.Players)
    {
        AddPlayer(player);
    }
    AddPlayer(_localPlayer);
    _welcomed = true;
    _starting = false;
    _running = true;
    if (INetworkSceneManager* hook = _sceneManager.Get())
    {
        Guarded([&] { hook->Initialize(*this); });
    }
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectedToServer(*this); });
    for (PlayerRef player : ActivePlayers())
    {
        if (!_running)
        {
            break;
        }
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, player); });
    }
    CompleteStart(StartGameResult{_running, _running ? ShutdownReason::Ok : ShutdownReason::Error, {}});
}

void NetworkRunner::AttachRemote(const WireProtocol::Spawn& message)
{
    if (_objects.count(message.Id.Raw) != 0)
    {
        return;
    }
    NetworkObject* instance = nullptr;
    if (!message.SceneKey.empty())
    {
        const auto it = _sceneObjects.find(message.SceneKey);
        instance = it != _sceneObjects.end() ? it->second.Get() : nullptr;
        if (instance == nullptr || instance->Runner() != nullptr)
        {
            // Kept until this peer loads the scene; a bounded number, whatever the server sends.
            if (_pendingSceneSpawns.size() < kMaxPendingSceneSpawns ||
                _pendingSceneSpawns.count(message.SceneKey))
            {
                _pendingSceneSpawns[message.SceneKey] = message;
            }
            return;
        }
    }
    else
    {
        Guarded([&] { instance = ObjectProvider().AcquireInstance(*this, message.Template); });
        if (instance == nullptr || instance->Runner() != nullptr)
        {
            Debug::LogError("NetworkRunner: no instance for the spawn of " + message.Id.ToString() +
                            " (template " + std::to_string(message.Template.Raw) + ")");
            return;
        }
        instance->_templateId = message.Template.Raw;
        instance->transform().SetPositionAndRotation(message.Position, message.Rotation);
    }
    instance->Attach(*this, message.Id, _hostPlayer, message.InputAuthority, message.SpawnTick);
    if (!instance->ValidateWords(message.Words))
    {
        ++_statistics.MalformedPackets;
        Debug::LogError("NetworkRunner: the spawn of " + message.Id.ToString() +
                        " does not fit its object (another build, or damaged data)");
        const bool sceneObject = instance->_sceneObject;
        instance->Detach();
        if (!sceneObject)
        {
            Guarded([&] { ObjectProvider().ReleaseInstance(*this, *instance, false); });
        }
        return;
    }
    std::span<const std::uint32_t> words = message.Words;
    Net::Tick stateTick = message.StateTick;
    if (const StateFrame* newest = _received.Newest();
        newest != nullptr && newest->FrameTick.Raw > stateTick.Raw)
    {
        if (const StateFrame::Entry* entry = newest->Find(message.Id);
            entry != nullptr && instance->ValidateWords(newest->WordsOf(*entry)))
        {
            words = newest->WordsOf(*entry);
            stateTick = newest->FrameTick;
        }
    }
    instance->ApplyWords(words, stateTick, _localTime);
    instance->_renderFrom.assign(words.begin(), words.end());
    _objects[message.Id.Raw] = Ref<NetworkObject>(instance);
    _spawnOrder.emplace_back(instance);
    instance->_spawning = true;
    for (NetworkBehaviour* behaviour : instance->NetworkedBehaviours())
    {
        Guarded([&] { behaviour->Spawned(); });
        if (instance->Runner() != this)
        {
            return;
        }
    }
    instance->_spawning = false;
    instance->_spawned = true;
    instance->ResetChangeBaseline();
}

void NetworkRunner::OnSnapshot(ByteReader& reader)
{
    WireProtocol::SnapshotHeader header;
    if (!WireProtocol::Decode(reader, header))
    {
        ++_statistics.MalformedPackets;
        return;
    }
    const StateFrame* newest = _received.Newest();
    if (newest != nullptr && header.FrameTick.Raw <= newest->FrameTick.Raw)
    {
        return; // late or repeated
    }
    const StateFrame* baseline = nullptr;
    if (header.Baseline.Raw != 0)
    {
        baseline = _received.Find(header.Baseline);
        if (baseline == nullptr)
        {
            return; // the baseline is no longer kept; a later snapshot will use a newer one
        }
    }
    StateFrame rebuilt;
    if (!SnapshotCodec::Decode(reader, baseline, rebuilt))
    {
        ++_statistics.MalformedPackets;
        Debug::LogError("NetworkRunner: a malformed snapshot from the server was dropped");
        return;
    }
    StateFrame& slot = _received.Next(header.FrameTick);
    slot = std::move(rebuilt);
    slot.FrameTick = header.FrameTick;

    if (header.EchoTime != 0)
    {
        const std::uint32_t elapsed = NowMs() - header.EchoTime;
        if (elapsed >= header.HoldTime && elapsed - header.HoldTime < 60000u)
        {
            _serverRtt.AddSample((elapsed - header.HoldTime) / 1000.0);
        }
    }
    _serverTime = header.SendTime;
    _serverTimeArrival = _localTime;
    _hasServerTime = true;
    _timeline.OnSnapshot(header.FrameTick, _serverRtt.Seconds());
    _pendingApply = header.FrameTick;
}

void NetworkRunner::ApplyNewestSnapshot()
{
    if (!_pendingApply)
    {
        return;
    }
    const Net::Tick tick = *_pendingApply;
    _pendingApply.reset();
    const StateFrame* frame = _received.Find(tick);
    if (frame == nullptr)
    {
        return;
    }
    for (const StateFrame::Entry& entry : frame->Entries())
    {
        NetworkObject* object = nullptr;
        if (!TryFindObject(entry.Id, object) || !object->IsSpawned() || object->IsSimulatedHere() ||
            object->_renderToTick.Raw >= tick.Raw)
        {
            continue; // the predicted objects take it below
        }
        const auto words = frame->WordsOf(entry);
        if (!object->ValidateWords(words))
        {
            ++_statistics.MalformedPackets;
            Debug::LogError("NetworkRunner: the state of " + entry.Id.ToString() +
                            " does not fit its object; it is not applied");
            continue;
        }
        object->ApplyWords(words, tick, _localTime);
    }
    _tick = tick;
    ++_statistics.SnapshotsApplied;
    _predictor.Reconcile(*frame);
    if (!_running)
    {
        return;
    }
    RunChangeDetection();
}

void NetworkRunner::SendInputs()
{
    if (!_welcomed || _serverConnection == 0 || !_transport)
    {
        return;
    }
    std::vector<Net::Tick> due;
    _timeline.DueInputTicks(_serverRtt.Seconds(), due);
    for (Net::Tick tick : due)
    {
        NetworkInput input;
        CollectLocalInput(input, tick);
        _sentInputs[tick.Raw] = input;
        _predictor.Forward(tick, input);
        if (!_running)
        {
            return;
        }
    }
    // Each packet repeats the inputs of the newest ticks, so that a lost packet costs nothing.
    while (!_sentInputs.empty() &&
           _sentInputs.begin()->first <=
               _sentInputs.rbegin()->first - static_cast<std::int32_t>(kRedundantInputs))
    {
        _sentInputs.erase(_sentInputs.begin());
    }
    WireProtocol::InputPacket packet;
    const StateFrame* newest = _received.Newest();
    packet.AckTick = newest != nullptr ? newest->FrameTick : Net::Tick();
    packet.SendTime = NowMs();
    if (_hasServerTime)
    {
        packet.EchoTime = _serverTime;
        packet.HoldTime =
            static_cast<std::uint16_t>(std::clamp((_localTime - _serverTimeArrival) * 1000.0, 0.0, 65535.0));
    }
    if (!_sentInputs.empty())
    {
        packet.FirstTick = Net::Tick(_sentInputs.begin()->first);
        const std::int32_t last = _sentInputs.rbegin()->first;
        for (std::int32_t t = packet.FirstTick.Raw; t <= last; ++t)
        {
            const auto it = _sentInputs.find(t);
            packet.Inputs.push_back(it != _sentInputs.end() ? it->second : NetworkInput());
        }
    }
    _transport->Send(_serverConnection, TransportChannel::Unreliable, WireProtocol::Encode(packet));
}

} // namespace Vantrel::Platform::Net
