/*
 * Creates box and capsule shapes whose outer size matches the size asked for, with negative
 * results of the size arithmetic held at zero.
 */
#include "platform/physics/internal/ShapeFactory.h"

#include "platform/physics/internal/BulletConvert.h"

#include <algorithm>

namespace Vantrel::Platform
{

std::unique_ptr<btBoxShape> ShapeFactory::MakeBox(const Vector3& halfExtents)
{
    const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    auto box = std::make_unique<btBoxShape>(BulletConvert::ToBullet(halfExtents));
    // The constructor takes the default margin off the extents; setting ours gives them back.
    box->setMargin(std::clamp(smallest, 0.0f, kBoxMargin));
    return box;
}

std::unique_ptr<btCapsuleShape> ShapeFactory::MakeCapsule(float radius, float height, int axis)
{
    radius = std::max(radius, 0.0f);
    // Bullet wants the height without the end spheres: height 2 and radius 0.5 leave 1, while
    // height 0.5 leaves 0, a sphere.
    const float cylinder = std::max(height - 2.0f * radius, 0.0f);
    switch (axis)
    {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

} // namespace Vantrel::Platform
