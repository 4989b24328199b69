/*
 * Takes a networked object through its life on server and client. On the server SpawnInstance
 * attaches and registers an instance, runs Spawned and queues the spawn message; on a client
 * AttachRemote builds the same attachment from that message and its state words. Scene objects
 * enter through RegisterScene and then follow the same two paths, and Despawn and ForgetDestroyed
 * both end in FinishDespawn. Spawn callbacks may destroy or despawn the very object being handled,
 * so the code compares Runner() with this runner after each one and stops when they differ.
 */
#include "platform/net/ObjectSpawner.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/net/ClientSide.h"
#include "platform/net/Guarded.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerState.h"
#include "platform/net/ServerSide.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{

NetworkObject* ObjectSpawner::SpawnInstance(NetworkObject& instance, std::uint32_t templateId,
                                            PlayerRef inputAuthority, const OnBeforeSpawned& onBeforeSpawned,
                                            const std::string& sceneKey)
{
    const NetworkId id = _state.Registry().AllocateId();
    instance._templateId = templateId;
    instance._sceneKey = sceneKey;
    instance._sceneObject = !sceneKey.empty();
    instance.Attach(_runner, _hooks, id, _state.HostPlayer(), inputAuthority, _state.Tick());
    // Registered before any callback runs, so the hook and Spawned can already find the object by
    // its id.
    _state.Registry().Add(id, instance);
    if (onBeforeSpawned)
    {
        Guarded([&] { onBeforeSpawned(_runner, instance); });
    }
    if (instance.Runner() != &_runner)
    {
        return nullptr; // destroyed meanwhile
    }
    // The spawn message is encoded after Spawned, so that it carries the state written there, but
    // it must go out ahead of whatever Spawned queues. With 3 messages waiting and 2 more queued
    // by Spawned, it is inserted at 3, before those 2. An object spawned from within Spawned
    // likewise lands behind this one.
    const std::size_t insertAt = _server.Outbox().Size();
    // While this is set, Despawn only records the request, so the remaining behaviours still get
    // their Spawned call.
    instance._spawning = true;
    for (NetworkBehaviour* behaviour : instance.NetworkedBehaviours())
    {
        Guarded([&] { behaviour->Spawned(); });
        if (instance.Runner() != &_runner)
        {
            return nullptr;
        }
    }
    instance._spawning = false;
    instance._spawned = true;
    instance.ResetChangeBaseline();
    if (_state.Transport() != nullptr)
    {
        _server.Outbox().InsertBroadcast(insertAt, WireProtocol::Encode(SpawnMessage(instance)));
    }
    // A despawn asked for during Spawned is carried out only now, after the spawn message is
    // queued, so the despawn is queued after it.
    if (instance._despawnRequested)
    {
        FinishDespawn(instance, true, true, true);
        return nullptr;
    }
    return &instance;
}

WireProtocol::Spawn ObjectSpawner::SpawnMessage(const NetworkObject& object) const
{
    WireProtocol::Spawn message;
    message.Id = object.Id();
    message.Template = NetworkPrefabId{object._templateId};
    message.SceneKey = object._sceneKey;
    message.InputAuthority = object.InputAuthority();
    message.SpawnTick = object.SpawnTick();
    // Stamped one tick back, and never below 0: at tick 100 the state counts as 99. AttachRemote
    // prefers snapshot state only when its tick is strictly greater, so a snapshot entry of tick
    // 100 still replaces these words.
    message.StateTick = Net::Tick(std::max(0, _state.Tick().Raw - 1));
    message.Position = object.transform().Position();
    message.Rotation = object.transform().Rotation();
    message.Words.assign(object._words.begin(), object._words.end());
    return message;
}

