#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkId.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::Platform::Net
{

class IObjectRunnerHooks;
class NetworkBehaviour;
class NetworkRunner;

// The networked identity of a scene object: its id, its state authority (the host or server) and input
// authority (the player whose inputs drive it, none for bots and world objects), and the state of the
// NetworkBehaviours on it and below it (down to a nested NetworkObject), in hierarchy order.
//
// An object template carries a NetworkObject with a template name, its network identity, under which the
// template table knows it (NetworkPrefabTable). Instances are made by the runner's object provider, spawned
// by the state authority (NetworkRunner::Spawn) and appear on every peer. Objects placed in a scene are
// registered when the scene finishes loading.
class NetworkObject : public Cloneable<NetworkObject>
{
public:
    NetworkObject() = default;
    explicit NetworkObject(std::string templateName) : _templateName(std::move(templateName)) {}
    NetworkObject(const NetworkObject& other);

    NetworkId Id() const { return _id; }
    PlayerRef StateAuthority() const { return _stateAuthority; }
    PlayerRef InputAuthority() const { return _inputAuthority; }
    // This peer is the object's state authority (the host, server or single-player peer).
    bool HasStateAuthority() const;
    // This peer's local player is the object's input authority.
    bool HasInputAuthority() const;
    // Attached to a running runner: from the before-spawn hook until it is despawned.
    bool IsValid() const;
    // Spawned has run on this peer and the object has not been despawned.
    bool IsSpawned() const { return _spawned && IsValid(); }
    NetworkRunner* Runner() const { return _runner; }
    bool IsSceneObject() const { return _sceneObject; }
    // An object placed in a scene that the game switches on itself: handed to the runner with its scene even
    // while it is inactive.
    bool IsActivatedByUser() const { return _activatedByUser; }
    void SetActivatedByUser(bool activated) { _activatedByUser = activated; }
    VANTREL_SETTER_FIELD(NetworkObject, "activatedByUser", SetActivatedByUser);
    // The tick of the state authority at which the object was spawned.
    Tick SpawnTick() const { return _spawnTick; }

    // Which peers run the object's FixedUpdateNetwork. The state authority always does; a client predicts
    // the objects of its local player's input authority and, when this is set, the object on every peer
    // (motion that follows the tick alone: moving level objects, effects without input). Set it on the
    // template or before the object is spawned; every peer's instance must agree.
    bool SimulatesOnEveryPeer() const { return _simulatesOnEveryPeer; }
    void SetSimulatesOnEveryPeer(bool simulate) { _simulatesOnEveryPeer = simulate; }
    // This peer runs the object's ticks: on the state authority every object, on a client the predicted
    // ones (see SimulatesOnEveryPeer).
    bool IsSimulatedHere() const;

    const std::string& TemplateName() const { return _templateName; }
    void SetTemplateName(std::string name) { _templateName = std::move(name); }
    VANTREL_SETTER_FIELD(NetworkObject, "templateName", SetTemplateName);

    // State authority: hands the object's input to another player (none removes it). Every peer's behaviours
    // get InputAuthorityChanged.
    void AssignInputAuthority(PlayerRef player);
    void RemoveInputAuthority() { AssignInputAuthority(PlayerRef::None()); }

    // The networked behaviours in state order (valid once attached).
    std::vector<NetworkBehaviour*> NetworkedBehaviours() const;
    // Calls `visit` with each networked behaviour in state order, without copying the list (the runner's
    // per-tick passes). A visitor that returns bool stops the walk with false; the walk also ends when a
    // call detaches the object.
    template <class Visit> void ForEachNetworkedBehaviour(Visit&& visit) const
    {
        for (std::size_t i = 0; i < _behaviours.size(); ++i)
        {
            NetworkBehaviour* behaviour = _behaviours[i].Get();
            if (behaviour == nullptr)
            {
                continue;
            }
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, NetworkBehaviour&>, bool>)
            {
                if (!visit(*behaviour))
                {
                    return;
                }
            }
            else
            {
                visit(*behaviour);
            }
        }
    }
    std::size_t StateWordCount() const { return _words.size(); }

protected:
    void OnDestroy() override;

private:
    friend class NetworkRunner;
    friend class NetworkBehaviour;
    friend class ClientPredictor;
    friend class SnapshotApplier;
    friend class SnapshotSender;
    friend class ClientReceiver;
    friend class ObjectSpawner;

    // Finds the behaviours, lays out and zeroes the state. `hooks` is what the object asks of `runner`.
    void Attach(NetworkRunner& runner, IObjectRunnerHooks& hooks, NetworkId id, PlayerRef stateAuthority,
                PlayerRef inputAuthority, Tick spawnTick);
    void Detach();
    void SetInputAuthorityLocal(PlayerRef player);
    std::span<std::uint32_t> Words() { return _words; }
    std::span<const std::uint32_t> Words() const { return _words; }
    // Whether words received for this object hold valid values for all its properties.
    bool ValidateWords(std::span<const std::uint32_t> words) const;
    // Copies received words into the state, keeping the previous words for rendering.
    void ApplyWords(std::span<const std::uint32_t> words, Tick tick, double arrivalTime);
    // Puts the state back to words of an earlier tick (a predicting client's correction); the snapshots
    // kept for rendering stay as they are.
    void RestoreWords(std::span<const std::uint32_t> words);
    // The change baseline becomes the current state, without callbacks.
    void ResetChangeBaseline();
    // Runs the change callbacks of everything that changed since the last detection.
    void DetectChanges();

    NetworkRunner* _runner = nullptr;
    IObjectRunnerHooks* _hooks = nullptr; // set with _runner
    NetworkId _id;
    PlayerRef _stateAuthority;
    PlayerRef _inputAuthority;
    Tick _spawnTick;
    std::string _templateName;
    std::uint32_t _templateId = 0;
    std::string _sceneKey; // scene name and index for objects placed in a scene
    bool _sceneObject = false;
    bool _spawned = false;
    bool _spawning = false;
    bool _despawnRequested = false;
    bool _simulatesOnEveryPeer = false;
    bool _activatedByUser = false;
    std::vector<Ref<NetworkBehaviour>> _behaviours;
    std::vector<std::uint32_t> _words;
    std::vector<std::uint32_t> _detected;
    // The two newest snapshots applied, for interpolated rendering on peers that follow snapshots.
    std::vector<std::uint32_t> _renderFrom;
    Tick _renderFromTick;
    Tick _renderToTick;
    double _renderToArrival = 0.0;
};

} // namespace Vantrel::Platform::Net
