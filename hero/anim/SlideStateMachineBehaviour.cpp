#include "hero/anim/SlideStateMachineBehaviour.h"

namespace Vantrel::Engine
{

void SlideStateMachineBehaviour::ActiveEffect(MotionEffect& motionEffect, float stateTime)
{
    const IAnimationAgent* agent = Controller();
    // A gone agent is left to the base, which shows nothing for it.
    if (agent != nullptr && agent->IsAnimAgentValid() && !agent->IsAnimAgentGrounded())
    {
        return;
    }
    AnimStateMachineBehaviour::ActiveEffect(motionEffect, stateTime);
}

} // namespace Vantrel::Engine
