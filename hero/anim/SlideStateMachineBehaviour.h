#pragma once

#include "hero/anim/AnimStateMachineBehaviour.h"

namespace Vantrel::Engine
{

// The slide state's behaviour: its effects start only while the agent is grounded (or when no agent was
// found), so a slide begun in the air shows them once the runner touches the ground.
class SlideStateMachineBehaviour : public AnimStateMachineBehaviour
{
public:
    using AnimStateMachineBehaviour::AnimStateMachineBehaviour;

protected:
    void ActiveEffect(MotionEffect& motionEffect, float stateTime) override;
};

} // namespace Vantrel::Engine
