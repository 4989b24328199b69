#pragma once

#include "platform/async/Routine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/PlayerRef.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// Base of the game's networked spawners: turns a spawn request into a networked object spawned by the session
// runner on the state authority. Holds no networked state of its own.
class VTNetworkSpawner : public Platform::Net::NetworkBehaviour
{
public:
    // One spawn request.
    struct SpawnInfo
    {
        // What to spawn (for runners the hero id).
        std::int32_t DataId = 0;
        // Secondary id (for runners the skin id).
        std::int32_t SubId = 0;
        // Where to spawn; none: the spawner chooses.
        Platform::Ref<Platform::Transform> SpawnPoint;
        // Input authority of the spawned object.
        Platform::Net::PlayerRef PlayerRef;
        // Called with the spawned object, when set.
        std::function<void(Platform::Net::NetworkObject&)> Callback;
    };

    // State authority: the step that spawns the request (SpawnObject). Elsewhere none.
    virtual std::optional<Platform::Routine> Spawn(SpawnInfo info);
    // The step that spawns the request: the base waits one frame and spawns nothing.
    virtual Platform::Routine SpawnObject(SpawnInfo info);
    // Asks the session runner to spawn the template at the place with `player` as input authority;
    // `onBeforeSpawned` (when given) runs just before the object becomes live. The object, or null.
    virtual Platform::Net::NetworkObject*
    Spawn(Platform::GameObject& templateObject, const Platform::Vector3& position,
          const Platform::Quaternion& rotation, Platform::Net::PlayerRef player,
          Platform::Net::NetworkRunner::OnBeforeSpawned onBeforeSpawned);

protected:
    VTNetworkSpawner() = default;
    VTNetworkSpawner(const VTNetworkSpawner& other) = default;
};

} // namespace Vantrel::Engine
