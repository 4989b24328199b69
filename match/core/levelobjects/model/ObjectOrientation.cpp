/*
 * Turns the model to a direction and records that direction together with the rotation.
 */
#include "match/core/levelobjects/model/ObjectOrientation.h"

#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace Vantrel::Engine
{

void ObjectOrientation::SetInstantRotation(const Platform::Vector3& direction)
{
    // A zero vector gives no direction to look along, so the rotation and ModelDirection both keep
    // their earlier values.
    if (direction.SqrMagnitude() <= 0.0f)
    {
        return;
    }
    VTObject* owner = Owner();
    Platform::Transform& model = owner != nullptr ? owner->transform() : transform();
    model.SetRotation(Platform::Quaternion::LookRotation(direction));
    ModelDirection = direction;
}

} // namespace Vantrel::Engine
