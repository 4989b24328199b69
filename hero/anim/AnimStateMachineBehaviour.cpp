/*
 * Shows pooled visual effects alongside an animator state and moves the agent on to a following
 * movement state. OnStateEnter finds the agent and the effects' target transforms, which the later
 * calls depend on. Entry and update both go through ActiveEffect, which decides, and ShowEffect,
 * which places the pooled object and keeps its emitters in the MotionEffect. ClearEffect later
 * uses those emitters to stop emission. The Active flag ties the steps together: ShowEffect sets
 * it, and a new entry, a new loop or ClearEffect drops it.
 */
#include "hero/anim/AnimStateMachineBehaviour.h"

#include "framework/core/VT.h"
#include "framework/tools/UtilsSceneTree.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"

#include <cmath>

namespace Vantrel::Engine
{

AnimStateMachineBehaviour::AnimStateMachineBehaviour(std::vector<MotionEffect> motionEffects,
                                                     MovementStates nextState)
    : _motionEffect(std::move(motionEffects)), _nextState(nextState)
{
}

// The subscribed callback captures this object, so it has to be removed before the object goes. An
// id of 0 means nothing was subscribed, and the Ref gives null if the agent went first.
AnimStateMachineBehaviour::~AnimStateMachineBehaviour()
{
    if (IAnimationAgent* agent = _controller.Get(); agent != nullptr && _disableSubscription != 0)
    {
        agent->DisableAction().Unsubscribe(_disableSubscription);
    }
}

void AnimStateMachineBehaviour::FindController(Platform::Animator& animator)
{
    if (_searchedController)
    {
        return;
    }
    // Set before the search, so a failed search is not repeated; without an agent this behaviour
    // shows no effects and hands nothing over.
    _searchedController = true;
    IAnimationAgent* agent = animator.GetComponentInParent<IAnimationAgent>(true);
    if (agent == nullptr)
    {
        return;
    }
    _controller = agent;
    _disableSubscription = agent->DisableAction().Subscribe([this] { ClearEffect(); });
}

void AnimStateMachineBehaviour::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&,
                                             int)
{
    FindController(animator);
    for (MotionEffect& effect : _motionEffect)
    {
        effect.Active = false;
        // Looked up only while no target is held, so one found earlier is reused on later entries.
        if (!effect.TargetTargetName.empty() && !effect.TargetTransform)
        {
            effect.TargetTransform =
                Tools::Utils::RecursiveFindChild(&animator.transform(), effect.TargetTargetName);
        }
        if (effect.ActiveType == MotionEffectActiveType::OnEnter)
        {
            // The time passed is 0, so an OnEnter effect with an ActiveTime above 0 does not start
            // here.
            ActiveEffect(effect, 0.0f);
        }
    }
    _isCondition = false;
    _loopCount = 0;
}

void AnimStateMachineBehaviour::OnStateUpdate(Platform::Animator&,
                                              const Platform::AnimatorStateInfo& stateInfo, int)
{
    // A normalised time of 2.25 on a clip of length 0.8 at speed 1 gives 2 full loops and a clip
    // time of 0.25 x 0.8 = 0.2.
    const float loops = std::floor(stateInfo.normalizedTime);
    const float clipTime = (stateInfo.normalizedTime - loops) * stateInfo.length * stateInfo.speed;
    for (MotionEffect& effect : _motionEffect)
    {
        if (effect.ActiveType == MotionEffectActiveType::OnUpdate)
        {
            ActiveEffect(effect, clipTime);
        }
    }
    // Comes after the effects are tested: when a loop turns over, an effect shown in the last loop
    // still counts as active and can start again from the next update. Several loops passed at
    // once re-arm only once.
    if (static_cast<int>(loops) > _loopCount)
    {
        _loopCount = static_cast<int>(loops);
        for (MotionEffect& effect : _motionEffect)
        {
            effect.Active = false;
        }
    }
    // Both operands are evaluated: a kind's condition records itself as it is tested.
    const bool condition = IsCondition();
    // An override of IsCondition has to set the flag as well as return true. The flag is dropped
    // after each update, so it must be recorded anew every time.
    if (condition && _isCondition)
    {
        IAnimationAgent* agent = _controller.Get();
        // An agent that has already left the forced state is not pulled into the next one.
        if (agent != nullptr && agent->IsAnimAgentValid() && agent->AnimMovementState() == ForcedState() &&
            _nextState != MovementStates::Null)
        {
            agent->SetAnimMovementState(_nextState);
        }
    }
    _isCondition = false;
}

void AnimStateMachineBehaviour::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int)
{
    ClearEffect();
}

// Stops emission only; the effect objects stay where they are and the emitter list is kept.
// Emitters that no longer exist are skipped.
void AnimStateMachineBehaviour::ClearEffect()
{
    _isCondition = false;
    _loopCount = 0;
    for (MotionEffect& effect : _motionEffect)
    {
        effect.Active = false;
        for (const Platform::Ref<IEffectEmitter>& emitter : effect.ParticleSystems)
        {
            if (IEffectEmitter* live = emitter.Get())
            {
                live->SetEmissionEnabled(false);
            }
        }
    }
}

bool AnimStateMachineBehaviour::IsCondition()
{
    _isCondition = true;
    return true;
}

bool AnimStateMachineBehaviour::MayShowEffects() const
{
    const IAnimationAgent* agent = _controller.Get();
    return agent != nullptr && agent->IsAnimAgentValid() && !agent->IsHiddenFromThisPeer();
}

void AnimStateMachineBehaviour::ActiveEffect(MotionEffect& motionEffect, float stateTime)
{
    if (motionEffect.EffectRef.empty() || motionEffect.Active || stateTime < motionEffect.ActiveTime ||
        !MayShowEffects())
    {
        return;
    }
    ShowEffect(motionEffect);
}

void AnimStateMachineBehaviour::ShowEffect(MotionEffect& motionEffect)
{
    Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager();
    Platform::GameObject* effect = pools == nullptr ? nullptr : pools->Get(motionEffect.EffectRef);
    Platform::Transform* target = motionEffect.TargetTransform.Get();
    if (effect == nullptr || target == nullptr)
    {
        return;
    }
    effect->SetActive(true);
    Platform::Transform& placed = effect->transform();
    placed.SetPositionAndRotation(target->Position(), target->Rotation());
    if (motionEffect.SetParent)
    {
        // The parented effect follows its target and takes over its rotation; without a parent it
        // stays where it was placed.
        placed.SetParent(target, true);
        placed.SetLocalRotation(Platform::Quaternion::Identity());
    }
    // The pool may hand out another object than last time, so the old emitters are forgotten
    // first.
    motionEffect.ParticleSystems.clear();
    for (IEffectEmitter* emitter : effect->GetComponentsInChildren<IEffectEmitter>(true))
    {
        emitter->SetEmissionEnabled(true);
        motionEffect.ParticleSystems.emplace_back(emitter);
    }
    motionEffect.Active = true;
}

} // namespace Vantrel::Engine