void ObjectSpawner::Despawn(NetworkObject& object)
{
    if (!_state.IsServer())
    {
        Debug::LogError("Despawn: only the state authority despawns objects");
        return;
    }
    // Also ends a second Despawn of the same object, since the first one detached it.
    if (object.Runner() != &_runner)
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

// The order matters: the final words are copied into the message while the object is still
// attached, the registry forgets it before Despawned runs, and Detach comes before or after
// Despawned depending on hasState.
void ObjectSpawner::FinishDespawn(NetworkObject& object, bool hasState, bool release, bool notify)
{
    const NetworkId id = object.Id();
    if (notify && _state.Transport() != nullptr && _state.IsServer())
    {
        WireProtocol::Despawn despawn{id, {}};
        if (hasState)
        {
            const auto words = object.Words();
            despawn.Words.assign(words.begin(), words.end());
        }
        _server.QueueReliableBroadcast(WireProtocol::Encode(despawn));
    }
    _state.Registry().Remove(id, object, object._sceneKey);
    // Read into locals first, because Detach and the callbacks below may change the object.
    const bool wasSpawned = object._spawned;
    const bool sceneObject = object._sceneObject;
    auto behaviours = object.NetworkedBehaviours();
    if (!hasState)
    {
        object.Detach();
    }
    // The flag is set after the last Spawned call, so an object lost halfway through its first
    // spawn gets no Despawned.
    if (wasSpawned)
    {
        for (NetworkBehaviour* behaviour : behaviours)
        {
            Guarded([&] { behaviour->Despawned(_runner, hasState); });
        }
    }
    // False when the object was detached above or lost its attachment during Despawned; it is
    // detached once only.
    if (object.Runner() == &_runner)
    {
        object.Detach();
    }
    if (release && !object.IsDestroyRequested())
    {
        Guarded([&] { _runner.ObjectProvider().ReleaseInstance(_runner, object, sceneObject); });
    }
}

// The engine is already destroying the object, so it is not released to the provider.
// FinishDespawn detaches it, which makes a repeated call return at the Runner() check.
void ObjectSpawner::ForgetDestroyed(NetworkObject& object)
{
    if (_state.IsShuttingDown() || object.Runner() != &_runner)
    {
        return;
    }
    FinishDespawn(object, true, false, _state.IsServer());
}

void ObjectSpawner::SweepDestroyed()
{
    const std::uint64_t ended = World::Current().EndedLives();
    // _swept makes the first call look at the objects even when the engine's count equals the
    // initial 0. The count is read before the sweep, so lives that end during it trigger another
    // one next time.
    if (_swept && ended == _sweptLives)
    {
        return;
    }
    _swept = true;
    _sweptLives = ended;
    for (NetworkId id : _state.Registry().SweepDestroyed())
    {
        if (_state.IsServer() && _state.Transport() != nullptr)
        {
            // The words stay empty because the object is gone and its last state can't be read.
            _server.QueueReliableBroadcast(WireProtocol::Encode(WireProtocol::Despawn{id, {}}));
        }
    }
}

void ObjectSpawner::RegisterScene(Scene scene)
{
    RegisterScene(scene, {}, false);
}

void ObjectSpawner::RegisterScene(Scene scene, std::span<NetworkObject* const> only)
{
    // The flag tells an empty list, which registers nothing, from the overload without a list,
    // which registers everything.
    RegisterScene(scene, only, true);
}

void ObjectSpawner::RegisterScene(Scene scene, std::span<NetworkObject* const> only, bool filtered)
{
    if (!_state.IsRunning() || !scene.IsValid())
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
            // The index advances before the filters below, so skipped objects still use up a
            // number. In a scene "Arena" with three networked objects, a list naming just the
            // third registers it as "Arena#2". Server and client must count alike, since a spawn
            // message names a scene object by this key alone.
            const std::string key = scene.Name() + "#" + std::to_string(index++);
            if (filtered && std::find(only.begin(), only.end(), networked) == only.end())
            {
                continue;
            }
            if (networked->Runner() != nullptr || networked->IsDestroyRequested())
            {
                continue;
            }
            networked->_sceneObject = true;
            networked->_sceneKey = key;
            // Must come before AttachRemote below, which looks the object up by this key and would
            // otherwise put the pending spawn back.
            _state.Registry().RegisterSceneObject(key, *networked);
            if (_state.IsServer())
            {
                // Scene objects use template 0, start without an input authority, and pass an
                // empty hook, which SpawnInstance skips.
                SpawnInstance(*networked, 0, PlayerRef::None(), {}, key);
            }
            else if (std::optional<WireProtocol::Spawn> pending =
                         _state.Registry().TakePendingSceneSpawn(key))
            {
                AttachRemote(*pending);
            }
        }
    }
}

