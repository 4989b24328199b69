/*
 * Drives an agent's movement state from its actual motion, one step per tick. ProcessAbility reads
 * state and speed once at the start, and its later decisions use those values, even after it has
 * set a new state.
 */
#include "match/core/levelobjects/model/ObjectMovement.h"

#include "match/core/hero/IAgent.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/levelobjects/model/VTObject.h"

#include <cmath>

namespace Vantrel::Engine
{

const std::set<ObjectMovement::MovementStates>& ObjectMovement::IgnoreDirectionMovements()
{
    static const std::set<MovementStates> states{MovementStates::WallSliding};
    return states;
}

void ObjectMovement::InitData(int)
{
    MovementForbidden = false;
}

void ObjectMovement::ProcessAbility()
{
    VTObject* owner = Owner();
    IAgent* agent = owner != nullptr ? owner->Agent() : nullptr;
    IRunnerMotion* motion = agent != nullptr ? agent->Motion() : nullptr;
    if (motion == nullptr || !AbilityAuthorized())
    {
        return;
    }
    const ObjectStates::ObjectConditions condition = agent->ConditionState();
    if (condition != ObjectStates::ObjectConditions::Normal &&
        condition != ObjectStates::ObjectConditions::Damaged)
    {
        return;
    }
    const MovementStates state = agent->MovementState();
    if (state == MovementStates::HookingWire)
    {
        return;
    }
    const float speed = std::fabs(motion->CurrentVelocity().x);
    // Only the steering is dropped. The speed was read before, so an agent still carried along
    // above the threshold stays Running.
    if (MovementForbidden)
    {
        motion->DropSteering();
    }
    switch (state)
    {
    case MovementStates::Idle:
        if (speed > IdleThreshold)
        {
            agent->SetMovementState(MovementStates::Running);
        }
        break;
    case MovementStates::Running:
        if (speed <= IdleThreshold)
        {
            agent->SetMovementState(MovementStates::Idle);
        }
        break;
    case MovementStates::Falling:
    case MovementStates::Jumping:
        // Landing goes to Idle whatever the speed. An agent landing at x speed 3 is Idle this tick
        // and, if still that fast, Running on the next, as 3 exceeds 0.05.
        if (motion->OnGround())
        {
            agent->SetMovementState(MovementStates::Idle);
        }
        break;
    default:
        break;
    }
    if (IgnoreDirectionMovements().contains(state))
    {
        motion->DropSteering();
    }
}

} // namespace Vantrel::Engine
