/*
 * Keeps a list of meshes it does not own and answers queries by asking each one in turn and
 * keeping the closest hit. Whoever adds a mesh must remove it before destroying it, or the queries
 * would follow a dangling pointer.
 */
#include "platform/nav/NavMeshWorld.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshData.h"

#include <algorithm>

namespace Vantrel::Platform
{

NavMeshWorld::NavMeshWorld(Engine& engine)
{
    (void)engine;
}

NavMeshWorld& NavMeshWorld::Of(Engine& engine)
{
    return engine.Services().Get<NavMeshWorld>();
}

NavMeshWorld* NavMeshWorld::Current()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? &Of(*engine) : nullptr;
}

// The weak pointer lets a holder outlast the world without keeping it alive.
std::weak_ptr<NavMeshWorld> NavMeshWorld::CurrentWeak()
{
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        return {};
    }
    Of(*engine);
    return engine->Services().WeakOf<NavMeshWorld>();
}

void NavMeshWorld::Add(const NavMeshData& mesh)
{
    // Meshes are compared by address and listed once, however often they are added.
    if (std::find(_meshes.begin(), _meshes.end(), &mesh) == _meshes.end())
    {
        _meshes.push_back(&mesh);
    }
}

void NavMeshWorld::Remove(const NavMeshData& mesh)
{
    _meshes.erase(std::remove(_meshes.begin(), _meshes.end(), &mesh), _meshes.end());
}

std::optional<NavMeshHit> NavMeshWorld::SamplePosition(const Vector3& point, float maxDistance) const
{
    std::optional<NavMeshHit> best;
    for (const NavMeshData* mesh : _meshes)
    {
        std::optional<NavMeshHit> hit = mesh->SamplePosition(point, maxDistance);
        // The strict comparison lets the earlier mesh win a tie: distances 2.0, 1.5, 1.5 give the
        // second mesh's hit.
        if (hit && (!best || hit->distance < best->distance))
        {
            best = hit;
        }
    }
    return best;
}

// Chooses as SamplePosition does, so equal arguments give the mesh that hit came from.
const NavMeshData* NavMeshWorld::MeshNear(const Vector3& point, float maxDistance) const
{
    const NavMeshData* best = nullptr;
    // Not compared until a first hit has set it, so the zero never wins.
    float bestDistance = 0.0f;
    for (const NavMeshData* mesh : _meshes)
    {
        std::optional<NavMeshHit> hit = mesh->SamplePosition(point, maxDistance);
        if (hit && (best == nullptr || hit->distance < bestDistance))
        {
            best = mesh;
            bestDistance = hit->distance;
        }
    }
    return best;
}

} // namespace Vantrel::Platform
