#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Platform
{

// A sphere of `Radius` around `Center`; the radius grows with the largest axis of the object's lossy scale.
class SphereCollider : public Cloneable<SphereCollider, Collider>
{
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);
    VANTREL_SETTER_FIELD(SphereCollider, "center", SetCenter);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    VANTREL_SETTER_FIELD(SphereCollider, "radius", SetRadius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 ShapeCenter() const override { return _center; }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

} // namespace Vantrel::Platform
