/*
 * Builds the Bullet shape and world pose that a cast or overlap query runs with. The factories
 * accept negative sizes by taking their absolute value, and a capsule without length becomes a
 * sphere. The object owns its shape, so it has to outlive the query that uses it.
 */
#include "platform/physics/internal/QueryShape.h"

#include "platform/physics/internal/BulletConvert.h"
#include "platform/physics/internal/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>

namespace Vantrel::Platform
{

using BulletConvert::MakeTransform;
using BulletConvert::ToBullet;

QueryShape::QueryShape(std::unique_ptr<btConvexShape> shape, const btTransform& pose)
    : _shape(std::move(shape)), _pose(pose)
{
}

QueryShape QueryShape::Sphere(const Vector3& center, float radius)
{
    return QueryShape(std::make_unique<btSphereShape>(std::fabs(radius)),
                      btTransform(btQuaternion::getIdentity(), ToBullet(center)));
}

QueryShape QueryShape::Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation)
{
    const Vector3 extents{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return QueryShape(ShapeFactory::MakeBox(extents), MakeTransform(center, orientation));
}

QueryShape QueryShape::Capsule(const Vector3& point1, const Vector3& point2, float radius)
{
    const Vector3 axis = point2 - point1;
    const float length = axis.Magnitude();
    const Vector3 center = (point1 + point2) * 0.5f;
    // Points this close give no usable axis to divide by `length`, and the capsule is practically
    // a sphere anyway.
    if (length < 1e-6f)
    {
        return Sphere(center, radius);
    }
    // btCapsuleShape lies along y and takes the distance between its sphere centres as height.
    // Points (0,0,0) and (0,2,0) give height 2, centre (0,1,0) and no turn.
    const Quaternion rotation = Quaternion::FromToRotation(Vector3::Up(), axis / length);
    return QueryShape(std::make_unique<btCapsuleShape>(std::fabs(radius), length),
                      MakeTransform(center, rotation));
}

Vector3 QueryShape::Center() const
{
    return BulletConvert::FromBullet(_pose.getOrigin());
}

} // namespace Vantrel::Platform
