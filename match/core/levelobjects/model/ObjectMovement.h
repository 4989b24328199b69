#pragma once

#include "match/core/levelobjects/model/Ability.h"
#include "match/core/levelobjects/model/ObjectStates.h"
#include "platform/engine/Cloneable.h"

#include <set>

namespace Vantrel::Engine
{

// The general movement ability of an object model: once per simulation tick it moves the agent's movement
// state between Idle and Running by the x speed (at most IdleThreshold is idle), lands a falling or jumping
// agent as Idle, and clears the input direction while movement is forbidden or the state ignores direction.
// It leaves agents alone that are neither Normal nor Damaged, and those on a hooked wire.
class ObjectMovement final : public Platform::Cloneable<ObjectMovement, Ability>
{
public:
    using MovementStates = ObjectStates::MovementStates;

    // The states in which the input direction is dropped every tick.
    static const std::set<MovementStates>& IgnoreDirectionMovements();

    bool AbilityPermitted = true;
    bool MovementForbidden = false;
    float IdleThreshold = 0.05f;

    ObjectMovement() = default;
    ObjectMovement(const ObjectMovement& other)
        : Cloneable(other), AbilityPermitted(other.AbilityPermitted), IdleThreshold(other.IdleThreshold)
    {
    }

    bool AbilityAuthorized() const override { return AbilityPermitted; }

    void InitData(int dataId) override;
    void ProcessAbility() override;
};

} // namespace Vantrel::Engine
