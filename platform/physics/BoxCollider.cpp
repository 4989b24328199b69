/*
 * Stores a box's local centre and size, reports each change through ShapeChanged, and builds the
 * Bullet shape for a given scale.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/internal/ShapeFactory.h"

#include <cmath>

namespace Vantrel::Platform
{

void BoxCollider::SetCenter(const Vector3& center)
{
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size)
{
    _size = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z));
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& lossyScale) const
{
    const Vector3 scale{std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    // Halved after scaling: size (2, 1, 1) at scale (3, 1, 1) passes (3, 0.5, 0.5).
    return ShapeFactory::MakeBox(Vector3::Scale(_size, scale) * 0.5f);
}

} // namespace Vantrel::Platform
