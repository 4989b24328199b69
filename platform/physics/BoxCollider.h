#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Platform
{

// A box of `Size` around `Center` (both in the object's local space), turned with the object and scaled by
// its lossy scale.
class BoxCollider : public Cloneable<BoxCollider, Collider>
{
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);
    VANTREL_SETTER_FIELD(BoxCollider, "center", SetCenter);
    const Vector3& Size() const { return _size; }
    // Negative sizes are taken as their magnitude.
    void SetSize(const Vector3& size);
    VANTREL_SETTER_FIELD(BoxCollider, "size", SetSize);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 ShapeCenter() const override { return _center; }

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

} // namespace Vantrel::Platform
