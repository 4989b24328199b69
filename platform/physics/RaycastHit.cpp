/*
 * Looks up a hit's transform and body through its collider on each call, so both become null once
 * that collider is destroyed.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace Vantrel::Platform
{

Transform* RaycastHit::transform() const
{
    Collider* c = collider.Get();
    return c != nullptr ? &c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const
{
    Collider* c = collider.Get();
    return c != nullptr ? c->AttachedRigidbody() : nullptr;
}

} // namespace Vantrel::Platform
