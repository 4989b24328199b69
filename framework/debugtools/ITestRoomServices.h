#pragma once

#include "platform/net/PlayerRef.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::VTDebug
{

// What the test room's settings reach of the match: the local player, the item events, the player and agent
// registries, the hero table, the hero spawner, the follow camera and the test-room scene. The session layer
// implements it for the test room.
class ITestRoomServices
{
public:
    using PlayerRef = Platform::Net::PlayerRef;

    virtual ~ITestRoomServices() = default;

    virtual PlayerRef LocalPlayer() const = 0;
    // The item event DebugAcquire (ItemManagerEvent).
    virtual void RaiseItemDebugAcquire(int itemId, int itemLevel, int itemCount, PlayerRef player) = 0;
    // The item-object event: the state authority spawns the item's effect for the owner at the origin.
    virtual void RaiseItemObject(int itemId, int itemLevel, PlayerRef owner, Platform::Transform* origin,
                                 std::uint8_t uuid) = 0;
    // Sets the player record's runner level; false when the registry has no record for the player.
    virtual bool SetPlayerHeroLevel(PlayerRef player, int heroLevel) = 0;
    // The hero record's default skin; none when the id is not in the hero table.
    virtual std::optional<int> HeroDefaultSkin(int heroId) const = 0;
    // The agent registered for the player, as its transform; null when none.
    virtual Platform::Transform* AgentTransform(PlayerRef player) = 0;
    // Makes the player's agent die (nothing when it has none).
    virtual void KillAgent(PlayerRef player) = 0;
    // Every agent whose player reference is the empty one dies.
    virtual void KillAgentsWithoutPlayer() = 0;
    // The local player's runner, null when none.
    virtual Platform::Transform* LocalRunner() = 0;
    // Queues a runner spawn; the callback gets the spawned object later.
    virtual void SpawnHero(int heroId, int skinId, PlayerRef player, Platform::Transform* spawnPoint,
                           std::function<void(Platform::GameObject&)> spawned) = 0;
    virtual bool HasAgent(PlayerRef player) const = 0;
    // Registers a spawned runner as an agent and updates its player's stats.
    virtual void RegisterAgent(Platform::GameObject& runner) = 0;
    virtual void UpdateStats(PlayerRef player) = 0;
    virtual void FollowWithCamera(Platform::Transform& target) = 0;
    // The scene manager runs the test-room scene's track reload (preload, then level load) across frames.
    virtual void ReloadTrack() = 0;
};

} // namespace Vantrel::VTDebug
