/*
 * Forwards the query to the current engine's world, looked up anew at each call so that no pointer
 * to it is kept.
 */
#include "platform/nav/NavMesh.h"

#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshWorld.h"

namespace Vantrel::Platform
{

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& point, float maxDistance)
{
    const NavMeshWorld* world = NavMeshWorld::Current();
    return world != nullptr ? world->SamplePosition(point, maxDistance) : std::nullopt;
}

} // namespace Vantrel::Platform
