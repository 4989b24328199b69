/*
 * Keeps several indexes over the same networked objects, and Remove and SweepDestroyed keep them
 * in step. Objects are held through Ref, which reads as null once the engine has destroyed them,
 * so an entry can outlive its object until a sweep. Player entries store ids rather than objects
 * and need a further Find.
 */
#include "platform/net/ObjectRegistry.h"

#include "platform/net/NetworkObject.h"

namespace Vantrel::Platform::Net
{

void ObjectRegistry::Add(NetworkId id, NetworkObject& object)
{
    _objects[id.Raw] = Ref<NetworkObject>(object);
    _spawnOrder.emplace_back(object);
}

void ObjectRegistry::Remove(NetworkId id, const NetworkObject& object, const std::string& sceneKey)
{
    _objects.erase(id.Raw);
    // The second test also drops entries of other objects that are already destroyed.
    std::erase_if(_spawnOrder,
                  [&](const Ref<NetworkObject>& ref) { return ref.Get() == &object || ref == nullptr; });
    std::erase_if(_playerObjects, [&](const auto& entry) { return entry.second == id; });
    if (!sceneKey.empty())
    {
        _sceneObjects.erase(sceneKey);
    }
}

// Gives null both for an unknown id and for a destroyed object not yet swept, whereas Contains is
// still true for the latter.
NetworkObject* ObjectRegistry::Find(NetworkId id) const
{
    const auto it = _objects.find(id.Raw);
    return it != _objects.end() ? it->second.Get() : nullptr;
}

std::vector<NetworkId> ObjectRegistry::SweepDestroyed()
{
    std::vector<NetworkId> gone;
    for (auto it = _objects.begin(); it != _objects.end();)
    {
        if (it->second != nullptr)
        {
            ++it;
            continue;
        }
        const NetworkId id{it->first};
        gone.push_back(id);
        std::erase_if(_playerObjects, [&](const auto& entry) { return entry.second == id; });
        // erase returns the next valid iterator, so the loop advances here or in the branch above,
        // never both.
        it = _objects.erase(it);
    }
    std::erase_if(_spawnOrder, [](const Ref<NetworkObject>& ref) { return ref == nullptr; });
    return gone;
}

void ObjectRegistry::SetPlayerObject(PlayerRef player, NetworkId id)
{
    if (id.IsValid())
    {
        _playerObjects[player] = id;
    }
    else
    {
        _playerObjects.erase(player);
    }
}

std::optional<NetworkId> ObjectRegistry::PlayerObject(PlayerRef player) const
{
    const auto it = _playerObjects.find(player);
    return it != _playerObjects.end() ? std::optional<NetworkId>(it->second) : std::nullopt;
}

void ObjectRegistry::RegisterSceneObject(const std::string& key, NetworkObject& object)
{
    _sceneObjects[key] = Ref<NetworkObject>(object);
}

NetworkObject* ObjectRegistry::FindSceneObject(const std::string& key) const
{
    const auto it = _sceneObjects.find(key);
    return it != _sceneObjects.end() ? it->second.Get() : nullptr;
}

void ObjectRegistry::KeepPendingSceneSpawn(const WireProtocol::Spawn& message)
{
    // At the limit a new key is dropped, but a key already waiting still gets its newer message,
    // as that does not grow the map.
    if (_pendingSceneSpawns.size() < kMaxPendingSceneSpawns || _pendingSceneSpawns.count(message.SceneKey))
    {
        _pendingSceneSpawns[message.SceneKey] = message;
    }
}

std::optional<WireProtocol::Spawn> ObjectRegistry::TakePendingSceneSpawn(const std::string& key)
{
    const auto it = _pendingSceneSpawns.find(key);
    if (it == _pendingSceneSpawns.end())
    {
        return std::nullopt;
    }
    // The message is moved out before the erase destroys its entry, so each kept spawn can be
    // taken once.
    WireProtocol::Spawn message = std::move(it->second);
    _pendingSceneSpawns.erase(it);
    return message;
}

// The id counter is left alone, so ids allocated afterwards continue from the earlier ones instead
// of restarting at 1.
void ObjectRegistry::Clear()
{
    _objects.clear();
    _spawnOrder.clear();
    _playerObjects.clear();
    _sceneObjects.clear();
    _pendingSceneSpawns.clear();
}

} // namespace Vantrel::Platform::Net
