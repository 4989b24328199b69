/*
 * Finds the object, transform and body of a contact through its collider reference, anew at each
 * call, so the answers turn null once the reference yields no collider.
 */
#include "platform/physics/ControllerColliderHit.h"

#include "platform/physics/Collider.h"

namespace Vantrel::Platform
{

GameObject* ControllerColliderHit::gameObject() const
{
    Collider* c = collider.Get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

Transform* ControllerColliderHit::transform() const
{
    Collider* c = collider.Get();
    return c != nullptr ? &c->transform() : nullptr;
}

Rigidbody* ControllerColliderHit::rigidbody() const
{
    Collider* c = collider.Get();
    return c != nullptr ? c->AttachedRigidbody() : nullptr;
}

} // namespace Vantrel::Platform