// The instance enters the registry only after its words are validated and applied, so the failure
// path has just an attachment to undo.
void ObjectSpawner::AttachRemote(const WireProtocol::Spawn& message)
{
    if (_state.Registry().Contains(message.Id))
    {
        return;
    }
    NetworkObject* instance = nullptr;
    if (!message.SceneKey.empty())
    {
        instance = _state.Registry().FindSceneObject(message.SceneKey);
        if (instance == nullptr || instance->Runner() != nullptr)
        {
            // Kept until this peer loads the scene.
            _state.Registry().KeepPendingSceneSpawn(message);
            return;
        }
    }
    else
    {
        Guarded([&] { instance = _runner.ObjectProvider().AcquireInstance(_runner, message.Template); });
        if (instance == nullptr || instance->Runner() != nullptr)
        {
            Debug::LogError("NetworkRunner: no instance for the spawn of " + message.Id.ToString() +
                            " (template " + std::to_string(message.Template.Raw) + ")");
            return;
        }
        instance->_templateId = message.Template.Raw;
        instance->transform().SetPositionAndRotation(message.Position, message.Rotation);
        // The server decides when its objects go: a scene this client loads or unloads meanwhile (a
        // spawn may arrive before the client has switched to the server's scene) leaves them in place.
        if (instance->transform().Parent() == nullptr)
        {
            Object::DontDestroyOnLoad(&instance->gameObject());
        }
    }
    instance->Attach(_runner, _hooks, message.Id, _state.HostPlayer(), message.InputAuthority,
                     message.SpawnTick);
    if (!instance->ValidateWords(message.Words))
    {
        ++_state.Statistics().MalformedPackets;
        Debug::LogError("NetworkRunner: the spawn of " + message.Id.ToString() +
                        " does not fit its object (another build, or damaged data)");
        // A scene object stays in its scene, detached; only an instance acquired from the provider
        // goes back to it.
        const bool sceneObject = instance->_sceneObject;
        instance->Detach();
        if (!sceneObject)
        {
            Guarded([&] { _runner.ObjectProvider().ReleaseInstance(_runner, *instance, false); });
        }
        return;
    }
    // A snapshot may have overtaken the spawn message. If the spawn's state is of tick 99 and the
    // newest snapshot holds this object at 105, the words of 105 are applied; if those don't fit
    // the object, the spawn's own are used.
    std::span<const std::uint32_t> words = message.Words;
    Net::Tick stateTick = message.StateTick;
    if (const StateFrame* newest = _client.Snapshots().Newest())
    {
        if (const StateFrame::Entry* entry = newest->Find(message.Id);
            entry != nullptr && entry->StateTick.Raw > stateTick.Raw &&
            instance->ValidateWords(newest->WordsOf(*entry)))
        {
            words = newest->WordsOf(*entry);
            stateTick = entry->StateTick;
        }
    }
    instance->ApplyWords(words, stateTick, _state.LocalTime());
    instance->_renderFrom.assign(words.begin(), words.end());
    _state.Registry().Add(message.Id, *instance);
    instance->_spawning = true;
    for (NetworkBehaviour* behaviour : instance->NetworkedBehaviours())
    {
        Guarded([&] { behaviour->Spawned(); });
        if (instance->Runner() != &_runner)
        {
            return;
        }
    }
    instance->_spawning = false;
    instance->_spawned = true;
    instance->ResetChangeBaseline();
}

} // namespace Vantrel::Platform::Net
