#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/nav/NavMeshBuildSettings.h"

#include <memory>

namespace Vantrel::Platform
{

class NavMeshData;
class NavMeshWorld;

// A walkable surface made at run time from the physics colliders under this object (box and mesh colliders
// of active objects, triggers left out), as they stand in the world when BuildNavMesh is called. Its mesh is
// one of the engine's navigation meshes (NavMeshWorld) while the surface is enabled. A copy of a surface has
// no mesh until it is built. Prefab fields: "agentRadius", "agentHeight", "agentClimb", "agentSlope",
// "cellSize", "cellHeight", "minRegionArea" (NavMeshBuildSettings).
class NavMeshSurface : public Cloneable<NavMeshSurface>
{
public:
    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    // Builds the mesh again from the colliders (replacing the one before); false, with no mesh left, when
    // nothing under the object is walkable.
    bool BuildNavMesh();
    // Drops the mesh.
    void RemoveData();
    // The built mesh, or null.
    const NavMeshData* Data() const { return _data.get(); }

    NavMeshBuildSettings Settings() const;
    void SetSettings(const NavMeshBuildSettings& settings);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    float _agentRadius = NavMeshBuildSettings{}.agentRadius;
    VANTREL_FIELD(NavMeshSurface, _agentRadius);
    float _agentHeight = NavMeshBuildSettings{}.agentHeight;
    VANTREL_FIELD(NavMeshSurface, _agentHeight);
    float _agentClimb = NavMeshBuildSettings{}.agentClimb;
    VANTREL_FIELD(NavMeshSurface, _agentClimb);
    float _agentSlope = NavMeshBuildSettings{}.agentSlope;
    VANTREL_FIELD(NavMeshSurface, _agentSlope);
    float _cellSize = NavMeshBuildSettings{}.cellSize;
    VANTREL_FIELD(NavMeshSurface, _cellSize);
    float _cellHeight = NavMeshBuildSettings{}.cellHeight;
    VANTREL_FIELD(NavMeshSurface, _cellHeight);
    float _minRegionArea = NavMeshBuildSettings{}.minRegionArea;
    VANTREL_FIELD(NavMeshSurface, _minRegionArea);

    std::unique_ptr<NavMeshData> _data;
    std::weak_ptr<NavMeshWorld> _world;
};

} // namespace Vantrel::Platform
