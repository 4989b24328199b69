/*
 * Builds a navigation mesh from triangles with Recast and answers nearest-point and path queries
 * on it with Detour. Build runs the whole chain, from voxels through regions, contours and
 * polygons to a single Detour tile, and returns null as soon as a stage fails. The queries first
 * snap their points to polygons through NearestPolygon and share one filter. FindPath works in the
 * buffers _path and _straight and in the query's own node pool, so calls on the same object must
 * not overlap even though they are const.
 */
#include "platform/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// NearestPolygon and FindPath pass polygon references as plain unsigned int. Detour built with
// 64-bit references would have them cut short, so that build is stopped here.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "the polygon references are 32-bit");

// Every walkable polygon has this area and flag; the queries include every area.
constexpr unsigned short kWalkFlag = 0x01;
// Detour takes at most 6 vertices a polygon; dtCreateNavMeshData refuses more.
constexpr int kMaxVerticesPerPolygon = 6;
// The number of search nodes a query may use. When a search runs out of them, findPath gives the
// best partial path found so far.
constexpr int kQueryNodes = 2048;

// Recast's objects must go back through its own free functions. With these deleters, each early
// return in Build frees what was made up to then.
struct HeightfieldDeleter
{
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactDeleter
{
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct ContourDeleter
{
    void operator()(rcContourSet* set) const { rcFreeContourSet(set); }
};
struct PolyMeshDeleter
{
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};
struct DetailDeleter
{
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

// Detour passes a polygon when it has at least one included flag and no excluded one. A polygon
// with no flags therefore fails even this filter, which is why Build sets kWalkFlag.
dtQueryFilter AllAreas()
{
    dtQueryFilter filter;
    filter.setIncludeFlags(0xffff);
    filter.setExcludeFlags(0);
    return filter;
}

} // namespace

void NavMeshData::MeshDeleter::operator()(dtNavMesh* mesh) const
{
    dtFreeNavMesh(mesh);
}

void NavMeshData::QueryDeleter::operator()(dtNavMeshQuery* query) const
{
    dtFreeNavMeshQuery(query);
}

NavMeshData::~NavMeshData() = default;

// Expects three indices a triangle, wound so that the front of walkable ground faces up. Returns
// null on bad input, on a failed stage and also when the geometry has no walkable place.
std::unique_ptr<NavMeshData> NavMeshData::Build(std::span<const Vector3> vertices,
                                                std::span<const int> triangles,
                                                const NavMeshBuildSettings& settings)
{
    if (vertices.empty() || triangles.empty() || triangles.size() % 3 != 0 || settings.cellSize <= 0.0f ||
        settings.cellHeight <= 0.0f)
    {
        return nullptr;
    }
    const int vertexCount = static_cast<int>(vertices.size());
    // Recast reads vertices by these indices without checking them, so one out of range would read
    // past the array. With 4 vertices, index 4 is already refused.
    if (std::any_of(triangles.begin(), triangles.end(),
                    [vertexCount](int index) { return index < 0 || index >= vertexCount; }))
    {
        return nullptr;
    }
    std::vector<float> verts;
    verts.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices)
    {
        verts.insert(verts.end(), {v.x, v.y, v.z});
    }
    const int triangleCount = static_cast<int>(triangles.size() / 3);

    // Recast wants the agent's sizes in voxels. Height and radius round up and climb rounds down,
    // so that rounding makes the agent neither smaller nor a better climber: with cells of 0.1, a
    // radius of 0.25 becomes 3 cells, and with a cell height of 0.05, a climb of 0.42 becomes 8.
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells, hence the square of the cell size: with cells of 0.5, 2 square
    // metres are 2 / 0.25 = 8 cells. A negative setting counts as 0.
    config.minRegionArea = static_cast<int>(std::max(0.0f, settings.minRegionArea) / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(20.0f / (config.cs * config.cs));
    config.maxVertsPerPoly = kMaxVerticesPerPolygon;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(verts.data(), vertexCount, config.bmin, config.bmax);
    // Room above the highest surface for the agent to stand on it.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (config.width <= 0 || config.height <= 0)
    {
        return nullptr;
    }

    // False turns off Recast's logging and timers.
    rcContext context(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
    {
        return nullptr;
    }
    // Recast's slope test takes a triangle's normal as (v1 - v0) x (v2 - v0), which for our triangles points
    // out of their front: the order carries over.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    // Marks only the triangles that are flat enough; the others keep RC_NULL_AREA.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    // The unwalkable triangles are rasterised as well, because walls and steep slopes must still
    // take up space and block the way.
    if (!rcRasterizeTriangles(&context, verts.data(), vertexCount, triangles.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb))
    {
        return nullptr;
    }
    // The order matters. The first filter makes low obstacles such as kerbs walkable and would
    // undo part of the ledge filter if it ran after it; the other two then take away ledges and
    // places without headroom for the agent.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
    {
        return nullptr;
    }
    // The compact field holds all that the later stages need, so the voxels' memory is given back
    // early.
    solid.reset();
    // Erosion comes first, so that the regions are made from ground already pulled back from walls
    // by the agent's radius; the agent's centre can then use the mesh right up to its edge. The
    // regions need the distance field. The border is 0 because the mesh is one tile with no
    // neighbours.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
    {
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
    {
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polygons(rcAllocPolyMesh());
    // Having no polygons is not an error to Recast, but there would be nothing to walk on, so it
    // counts as a failure here.
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        polygons->npolys == 0)
    {
        return nullptr;
    }
    // The detail mesh takes heights from the compact field, so that points on the polygons follow
    // the ground more closely.
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
    {
        return nullptr;
    }
    // Recast leaves the flags at zero, and the queries' filter would then pass no polygon.
    for (int i = 0; i < polygons->npolys; ++i)
    {
        if (polygons->areas[i] == RC_WALKABLE_AREA)
        {
            polygons->flags[i] = kWalkFlag;
        }
    }

    // The pointers are only lent: dtCreateNavMeshData copies the arrays into the tile, so the
    // Recast objects may go when Build returns.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Unlike in rcConfig, these three are in world units and not in voxels.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize))
    {
        return nullptr;
    }

    std::unique_ptr<NavMeshData> data(new NavMeshData());
    data->_mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands the tile's memory to the mesh, but only when init succeeds. On
    // failure it still belongs to Build and is freed here.
    if (!data->_mesh || dtStatusFailed(data->_mesh->init(tile, tileSize, DT_TILE_FREE_DATA)))
    {
        dtFree(tile);
        return nullptr;
    }
    data->_query.reset(dtAllocNavMeshQuery());
    // The query keeps a plain pointer to the mesh, so the mesh must stay alive as long as the
    // query is used.
    if (!data->_query || dtStatusFailed(data->_query->init(data->_mesh.get(), kQueryNodes)))
    {
        return nullptr;
    }
    const Vector3 low(polygons->bmin[0], polygons->bmin[1], polygons->bmin[2]);
    const Vector3 high(polygons->bmax[0], polygons->bmax[1], polygons->bmax[2]);
    // Made from a centre and a full size: from 0 to 10 gives centre 5 and size 10. The box is that
    // of the voxel grid, which covers all the input vertices and some headroom, not just the
    // walkable part.
    data->_bounds = Platform::Bounds((low + high) * 0.5f, high - low);
    data->_agentRadius = settings.agentRadius;
    data->_agentHeight = settings.agentHeight;
    return data;
}

// Searches a box reaching halfExtents to each side of the point. The outputs are written only when
// true is returned.
bool NavMeshData::NearestPolygon(const Vector3& point, const Vector3& halfExtents, unsigned int& polygon,
                                 Vector3& nearest) const
{
    const dtQueryFilter filter = AllAreas();
    const float centre[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    float found[3] = {};
    dtPolyRef reference = 0;
    // Finding nothing in the box is a success to Detour, with a reference of 0, so both have to be
    // checked.
    if (dtStatusFailed(_query->findNearestPoly(centre, extents, &filter, &reference, found)) ||
        reference == 0)
    {
        return false;
    }
    polygon = reference;
    nearest = Vector3(found[0], found[1], found[2]);
    return true;
}

std::optional<NavMeshHit> NavMeshData::SamplePosition(const Vector3& point, float maxDistance) const
{
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!(maxDistance >= 0.0f) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
        !std::isfinite(point.z))
    {
        return std::nullopt;
    }
    unsigned int polygon = 0;
    Vector3 nearest;
    if (!NearestPolygon(point, Vector3(maxDistance, maxDistance, maxDistance), polygon, nearest))
    {
        return std::nullopt;
    }
    const float distance = Vector3::Distance(point, nearest);
    // The search box reaches further at its corners than maxDistance. With a limit of 1, a point
    // 0.9 off in both x and z lies in the box but about 1.27 away, and is refused here.
    if (distance > maxDistance)
    {
        return std::nullopt;
    }
    return NavMeshHit{nearest, distance};
}

// Writes the corners from start to end and returns their number, or 0 when an end is off the mesh
// or the search fails. The reach grows with the agent but has a lower limit: a radius of 0.2 would
// give 0.4 sideways, so 0.5 is used.
int NavMeshData::FindPath(const Vector3& start, const Vector3& end, std::span<Vector3> corners) const
{
    if (corners.empty())
    {
        return 0;
    }
    // A point counts as on the mesh within the agent's reach of it.
    const Vector3 reach(std::max(_agentRadius * 2.0f, 0.5f), std::max(_agentHeight, 1.0f),
                        std::max(_agentRadius * 2.0f, 0.5f));
    unsigned int startPolygon = 0;
    unsigned int endPolygon = 0;
    Vector3 from;
    Vector3 to;
    if (!NearestPolygon(start, reach, startPolygon, from) || !NearestPolygon(end, reach, endPolygon, to))
    {
        return 0;
    }
    const dtQueryFilter filter = AllAreas();
    const float fromPoint[3] = {from.x, from.y, from.z};
    float toPoint[3] = {to.x, to.y, to.z};
    int pathCount = 0;
    // This finds the polygons to cross, not yet the points to walk through. An unreachable goal is
    // still a success, with a path to the polygon nearest to it.
    if (dtStatusFailed(_query->findPath(startPolygon, endPolygon, fromPoint, toPoint, &filter, _path.data(),
                                        &pathCount, kMaxPathPolygons)) ||
        pathCount == 0)
    {
        return 0;
    }
    // A partial path ends on its last polygon, at the point of it nearest to the goal.
    if (_path[static_cast<std::size_t>(pathCount - 1)] != endPolygon)
    {
        float closest[3] = {};
        if (dtStatusFailed(_query->closestPointOnPoly(_path[static_cast<std::size_t>(pathCount - 1)], toPoint,
                                                      closest, nullptr)))
        {
            return 0;
        }
        std::memcpy(toPoint, closest, sizeof(toPoint));
    }
    // Both the caller's span and _straight must have room. A path with more corners is cut at the
    // limit, which Detour does not count as a failure.
    const int limit = std::min(static_cast<int>(corners.size()), kMaxCorners);
    int cornerCount = 0;
    // Pulls the way through the polygons tight, leaving points where it turns, besides its two
    // ends. The null arguments are the corners' flags and polygons, which are not needed.
    if (dtStatusFailed(_query->findStraightPath(fromPoint, toPoint, _path.data(), pathCount, _straight.data(),
                                                nullptr, nullptr, &cornerCount, limit)))
    {
        return 0;
    }
    for (int i = 0; i < cornerCount; ++i)
    {
        // Three floats a corner: corner 2 starts at index 6.
        const float* corner = &_straight[static_cast<std::size_t>(i) * 3];
        corners[static_cast<std::size_t>(i)] = Vector3(corner[0], corner[1], corner[2]);
    }
    return cornerCount;
}

int NavMeshData::PolygonCount() const
{
    // The const pointer is needed: it selects Detour's public getTile, as the non-const overload
    // is private.
    const dtNavMesh* mesh = _mesh.get();
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
    {
        const dtMeshTile* tile = mesh->getTile(i);
        // A slot of the tile array that is not in use has no header.
        if (tile != nullptr && tile->header != nullptr)
        {
            count += tile->header->polyCount;
        }
    }
    return count;
}

} // namespace Vantrel::Platform
