/*
 * Adds up the animator's update time while the state runs and, at the end of each idle period,
 * draws once against the change ratio to decide whether to pick an idle variation. The timer is
 * not reset on entry, so what the exit leaves in it sets the wait of the next stay.
 */
#include "hero/anim/LobbyIdleStateMachineBehaviour.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"

namespace Vantrel::Engine
{

LobbyIdleStateMachineBehaviour::LobbyIdleStateMachineBehaviour(int idleCount, float idleTime,
                                                               float idleChangeRatio)
    : _idleCount(idleCount), _idleTime(idleTime), _idleChangeRatio(idleChangeRatio)
{
}

int LobbyIdleStateMachineBehaviour::IdleIndex()
{
    static const int hash = Platform::Animator::StringToHash(kIdleIndexParameter);
    return hash;
}

void LobbyIdleStateMachineBehaviour::OnStateUpdate(Platform::Animator& animator,
                                                   const Platform::AnimatorStateInfo&, int)
{
    _elapsedTime += animator.UpdateDeltaTime();
    if (_elapsedTime < _idleTime)
    {
        return;
    }
    // The overshoot is dropped: with an idle time of 2, an update that reaches 2.3 starts the next
    // period at 0.
    _elapsedTime = 0.0f;
    Platform::Random& random = Platform::Random::Of(Platform::Engine::Require());
    if (random.Value() <= _idleChangeRatio)
    {
        // A count of 4 gives 1, 2 or 3.
        animator.SetInteger(IdleIndex(), _idleCount > 1 ? random.Range(1, _idleCount) : 1);
    }
}

void LobbyIdleStateMachineBehaviour::OnStateExit(Platform::Animator& animator,
                                                 const Platform::AnimatorStateInfo&, int)
{
    animator.SetInteger(IdleIndex(), 0);
    // With an idle time of 5 the timer restarts at -5, so the next stay runs 10 seconds before its
    // first draw.
    _elapsedTime = -_idleTime;
}

} // namespace Vantrel::Engine
