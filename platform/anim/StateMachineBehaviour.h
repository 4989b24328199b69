#pragma once

namespace Vantrel::Platform
{

class Animator;
struct AnimatorStateInfo;

// Code attached to an animator state: each animator gets its own instance per state and calls it when the
// state is entered, every animator update while it plays, and when it is left.
class StateMachineBehaviour
{
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex)
    {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex)
    {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex)
    {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }
};

} // namespace Vantrel::Platform
