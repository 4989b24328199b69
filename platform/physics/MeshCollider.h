#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"

#include <memory>

namespace Vantrel::Platform
{

// A collider made of a CollisionMesh's triangles, placed, turned and scaled with the object. Meant for static
// level geometry: a body's mesh colliders do not stop the body's own moves. Without a mesh it touches
// nothing.
class MeshCollider : public Cloneable<MeshCollider, Collider>
{
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 ShapeCenter() const override { return Vector3::Zero(); }

private:
    std::shared_ptr<const CollisionMesh> _mesh;
};

} // namespace Vantrel::Platform
