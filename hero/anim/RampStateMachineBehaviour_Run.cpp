/*
 * Lets the base behaviour finish the state first, then goes through the emitters that each motion
 * effect last showed and clears their live particles.
 */
#include "hero/anim/RampStateMachineBehaviour_Run.h"

#include "hero/anim/IEffectEmitter.h"
#include "hero/anim/MotionEffect.h"

namespace Vantrel::Engine
{

void RampStateMachineBehaviour_Run::OnStateExit(Platform::Animator& animator,
                                                const Platform::AnimatorStateInfo& stateInfo, int layerIndex)
{
    AnimStateMachineBehaviour::OnStateExit(animator, stateInfo, layerIndex);
    for (const MotionEffect& effect : MotionEffects())
    {
        for (const Platform::Ref<IEffectEmitter>& emitter : effect.ParticleSystems)
        {
            // The emitters are held by reference and belong to pooled effects, so one that no
            // longer resolves is skipped.
            if (IEffectEmitter* live = emitter.Get())
            {
                live->ClearParticles();
            }
        }
    }
}

} // namespace Vantrel::Engine
