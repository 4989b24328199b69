/*
 * Stores a capsule's local measures, reports each accepted change through ShapeChanged, and builds
 * the Bullet shape for a given scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/engine/Debug.h"
#include "platform/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

void CapsuleCollider::SetCenter(const Vector3& center)
{
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius)
{
    _radius = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    _height = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction)
{
    // Checked before storing, because CreateShape uses the direction as an index into the scale.
    if (direction < 0 || direction > 2)
    {
        Debug::LogWarning("CapsuleCollider: the direction must be 0, 1 or 2");
        return;
    }
    _direction = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& lossyScale) const
{
    const Vector3 scale{std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    const float along = scale[static_cast<std::size_t>(_direction)];
    // The modulo picks the two other axes. With direction 1 and scale (2, 3, 4), along is 3 and
    // across is 4, so radius 0.5 becomes 2 and height 2 becomes 6.
    const float across = std::max(scale[static_cast<std::size_t>((_direction + 1) % 3)],
                                  scale[static_cast<std::size_t>((_direction + 2) % 3)]);
    return ShapeFactory::MakeCapsule(_radius * across, _height * along, _direction);
}

} // namespace Vantrel::Platform
