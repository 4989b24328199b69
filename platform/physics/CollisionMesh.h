#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/CollisionPrimitive.h"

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
    // A rectangle of the given size in the x-y plane around the origin, as two triangles facing -z.
    static std::shared_ptr<const CollisionMesh> MakeQuad(const Vector2& size);
    // The built-in shape of the name; null for None.
    static std::shared_ptr<const CollisionMesh> MakePrimitive(CollisionPrimitive primitive);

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
