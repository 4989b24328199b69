/*
 * Links a Bullet object back to its slot through the user pointer that SlotOf reads, so a slot
 * must keep its address.
 */
#include "platform/physics/internal/ColliderSlot.h"

#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Platform
{

ColliderSlot::ColliderSlot(Collider& owner)
    : collider(owner), transform(owner.transform()), sequence(owner.CreationSequence()),
      instanceId(owner.InstanceId())
{
    object.setUserPointer(this);
}

} // namespace Vantrel::Platform
