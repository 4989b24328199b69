#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/CombineInstance.h"
#include "platform/render/PrimitiveType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

// Triangle geometry: vertex positions, normals and texture coordinates, and one or more sub-meshes (lists of
// triangle indices into the vertices), each drawn with the renderer's material of the same index. Plain
// data: the GL renderer uploads it (again after every change, which Version() counts), and it is built and
// merged the same headless.
class Mesh
{
public:
    Mesh();
    explicit Mesh(std::string name);
    // A copy has its own identity and version, so the renderer treats it as new geometry.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    // One of the built-in meshes, as one sub-mesh.
    static Mesh FromPrimitive(PrimitiveType type);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Vector2>& Uv() const { return _uv; }
    // Sets the vertices; normals and texture coordinates are reset to zero when their count differs.
    void SetVertices(std::vector<Vector3> vertices);
    // Throws std::invalid_argument unless there is one per vertex.
    void SetNormals(std::vector<Vector3> normals);
    void SetUv(std::vector<Vector2> uv);

    std::size_t SubMeshCount() const { return _subMeshes.size(); }
    // Throws std::out_of_range for an index past the sub-meshes.
    const std::vector<std::uint32_t>& GetTriangles(std::size_t subMesh) const;
    // Adds sub-meshes up to `subMesh` as needed. Throws std::invalid_argument when the count is not a
    // multiple of three or an index is past the vertices.
    void SetTriangles(std::vector<std::uint32_t> triangles, std::size_t subMesh);
    std::size_t TriangleCount() const;

    // Replaces this mesh's geometry with the listed sub-meshes, their positions moved by each entry's
    // matrix and their normals by its rotation and scale. With mergeSubMeshes all entries become one
    // sub-mesh, otherwise each entry becomes its own. Throws std::invalid_argument for an entry without a
    // mesh and std::out_of_range for a sub-mesh index the entry's mesh lacks; the mesh is unchanged then.
    void CombineMeshes(const std::vector<CombineInstance>& entries, bool mergeSubMeshes = true);

    void Clear();

    // Unique per mesh object, for renderer caches.
    std::uint64_t Id() const { return _id; }
    // Counts changes of the geometry.
    std::uint64_t Version() const { return _version; }

private:
    void Changed() { ++_version; }

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::vector<std::uint32_t>> _subMeshes;
    std::uint64_t _id;
    std::uint64_t _version = 0;
};

} // namespace Vantrel::Platform
