#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Platform
{

// A capsule around `Center` along the local axis `Direction` (0 x, 1 y, 2 z) of total `Height` (end spheres
// included, never less than twice the radius). The height follows the object's scale along that axis, the
// radius the larger scale of the two others.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider>
{
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;

    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);
    VANTREL_SETTER_FIELD(CapsuleCollider, "center", SetCenter);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    VANTREL_SETTER_FIELD(CapsuleCollider, "radius", SetRadius);
    float Height() const { return _height; }
    void SetHeight(float height);
    VANTREL_SETTER_FIELD(CapsuleCollider, "height", SetHeight);
    int Direction() const { return _direction; }
    // Values other than 0, 1 and 2 are refused.
    void SetDirection(int direction);
    VANTREL_SETTER_FIELD(CapsuleCollider, "direction", SetDirection);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 ShapeCenter() const override { return _center; }

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Vantrel::Platform
