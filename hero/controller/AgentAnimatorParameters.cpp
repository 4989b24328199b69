/*
 * Maps parameter names to hashes and writes triggers and bools to a runner's animator under
 * authority and tick checks. Register must run before Hash can find a name, and both setters
 * ignore a hash of 0. Attach supplies the networked animator from which the plain one is taken, so
 * the setters write nothing before it is called.
 */
#include "hero/controller/AgentAnimatorParameters.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerParameterType.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine
{

const std::array<std::string_view, AgentAnimatorParameters::Count>& AgentAnimatorParameters::Names()
{
    // Register stores views of these literals, which live as long as the program, so no copies are
    // needed.
    static constexpr std::array<std::string_view, Count> names{
        "Grounded", "Slide",       "Alive",    "Idle",       "Running",   "Jump", "DoubleJump",
        "WallDown", "Falling",     "Damage",   "HookedWire", "ShootWire", "Turn", "GroundRoll",
        "Ramp",     "TrailEffect", "JumpLoop", "Parry",      "Groggy"};
    return names;
}

Platform::Animator* AgentAnimatorParameters::Animator() const
{
    return _networkAnimator != nullptr ? _networkAnimator->GetAnimator() : nullptr;
}

void AgentAnimatorParameters::Register()
{
    // Starting from zero lets a repeated call refill the table in place; without it a second call
    // would write past the array's end.
    _hashCount = 0;
    for (std::string_view name : Names())
    {
        _hashes[_hashCount++] = {name, Platform::Animator::StringToHash(name)};
    }
}

int AgentAnimatorParameters::Hash(std::string_view name) const
{
    for (std::size_t i = 0; i < _hashCount; ++i)
    {
        if (_hashes[i].first == name)
        {
            return _hashes[i].second;
        }
    }
    return 0;
}

bool AgentAnimatorParameters::AnimatorHasTrigger(Platform::Animator& animator, int hash)
{
    if (animator.HasParameter(hash, Platform::AnimatorControllerParameterType::Trigger))
    {
        return true;
    }
    // A missing hash is remembered so that a trigger requested in many ticks is logged once. A
    // hash outside the table is reported with the name "?".
    if (std::find(_missingTriggers.begin(), _missingTriggers.end(), hash) == _missingTriggers.end())
    {
        _missingTriggers.push_back(hash);
        std::string_view name = "?";
        for (std::size_t i = 0; i < _hashCount; ++i)
        {
            if (_hashes[i].second == hash)
            {
                name = _hashes[i].first;
            }
        }
        Platform::Debug::LogWarning("The animator of " + _owner.gameObject().Name() + " has no trigger \"" +
                                    std::string(name) + "\"; it is not set");
    }
    return false;
}

void AgentAnimatorParameters::SetTrigger(int hash)
{
    Platform::Net::NetworkRunner* runner = _owner.Runner();
    if (hash == 0 || runner == nullptr)
    {
        return;
    }
    const bool stateAuthority = _owner.HasStateAuthority();
    // A peer with input authority alone needs a forward tick, because prediction can run the same
    // tick again and would then fire the trigger each time.
    if (!stateAuthority && !(_owner.HasInputAuthority() && runner->IsForward()))
    {
        return;
    }
    Platform::Animator* animator = Animator();
    if (animator == nullptr || !AnimatorHasTrigger(*animator, hash))
    {
        return;
    }
    if (!stateAuthority)
    {
        animator->SetTrigger(hash);
    }
    else if (_networkAnimator != nullptr)
    {
        _networkAnimator->SetTrigger(hash);
    }
}

void AgentAnimatorParameters::SetBool(int hash, bool value)
{
    Platform::Net::NetworkRunner* runner = _owner.Runner();
    // The forward test applies to the state authority as well, unlike the one in SetTrigger.
    if (hash == 0 || runner == nullptr || !runner->IsForward())
    {
        return;
    }
    if (Platform::Animator* animator = Animator())
    {
        animator->SetBool(hash, value);
    }
}

} // namespace Vantrel::Engine
