/*
 * Builds the Bullet shape of a mesh collider: an empty shape without a mesh, a hull around the
 * corners when convex, otherwise a scaled view of the shared triangle shape. The setters store the
 * new state first and then report the change, so a rebuild sees the new values.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/internal/BulletConvert.h"
#include "platform/physics/internal/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <cmath>

namespace Vantrel::Platform
{

namespace
{
// A scaled view of a shared mesh that keeps the mesh alive as long as it exists.
class SharedMeshShape : public btScaledBvhTriangleMeshShape
{
public:
    // The base is initialised before _mesh, so the pointer is still filled when the base reads the
    // shape from it.
    SharedMeshShape(std::shared_ptr<const CollisionMesh> mesh, const btVector3& scale)
        : btScaledBvhTriangleMeshShape(&mesh->Shape(), scale), _mesh(std::move(mesh))
    {
    }

private:
    std::shared_ptr<const CollisionMesh> _mesh;
};
} // namespace

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh)
{
    _mesh = std::move(mesh);
    _primitive = CollisionPrimitive::None;
    ShapeChanged();
}

void MeshCollider::SetPrimitive(CollisionPrimitive primitive)
{
    SetMesh(CollisionMesh::MakePrimitive(primitive));
    // Must follow SetMesh, which resets the name to None.
    _primitive = primitive;
}

void MeshCollider::SetConvex(bool convex)
{
    if (_convex == convex)
    {
        return;
    }
    _convex = convex;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& lossyScale) const
{
    if (!_mesh)
    {
        return std::make_unique<btEmptyShape>();
    }
    // Signs are dropped: a scale of (-2, 1, 1) builds the same shape as (2, 1, 1).
    const Vector3 scale{std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    if (_convex)
    {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& corner : _mesh->Vertices())
        {
            // False puts off the bounding-box update, which is then done once after the last
            // corner.
            hull->addPoint(BulletConvert::ToBullet(corner), false);
        }
        // The hull's margin lies outside its corners: kept as thin as a box's.
        hull->setMargin(ShapeFactory::kBoxMargin);
        hull->recalcLocalAabb();
        hull->setLocalScaling(BulletConvert::ToBullet(scale));
        return hull;
    }
    return std::make_unique<SharedMeshShape>(_mesh, BulletConvert::ToBullet(scale));
}

} // namespace Vantrel::Platform
