/*
 * Gathers the triangles of the box and mesh colliders under an object in world space, builds a
 * navigation mesh from them and lists it in the engine's NavMeshWorld while the component is
 * active and enabled. The surface owns the mesh and the world only points to it, so Unregister
 * must run before _data is replaced, reset or destroyed. Enabling and disabling list and unlist a
 * mesh without rebuilding it.
 */
#include "platform/nav/NavMeshSurface.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/MeshCollider.h"

#include <utility>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// The collider's triangles in world space, appended.
void AddTriangles(const Transform& transform, const CollisionMesh& mesh, const Vector3& offset,
                  std::vector<Vector3>& vertices, std::vector<int>& triangles)
{
    // The source indexes count from the mesh's own first vertex; with 8 vertices already gathered,
    // its index 2 becomes 10.
    const int first = static_cast<int>(vertices.size());
    for (const Vector3& vertex : mesh.Vertices())
    {
        // The offset is added in local space, so a box's centre turns and scales with the object.
        vertices.push_back(transform.TransformPoint(vertex + offset));
    }
    // A mirroring scale turns the triangles' fronts inside out; the order is swapped back.
    const Vector3 scale = transform.LossyScale();
    // One or three negative axes mirror, two amount to a rotation: (-1, 1, 1) gives -1 and swaps,
    // (-1, -1, 1) gives 1 and does not.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    const std::vector<int>& source = mesh.Triangles();
    for (std::size_t i = 0; i + 2 < source.size(); i += 3)
    {
        triangles.push_back(first + source[i]);
        triangles.push_back(first + source[mirrored ? i + 2 : i + 1]);
        triangles.push_back(first + source[mirrored ? i + 1 : i + 2]);
    }
}

} // namespace

// _data and _world stay empty in the copy: the mesh has a single owner, and the world knows it by
// address.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Cloneable<NavMeshSurface>(other), _agentRadius(other._agentRadius), _agentHeight(other._agentHeight),
      _agentClimb(other._agentClimb), _agentSlope(other._agentSlope), _cellSize(other._cellSize),
      _cellHeight(other._cellHeight), _minRegionArea(other._minRegionArea)
{
}

NavMeshSurface::~NavMeshSurface()
{
    // This runs before the members are destroyed, so the world lets go of the mesh while it still
    // exists.
    Unregister();
}

NavMeshBuildSettings NavMeshSurface::Settings() const
{
    // The values are matched by position, so their order must follow NavMeshBuildSettings.
    return {_agentRadius, _agentHeight, _agentClimb, _agentSlope, _cellSize, _cellHeight, _minRegionArea};
}

// Only stores the values; a mesh already built keeps its shape until the next BuildNavMesh.
void NavMeshSurface::SetSettings(const NavMeshBuildSettings& settings)
{
    _agentRadius = settings.agentRadius;
    _agentHeight = settings.agentHeight;
    _agentClimb = settings.agentClimb;
    _agentSlope = settings.agentSlope;
    _cellSize = settings.cellSize;
    _cellHeight = settings.cellHeight;
    _minRegionArea = settings.minRegionArea;
}

bool NavMeshSurface::BuildNavMesh()
{
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>())
    {
        if (collider->IsTrigger() || !collider->Enabled())
        {
            continue;
        }
        const Transform& at = collider->transform();
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider))
        {
            const std::shared_ptr<const CollisionMesh> shape = CollisionMesh::MakeBox(box->Size());
            AddTriangles(at, *shape, box->Center(), vertices, triangles);
        }
        else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(collider))
        {
            if (meshCollider->Mesh())
            {
                AddTriangles(at, *meshCollider->Mesh(), Vector3::Zero(), vertices, triangles);
            }
        }
    }
    // The assignment below frees the old mesh, so the world has to drop its pointer first.
    Unregister();
    _data = NavMeshData::Build(vertices, triangles, Settings());
    // A mesh built while the surface is disabled is kept, and OnEnable lists it later.
    if (_data && IsActiveAndEnabled())
    {
        Register();
    }
    return _data != nullptr;
}

void NavMeshSurface::RemoveData()
{
    Unregister();
    _data.reset();
}

void NavMeshSurface::OnEnable()
{
    if (_data)
    {
        Register();
    }
}

void NavMeshSurface::OnDisable()
{
    Unregister();
}

void NavMeshSurface::OnDestroy()
{
    Unregister();
}

void NavMeshSurface::Register()
{
    if (!_data)
    {
        return;
    }
    // The world joined earlier is kept as long as it lives, so Unregister goes to the one that
    // holds the mesh; the current engine is asked only when there is none.
    std::shared_ptr<NavMeshWorld> world = _world.lock();
    if (!world)
    {
        _world = NavMeshWorld::CurrentWeak();
        world = _world.lock();
    }
    if (world)
    {
        world->Add(*_data);
    }
}

// May be called repeatedly, as disabling, destroying and the destructor do: removing an unlisted
// mesh changes nothing, and an expired world has no list to clean.
void NavMeshSurface::Unregister()
{
    if (!_data)
    {
        return;
    }
    if (std::shared_ptr<NavMeshWorld> world = _world.lock())
    {
        world->Remove(*_data);
    }
}

} // namespace Vantrel::Platform
