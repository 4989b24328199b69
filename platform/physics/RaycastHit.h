#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

class Collider;
class Rigidbody;
class Transform;

// One result of a ray cast or a shape cast. `collider` reads null once the collider has been destroyed.
// For a shape cast that started inside a collider (only the *All and *NonAlloc casts report those), distance
// is 0, point is zero and normal is the opposite of the cast direction.
struct RaycastHit
{
    Ref<Collider> collider;
    Vector3 point;
    // The surface normal at the hit, pointing back towards the caster.
    Vector3 normal;
    float distance = 0.0f;
    // The triangle of a mesh collider that was hit, -1 for other shapes.
    int triangleIndex = -1;

    // The transform of the collider's object, null without a collider.
    Platform::Transform* transform() const;
    // The body that carries the collider, if any.
    Platform::Rigidbody* rigidbody() const;
};

} // namespace Vantrel::Platform
