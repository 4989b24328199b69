#pragma once

#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/session/spawn/VTNetworkSpawner.h"
#include "platform/async/RoutineHandle.h"
#include "platform/engine/Cloneable.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace Vantrel::Engine
{

class NetworkObjectPool;

// The spawner of runners, one per session, made by the world spawn on the state authority. Any part of the
// game asks for a player's runner of a hero and skin (SpawnHero or VTHeroSpawnEvent); the state authority
// queues the request and, in the simulation ticks of a game scene, spawns the skin's object template at the
// player's spawn point, loading the template into the network object pool first when it is not there yet.
// Requests are spawned one after another in the order they came, however long each template takes to load,
// so a match spawns its runners in the same order (and so simulates them alike) on every run.
class VTHeroSpawner final : public Platform::Cloneable<VTHeroSpawner, VTNetworkSpawner>,
                            public Platform::EventListener<VTHeroSpawnEvent>
{
public:
    VTHeroSpawner() = default;
    VTHeroSpawner(const VTHeroSpawner& other) : Cloneable(other), Platform::EventListener<VTHeroSpawnEvent>()
    {
    }

    // State authority: queues a runner of the hero in the skin for the player, at spawnPoint or (null) at the
    // level's spawn point for the player. Elsewhere nothing. The callback, when set, gets the spawned object.
    void SpawnHero(std::int32_t heroId, std::int32_t skinId, Platform::Net::PlayerRef player,
                   Platform::Transform* spawnPoint,
                   std::function<void(Platform::Net::NetworkObject&)> callback = {});
    // The template address of the hero in the skin: the skin's asset path, or the hero's first skin's when
    // the skin is not one of the hero's. Empty when the hero has no skin at all.
    static std::string GetHeroAssetPath(std::int32_t heroId, std::int32_t skinId);
    // The level's spawn point for the player (by the player's rank in the previous round), or null without a
    // level spawner or a registered player.
    static Platform::Transform* GetSpawnPoint(std::int32_t playerId);

    // Requests accepted and not yet started.
    std::size_t QueuedCount() const { return _spawnQueue.size(); }

    Platform::Routine SpawnObject(SpawnInfo info) override;
    void FixedUpdateNetwork() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnEvent(const VTHeroSpawnEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The before-spawn hook: the runner's agent takes its player, hero and the Active life state.
    static void PrepareRunner(Platform::Net::NetworkObject& object, Platform::Net::PlayerRef player,
                              std::int32_t heroId);
    void SpawnAt(const SpawnInfo& entry, const std::string& address, NetworkObjectPool& pool,
                 const Platform::Vector3& position, const Platform::Quaternion& rotation);

    // Spawns the taken requests in their order, each once the one before it has been spawned.
    Platform::Routine SpawnInOrder();

    std::deque<SpawnInfo> _spawnQueue;
    // Requests taken from the queue and waiting for their turn.
    std::deque<SpawnInfo> _taken;
    Platform::RoutineHandle _spawning;
};

} // namespace Vantrel::Engine
