#pragma once

#include "hero/anim/AnimStateMachineBehaviour.h"

namespace Vantrel::Engine
{

// The turn state's behaviour: the runner that started a turn hands the agent over to the next state as soon
// as the turn has taken effect (it has stopped or reversed, or it now moves the way the input points),
// provided the agent is still Turning.
class TurnStateMachineBehaviour : public AnimStateMachineBehaviour
{
public:
    using AnimStateMachineBehaviour::AnimStateMachineBehaviour;

    // The horizontal velocity and input direction at the start of the turn.
    void SetDirection(float velocityDirection, float inputDirection);
    float PreviousDirection() const { return _previousDirection; }
    float PreviousInputDirection() const { return _previousInputDirection; }

protected:
    MovementStates ForcedState() const override { return MovementStates::Turning; }
    bool IsCondition() override;

private:
    float _previousDirection = 0.0f;
    float _previousInputDirection = 0.0f;
};

} // namespace Vantrel::Engine
