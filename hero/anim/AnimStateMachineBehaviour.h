#pragma once

#include "hero/anim/IAnimationAgent.h"
#include "hero/anim/MotionEffect.h"
#include "match/core/levelobjects/model/ObjectStates.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Vantrel::Engine
{

// The base of a runner's animator state behaviours. It shows its motion effects (pooled visual effects) at
// their moments of the state's clip, each at most once per loop, and hands the agent's movement state over to
// the next state once its condition holds while the agent is still in the forced state.
//
// - Entering: on the first entry the agent above the animator is found and kept, and ClearEffect is attached
//   to its disable hook; every effect is re-armed, its target transform resolved by name below the animator,
//   and the OnEnter effects start.
// - Updating: clip time = (normalised time mod 1) x clip length x speed; OnUpdate effects start once that
// time
//   reaches theirs; a new loop re-arms every effect; then the hand-over.
// - Leaving (and disabling the agent): ClearEffect stops the emission of the shown effects.
// Effects show only for a valid agent that is not hidden from this peer (a stealthed runner on another peer).
class AnimStateMachineBehaviour : public Platform::StateMachineBehaviour
{
public:
    using MovementStates = ObjectStates::MovementStates;

    explicit AnimStateMachineBehaviour(std::vector<MotionEffect> motionEffects = {},
                                       MovementStates nextState = MovementStates::Null);
    ~AnimStateMachineBehaviour() override;
    AnimStateMachineBehaviour(const AnimStateMachineBehaviour&) = delete;
    AnimStateMachineBehaviour& operator=(const AnimStateMachineBehaviour&) = delete;

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    // Forgets the condition and the loops, re-arms every effect and stops the emission of those shown.
    void ClearEffect();

    const std::vector<MotionEffect>& MotionEffects() const { return _motionEffect; }
    MovementStates NextState() const { return _nextState; }
    // The agent found on the first entry; null before or when it is gone.
    IAnimationAgent* Controller() const { return _controller.Get(); }
    int LoopCount() const { return _loopCount; }

protected:
    // The movement state the agent must still be in for the hand-over; Null here.
    virtual MovementStates ForcedState() const { return MovementStates::Null; }
    // Starts the effect when it is armed, its time is reached and the agent may show it.
    virtual void ActiveEffect(MotionEffect& motionEffect, float stateTime);
    // Whether the hand-over may happen; here it always may.
    virtual bool IsCondition();

    // The agent exists, is valid and is not hidden from this peer.
    bool MayShowEffects() const;

    bool _isCondition = false;

private:
    void FindController(Platform::Animator& animator);
    void ShowEffect(MotionEffect& motionEffect);

    std::vector<MotionEffect> _motionEffect;
    MovementStates _nextState;
    Platform::Ref<IAnimationAgent> _controller;
    bool _searchedController = false;
    Platform::Event<>::SubscriptionId _disableSubscription = 0;
    int _loopCount = 0;
};

} // namespace Vantrel::Engine
