#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

namespace Vantrel::Platform
{

// The shape of a cast or overlap query, placed in the world.
class QueryShape
{
public:
    static QueryShape Sphere(const Vector3& center, float radius);
    static QueryShape Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation);
    // A capsule between the centres of its two end spheres.
    static QueryShape Capsule(const Vector3& point1, const Vector3& point2, float radius);

    btConvexShape& Shape() const { return *_shape; }
    const btTransform& Pose() const { return _pose; }
    Vector3 Center() const;

private:
    QueryShape(std::unique_ptr<btConvexShape> shape, const btTransform& pose);

    std::unique_ptr<btConvexShape> _shape;
    btTransform _pose;
};

} // namespace Vantrel::Platform
