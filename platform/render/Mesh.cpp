#include "platform/render/Mesh.h"

#include "platform/render/PrimitiveMeshes.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace Vantrel::Platform
{

namespace
{

std::uint64_t NextMeshId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

Mesh::Mesh() : _id(NextMeshId()) {}

Mesh::Mesh(std::string name) : _name(std::move(name)), _id(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : _name(other._name), _vertices(other._vertices), _normals(other._normals), _uv(other._uv),
      _subMeshes(other._subMeshes), _id(NextMeshId())
{
}

Mesh& Mesh::operator=(const Mesh& other)
{
    if (this != &other)
    {
        _name = other._name;
        _vertices = other._vertices;
        _normals = other._normals;
        _uv = other._uv;
        _subMeshes = other._subMeshes;
        Changed();
    }
    return *this;
}

Mesh Mesh::FromPrimitive(PrimitiveType type)
{
    const PrimitiveMeshes::Mesh built = PrimitiveMeshes::Build(type);
    Mesh mesh;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    vertices.reserve(built.vertices.size());
    normals.reserve(built.vertices.size());
    uv.reserve(built.vertices.size());
    for (const auto& v : built.vertices)
    {
        vertices.emplace_back(v.position[0], v.position[1], v.position[2]);
        normals.emplace_back(v.normal[0], v.normal[1], v.normal[2]);
        uv.emplace_back(v.uv[0], v.uv[1]);
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUv(std::move(uv));
    mesh.SetTriangles(built.indices, 0);
    return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    _vertices = std::move(vertices);
    if (_normals.size() != _vertices.size())
    {
        _normals.assign(_vertices.size(), Vector3::Zero());
    }
    if (_uv.size() != _vertices.size())
    {
        _uv.assign(_vertices.size(), Vector2(0.0f, 0.0f));
    }
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    if (normals.size() != _vertices.size())
    {
        throw std::invalid_argument("Mesh::SetNormals: one normal per vertex is needed");
    }
    _normals = std::move(normals);
    Changed();
}

void Mesh::SetUv(std::vector<Vector2> uv)
{
    if (uv.size() != _vertices.size())
    {
        throw std::invalid_argument("Mesh::SetUv: one texture coordinate per vertex is needed");
    }
    _uv = std::move(uv);
    Changed();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(std::size_t subMesh) const
{
    if (subMesh >= _subMeshes.size())
    {
        throw std::out_of_range("Mesh::GetTriangles: sub-mesh " + std::to_string(subMesh) + " of " +
                                std::to_string(_subMeshes.size()));
    }
    return _subMeshes[subMesh];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles, std::size_t subMesh)
{
    if (triangles.size() % 3 != 0)
    {
        throw std::invalid_argument("Mesh::SetTriangles: the index count is not a multiple of three");
    }
    for (std::uint32_t index : triangles)
    {
        if (index >= _vertices.size())
        {
            throw std::invalid_argument("Mesh::SetTriangles: index " + std::to_string(index) +
                                        " is past the " + std::to_string(_vertices.size()) + " vertices");
        }
    }
    if (subMesh >= _subMeshes.size())
    {
        _subMeshes.resize(subMesh + 1);
    }
    _subMeshes[subMesh] = std::move(triangles);
    Changed();
}

std::size_t Mesh::TriangleCount() const
{
    std::size_t count = 0;
    for (const auto& triangles : _subMeshes)
    {
        count += triangles.size() / 3;
    }
    return count;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& entries, bool mergeSubMeshes)
{
    std::size_t vertexCount = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const CombineInstance& entry = entries[i];
        if (!entry.mesh)
        {
            throw std::invalid_argument("Mesh::CombineMeshes: entry " + std::to_string(i) + " has no mesh");
        }
        if (entry.subMeshIndex < 0 ||
            static_cast<std::size_t>(entry.subMeshIndex) >= entry.mesh->SubMeshCount())
        {
            throw std::out_of_range("Mesh::CombineMeshes: entry " + std::to_string(i) + " names sub-mesh " +
                                    std::to_string(entry.subMeshIndex) + " of a mesh with " +
                                    std::to_string(entry.mesh->SubMeshCount()));
        }
        vertexCount += entry.mesh->Vertices().size();
    }
    // Merging into this mesh's own buffers keeps their capacity, so a mesh that is baked again and again
    // (a trail's ghost) stops allocating once it has held its largest merge. A mesh that is one of its own
    // entries is merged through fresh buffers instead.
    const bool mergesItself =
        std::any_of(entries.begin(), entries.end(),
                    [this](const CombineInstance& entry) { return entry.mesh.get() == this; });
    std::vector<Vector3> freshVertices;
    std::vector<Vector3> freshNormals;
    std::vector<Vector2> freshUv;
    std::vector<std::vector<std::uint32_t>> freshSubMeshes;
    std::vector<Vector3>& vertices = mergesItself ? freshVertices : _vertices;
    std::vector<Vector3>& normals = mergesItself ? freshNormals : _normals;
    std::vector<Vector2>& uv = mergesItself ? freshUv : _uv;
    std::vector<std::vector<std::uint32_t>>& subMeshes = mergesItself ? freshSubMeshes : _subMeshes;
    vertices.clear();
    normals.clear();
    uv.clear();
    vertices.reserve(vertexCount);
    normals.reserve(vertexCount);
    uv.reserve(vertexCount);
    subMeshes.resize(mergeSubMeshes ? 1 : entries.size());
    for (auto& subMesh : subMeshes)
    {
        subMesh.clear();
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const CombineInstance& entry = entries[i];
        const Mesh& source = *entry.mesh;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        // Normals follow the inverse transpose, so a non-uniform scale keeps them at right angles.
        const Matrix4x4 normalMatrix = entry.transform.Inverse().Transpose();
        for (std::size_t v = 0; v < source._vertices.size(); ++v)
        {
            vertices.push_back(entry.transform.MultiplyPoint3x4(source._vertices[v]));
            normals.push_back(normalMatrix.MultiplyVector(source._normals[v]).Normalized());
            uv.push_back(source._uv[v]);
        }
        auto& target = subMeshes[mergeSubMeshes ? 0 : i];
        for (std::uint32_t index : source._subMeshes[static_cast<std::size_t>(entry.subMeshIndex)])
        {
            target.push_back(base + index);
        }
    }
    if (mergesItself)
    {
        _vertices = std::move(freshVertices);
        _normals = std::move(freshNormals);
        _uv = std::move(freshUv);
        _subMeshes = std::move(freshSubMeshes);
    }
    Changed();
}

void Mesh::Clear()
{
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _subMeshes.clear();
    Changed();
}

} // namespace Vantrel::Platform
