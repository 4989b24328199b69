#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Vantrel::Platform
{

// Triangles for a MeshCollider, prepared once (with their bounding-volume tree) and shared by every collider
// that uses them. A triangle's front faces the side from which its corners run clockwise.
class CollisionMesh
{
public:
    // `triangles` holds three vertex indexes per triangle. Throws std::invalid_argument when its size is not
    // a multiple of three, an index is out of range or there are no triangles.
    CollisionMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    ~CollisionMesh();
    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;

    // An axis-aligned box of the given size around the origin, as twelve triangles facing outwards.
    static std::shared_ptr<const CollisionMesh> MakeBox(const Vector3& size);

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    std::size_t TriangleCount() const { return _triangles.size() / 3; }
    Platform::Bounds Bounds() const;

    btBvhTriangleMeshShape& Shape() const { return *_shape; }

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<float> _packed;
    std::unique_ptr<btTriangleIndexVertexArray> _array;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

} // namespace Vantrel::Platform
