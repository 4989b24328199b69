#include "hero/anim/SlideStateMachineBehaviour.h"

namespace Vantrel::Engine
{

void SlideStateMachineBehaviour::ActiveEffect(MotionEffect& motionEffect, float stateTime)
{
    const IAnimationAgent* agent = Controller();
    if (agent != nullptr && !agent->IsAnimAgentGrounded())
    {
        return;
    }
    AnimStateMachineBehaviour::ActiveEffect(motionEffect, stateTime);
}

} // namespace Vantrel::Engine
