#pragma once

#include "platform/nav/NavMeshHit.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vantrel::Platform
{

class Engine;
class NavMeshData;
struct Vector3;

// The navigation meshes an engine's agents walk on: those of its enabled surfaces (NavMeshSurface), which
// add and remove themselves. One per engine (an engine service); main thread only.
class NavMeshWorld
{
public:
    explicit NavMeshWorld(Engine& engine);
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    static NavMeshWorld& Of(Engine& engine);
    // The current engine's, or null without a current engine.
    static NavMeshWorld* Current();
    static std::weak_ptr<NavMeshWorld> CurrentWeak();

    void Add(const NavMeshData& mesh);
    void Remove(const NavMeshData& mesh);
    const std::vector<const NavMeshData*>& Meshes() const { return _meshes; }

    // The nearest point on any mesh within `maxDistance`, or none (also when there is no mesh).
    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance) const;
    // The mesh holding the point nearest to `point` within `maxDistance`, or null.
    const NavMeshData* MeshNear(const Vector3& point, float maxDistance) const;

private:
    std::vector<const NavMeshData*> _meshes;
};

} // namespace Vantrel::Platform
