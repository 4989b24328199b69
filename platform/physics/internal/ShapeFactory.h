#pragma once

#include "platform/engine/math/Vector3.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <memory>

namespace Vantrel::Platform
{

// Bullet shapes with the margins this layer uses: boxes get a thin rounded margin (at most a hundredth of a
// unit, less for thin boxes, none for flat ones) so that their outer size is the size asked for.
class ShapeFactory
{
public:
    static constexpr float kBoxMargin = 0.01f;

    static std::unique_ptr<btBoxShape> MakeBox(const Vector3& halfExtents);
    // A capsule along `axis` (0 x, 1 y, 2 z) with the given radius and total height (end spheres included);
    // the height is at least twice the radius.
    static std::unique_ptr<btCapsuleShape> MakeCapsule(float radius, float height, int axis);
};

} // namespace Vantrel::Platform
