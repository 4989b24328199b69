#pragma once

#include "platform/engine/Ref.h"
#include "platform/net/NetworkId.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/WireProtocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{

class NetworkObject;

// The networked objects of a session on one peer: ids (handed out by the state authority), the objects by
// id and in spawn order, the object that stands for each player, the scene-placed objects by their scene key
// and, on a client, the spawns of scene objects whose scene has not loaded here yet.
class ObjectRegistry
{
public:
    using ById = std::map<std::uint32_t, Ref<NetworkObject>>;

    // State authority: the id for the next spawn.
    NetworkId AllocateId() { return NetworkId{_nextId++}; }

    void Add(NetworkId id, NetworkObject& object);
    // Forgets the object under `id` (and a destroyed one left in the spawn order), the player entries naming
    // it and its scene key.
    void Remove(NetworkId id, const NetworkObject& object, const std::string& sceneKey);
    bool Contains(NetworkId id) const { return _objects.count(id.Raw) != 0; }
    NetworkObject* Find(NetworkId id) const;
    // A copy, so that objects may spawn or despawn while the caller walks it.
    std::vector<Ref<NetworkObject>> SpawnOrder() const { return _spawnOrder; }
    // The objects by ascending id.
    const ById& Objects() const { return _objects; }
    // Forgets objects the engine destroyed without despawning them; returns their ids.
    std::vector<NetworkId> SweepDestroyed();

    // An invalid id clears the player's entry.
    void SetPlayerObject(PlayerRef player, NetworkId id);
    void ClearPlayerObject(PlayerRef player) { _playerObjects.erase(player); }
    std::optional<NetworkId> PlayerObject(PlayerRef player) const;
    const std::map<PlayerRef, NetworkId>& PlayerObjects() const { return _playerObjects; }

    void RegisterSceneObject(const std::string& key, NetworkObject& object);
    // The registered scene object of `key`, if it still exists.
    NetworkObject* FindSceneObject(const std::string& key) const;
    // Client: keeps the spawn of a scene object not loaded here; a bounded number, whatever the server sends.
    void KeepPendingSceneSpawn(const WireProtocol::Spawn& message);
    std::optional<WireProtocol::Spawn> TakePendingSceneSpawn(const std::string& key);

    void Clear();

private:
    static constexpr std::size_t kMaxPendingSceneSpawns = 4096;

    std::uint32_t _nextId = 1;
    ById _objects;
    std::vector<Ref<NetworkObject>> _spawnOrder;
    std::map<PlayerRef, NetworkId> _playerObjects;
    std::map<std::string, Ref<NetworkObject>> _sceneObjects;
    std::map<std::string, WireProtocol::Spawn> _pendingSceneSpawns;
};

} // namespace Vantrel::Platform::Net
