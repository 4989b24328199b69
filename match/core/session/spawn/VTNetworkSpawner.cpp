/*
 * Offers two separate routes: a request becomes a routine whose work a derived class supplies by
 * overriding SpawnObject, while the template overload goes straight to the session runner.
 */
#include "match/core/session/spawn/VTNetworkSpawner.h"

#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"

#include <utility>

namespace Vantrel::Engine
{

std::optional<Platform::Routine> VTNetworkSpawner::Spawn(SpawnInfo info)
{
    // The empty optional lets a caller tell a peer without authority from one with a routine to
    // run.
    if (!HasStateAuthority())
    {
        return std::nullopt;
    }
    return SpawnObject(std::move(info));
}

Platform::Routine VTNetworkSpawner::SpawnObject(SpawnInfo info)
{
    (void)info;
    // This yield is also what makes the function a coroutine.
    co_yield nullptr;
}

Platform::Net::NetworkObject*
VTNetworkSpawner::Spawn(Platform::GameObject& templateObject, const Platform::Vector3& position,
                        const Platform::Quaternion& rotation, Platform::Net::PlayerRef player,
                        Platform::Net::NetworkRunner::OnBeforeSpawned onBeforeSpawned)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return nullptr;
    }
    return runner->Spawn(templateObject, position, rotation, player, std::move(onBeforeSpawned));
}

} // namespace Vantrel::Engine
