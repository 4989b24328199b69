#include "platform/physics/MeshCollider.h"

#include "platform/physics/internal/BulletConvert.h"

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
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& lossyScale) const
{
    if (!_mesh)
    {
        return std::make_unique<btEmptyShape>();
    }
    const Vector3 scale{std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    return std::make_unique<SharedMeshShape>(_mesh, BulletConvert::ToBullet(scale));
}

} // namespace Vantrel::Platform
