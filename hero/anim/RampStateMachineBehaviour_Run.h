#pragma once

#include "hero/anim/AnimStateMachineBehaviour.h"

namespace Vantrel::Engine
{

// The ramp-run state's behaviour: on leaving the state the dust and trails of its motion effects vanish at
// once (their live particles removed) instead of fading out as the base lets them.
class RampStateMachineBehaviour_Run : public AnimStateMachineBehaviour
{
public:
    using AnimStateMachineBehaviour::AnimStateMachineBehaviour;

    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

} // namespace Vantrel::Engine
