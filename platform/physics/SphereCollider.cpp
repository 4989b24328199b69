/*
 * Builds a Bullet sphere from the radius and the object's scale, and reports each change of centre
 * or radius through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

void SphereCollider::SetCenter(const Vector3& center)
{
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius)
{
    _radius = std::fabs(radius);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& lossyScale) const
{
    // Absolute values keep mirrored objects valid: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float scale = std::max({std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)});
    return std::make_unique<btSphereShape>(_radius * scale);
}

} // namespace Vantrel::Platform
