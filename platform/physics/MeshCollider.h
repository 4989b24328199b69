#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/CollisionPrimitive.h"

#include <memory>

namespace Vantrel::Platform
{

// A collider made of a CollisionMesh's triangles, placed, turned and scaled with the object. Meant for static
// level geometry: a body's mesh colliders do not stop the body's own moves, unless convex. A convex one is
// the convex hull of the mesh's corners instead, solid inside, and takes part like the primitive colliders
// (a moving body sweeps it). Without a mesh it touches nothing. Prefab fields: "mesh", a built-in shape by
// name (CollisionPrimitive), and "convex".
class MeshCollider : public Cloneable<MeshCollider, Collider>
{
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    // The built-in shape the mesh was last set to by name (None after SetMesh).
    CollisionPrimitive Primitive() const { return _primitive; }
    void SetPrimitive(CollisionPrimitive primitive);
    VANTREL_SETTER_FIELD(MeshCollider, "mesh", SetPrimitive);
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);
    VANTREL_SETTER_FIELD(MeshCollider, "convex", SetConvex);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 ShapeCenter() const override { return Vector3::Zero(); }

private:
    std::shared_ptr<const CollisionMesh> _mesh;
    CollisionPrimitive _primitive = CollisionPrimitive::None;
    bool _convex = false;
};

} // namespace Vantrel::Platform
