#pragma once

#include "platform/engine/Scene.h"
#include "platform/net/WireProtocol.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Vantrel::Platform::Net
{

class ClientSide;
class IObjectRunnerHooks;
class NetworkObject;
class NetworkRunner;
class RunnerState;
class ServerSide;

// How networked objects come and go on one peer. The state authority gives an instance its id and state,
// runs its before-spawn hook and Spawned, and tells the clients; a client attaches the server's spawns to an
// instance from the object provider, or to the scene object of the same key once that scene has loaded.
// Despawning runs Despawned, forgets the object and hands it back to the provider.
class ObjectSpawner
{
public:
    using OnBeforeSpawned = std::function<void(NetworkRunner& runner, NetworkObject& object)>;

    // `runner` is the runner the objects are attached to and the game sees; `hooks` is what they ask of it.
    ObjectSpawner(NetworkRunner& runner, IObjectRunnerHooks& hooks, RunnerState& state, ServerSide& server,
                  ClientSide& client)
        : _runner(runner), _hooks(hooks), _state(state), _server(server), _client(client)
    {
    }

    // State authority: returns the object, or null when it was despawned or destroyed while spawning.
    NetworkObject* SpawnInstance(NetworkObject& instance, std::uint32_t templateId, PlayerRef inputAuthority,
                                 const OnBeforeSpawned& onBeforeSpawned, const std::string& sceneKey);
    WireProtocol::Spawn SpawnMessage(const NetworkObject& object) const;
    void Despawn(NetworkObject& object);
    // `hasState`: the state is still readable in Despawned; `release`: the provider gets the object back;
    // `notify`: the clients are told.
    void FinishDespawn(NetworkObject& object, bool hasState, bool release, bool notify);
    // An object being destroyed by the engine.
    void ForgetDestroyed(NetworkObject& object);
    // Objects removed by the engine without having told the runner (they never woke) leave every peer. The
    // objects are looked at only when some object or component of the engine died since the last sweep.
    void SweepDestroyed();
    // The networked objects placed in a loaded scene: the state authority spawns them, a client attaches
    // them to the server's spawns.
    void RegisterScene(Scene scene);
    // Only the listed objects; the keys are counted over every networked object of the scene.
    void RegisterScene(Scene scene, std::span<NetworkObject* const> only);
    // Client: a spawn from the server.
    void AttachRemote(const WireProtocol::Spawn& message);

private:
    void RegisterScene(Scene scene, std::span<NetworkObject* const> only, bool filtered);
    NetworkRunner& _runner;
    IObjectRunnerHooks& _hooks;
    RunnerState& _state;
    ServerSide& _server;
    ClientSide& _client;
    // The engine's count of ended lives at the last sweep, and whether there was one.
    std::uint64_t _sweptLives = 0;
    bool _swept = false;
};

} // namespace Vantrel::Platform::Net
