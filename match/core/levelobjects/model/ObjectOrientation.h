#pragma once

#include "match/core/levelobjects/model/Ability.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine
{

// The orientation ability of an object model: the direction its model looks along.
class ObjectOrientation final : public Platform::Cloneable<ObjectOrientation, Ability>
{
public:
    bool AbilityPermitted = true;
    Platform::Vector3 ModelDirection;

    ObjectOrientation() = default;
    ObjectOrientation(const ObjectOrientation& other)
        : Cloneable(other), AbilityPermitted(other.AbilityPermitted), ModelDirection(other.ModelDirection)
    {
    }

    // Turns the model (the ability's own object when the owner has none) at once to look along `direction`.
    void SetInstantRotation(const Platform::Vector3& direction);
};

} // namespace Vantrel::Engine
