/*
 * Compares the agent's current horizontal velocity with the directions recorded at the start of
 * the turn, and latches the result once the turn has taken effect.
 */
#include "hero/anim/TurnStateMachineBehaviour.h"

namespace Vantrel::Engine
{

void TurnStateMachineBehaviour::SetDirection(float velocityDirection, float inputDirection)
{
    _previousDirection = velocityDirection;
    _previousInputDirection = inputDirection;
}

bool TurnStateMachineBehaviour::IsCondition()
{
    if (_isCondition)
    {
        return true;
    }
    const IAnimationAgent* agent = Controller();
    if (agent == nullptr || !agent->IsAnimAgentValid())
    {
        return false;
    }
    const float velocity = agent->AnimHorizontalVelocity();
    // Started at velocity 5 with input -1, a velocity of 3 gives 15 and -3, so the turn goes on; 0
    // or -2 ends it.
    _isCondition = _previousDirection * velocity <= 0.0f || _previousInputDirection * velocity >= 0.0f;
    return _isCondition;
}

} // namespace Vantrel::Engine
