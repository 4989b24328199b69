/*
 * Checks a triangle list and prepares a Bullet mesh shape from it, once, in the constructor; the
 * factory functions feed it ready-made corner and index lists. Bullet copies neither list: the
 * index array points into _triangles and _packed, and the shape points to that array. The vectors
 * must therefore not change after construction, and the members' declaration order matters, since
 * it destroys the shape first, then the array, then the data.
 */
#include "platform/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <stdexcept>

namespace Vantrel::Platform
{

CollisionMesh::CollisionMesh(std::vector<Vector3> vertices, std::vector<int> triangles)
    : _vertices(std::move(vertices)), _triangles(std::move(triangles))
{
    // Zero passes the remainder test, so an empty list needs its own check. Together with the
    // index check below, this guarantees at least one vertex.
    if (_triangles.empty() || _triangles.size() % 3 != 0)
    {
        throw std::invalid_argument("CollisionMesh: the triangle list must hold three indexes per triangle");
    }
    for (int index : _triangles)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size())
        {
            throw std::invalid_argument("CollisionMesh: a triangle index is out of range");
        }
    }
    _packed.reserve(_vertices.size() * 3);
    for (const Vector3& v : _vertices)
    {
        _packed.push_back(v.x);
        _packed.push_back(v.y);
        _packed.push_back(v.z);
    }
    _array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(TriangleCount()), _triangles.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(_vertices.size()), _packed.data(), static_cast<int>(3 * sizeof(float)));
    // The two flags ask Bullet for compressed tree boxes and for building the tree right away.
    _shape = std::make_unique<btBvhTriangleMeshShape>(_array.get(), true, true);
}

CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<const CollisionMesh> CollisionMesh::MakeBox(const Vector3& size)
{
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> v = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                              {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    // Clockwise seen from outside.
    std::vector<int> t = {0, 3, 2, 0, 2, 1,  // -z
                          4, 5, 6, 4, 6, 7,  // +z
                          0, 4, 7, 0, 7, 3,  // -x
                          1, 2, 6, 1, 6, 5,  // +x
                          3, 7, 6, 3, 6, 2,  // +y
                          0, 1, 5, 0, 5, 4}; // -y
    return std::make_shared<const CollisionMesh>(std::move(v), std::move(t));
}

std::shared_ptr<const CollisionMesh> CollisionMesh::MakeQuad(const Vector2& size)
{
    const Vector2 h = size * 0.5f;
    std::vector<Vector3> v = {{-h.x, -h.y, 0.0f}, {h.x, -h.y, 0.0f}, {h.x, h.y, 0.0f}, {-h.x, h.y, 0.0f}};
    // Clockwise seen from -z.
    std::vector<int> t = {0, 3, 2, 0, 2, 1};
    return std::make_shared<const CollisionMesh>(std::move(v), std::move(t));
}

std::shared_ptr<const CollisionMesh> CollisionMesh::MakePrimitive(CollisionPrimitive primitive)
{
    switch (primitive)
    {
    case CollisionPrimitive::Cube:
        return MakeBox(Vector3(1.0f, 1.0f, 1.0f));
    case CollisionPrimitive::Quad:
        return MakeQuad(Vector2(1.0f, 1.0f));
    case CollisionPrimitive::None:
        break;
    }
    return nullptr;
}

Platform::Bounds CollisionMesh::Bounds() const
{
    // Starting on a real vertex keeps the origin out of the box when the mesh lies away from it.
    Platform::Bounds bounds(_vertices.front(), Vector3::Zero());
    for (const Vector3& v : _vertices)
    {
        bounds.Encapsulate(v);
    }
    return bounds;
}

} // namespace Vantrel::Platform
