#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshHit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;

namespace Vantrel::Platform
{

// A navigation mesh built from world-space triangles, and the queries on it: the nearest point on the mesh
// and the corners of the shortest walk between two points. Queries allocate nothing; they are for the main
// thread (one query object per mesh).
class NavMeshData
{
public:
    // Most polygons a path crosses and most corners a walk has; a longer walk stops at the last one.
    static constexpr int kMaxPathPolygons = 256;
    static constexpr int kMaxCorners = 64;

    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // The mesh of the walkable parts of the triangles (three vertex indexes each; a triangle's front is the
    // side from which its corners run clockwise, as the physics layer's meshes have it). Null when nothing
    // is walkable or the input is malformed (an index out of range, a count not a multiple of three).
    static std::unique_ptr<NavMeshData> Build(std::span<const Vector3> vertices,
                                              std::span<const int> triangles,
                                              const NavMeshBuildSettings& settings);

    // The point of the mesh nearest to `point` within `maxDistance` (measured in 3D), or none.
    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance) const;

    // The corners of the walk from `start` to `end` into `corners` (the first is the start's point on the
    // mesh, the last the walk's end); their number, 0 when either point is off the mesh (within the agent's
    // reach, see Build) or the buffer is empty. When `end` cannot be reached the walk ends at the reachable
    // point nearest to it.
    int FindPath(const Vector3& start, const Vector3& end, std::span<Vector3> corners) const;

    int PolygonCount() const;
    const Platform::Bounds& Bounds() const { return _bounds; }

private:
    NavMeshData() = default;
    bool NearestPolygon(const Vector3& point, const Vector3& halfExtents, unsigned int& polygon,
                        Vector3& nearest) const;

    struct MeshDeleter
    {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter
    {
        void operator()(dtNavMeshQuery* query) const;
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
    Platform::Bounds _bounds;
    float _agentRadius = 0.0f;
    float _agentHeight = 0.0f;
    // Scratch of the path queries, kept so that a query allocates nothing.
    mutable std::array<unsigned int, kMaxPathPolygons> _path{};
    mutable std::array<float, 3 * kMaxCorners> _straight{};
};

} // namespace Vantrel::Platform
