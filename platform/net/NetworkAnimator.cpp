/*
 * Mirrors an animator through networked words. On the state authority, Capture copies layer states
 * and parameters into them after each tick; on other peers, Apply writes them to the local
 * animator before rendering. Triggers travel as counters that SetTrigger raises and Apply compares
 * with the counts it last saw. Both directions walk the controller's parameter list and number
 * triggers and other parameters separately, so peers need controllers with the same parameter
 * order.
 */
#include "platform/net/NetworkAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"

#include <bit>

namespace Vantrel::Platform::Net
{

// Only the base is copied; the networked arrays are built anew with this object as owner, and the
// seen counts start at zero.
NetworkAnimator::NetworkAnimator(const NetworkAnimator& other)
    : Cloneable<NetworkAnimator, NetworkBehaviour>(other)
{
}

Platform::Animator* NetworkAnimator::GetAnimator() const
{
    return GetComponent<Platform::Animator>();
}

void NetworkAnimator::Spawned()
{
    // Triggers of before this peer saw the object are not played again.
    for (std::size_t i = 0; i < kMaxTriggers; ++i)
    {
        _seenTriggers[i] = _triggers.Get(i);
    }
    // Zero stands for nothing applied yet, so the first Apply considers any nonzero state,
    // including one reached long before this peer saw the object.
    _appliedStates.fill(0);
    if (HasStateAuthority())
    {
        // Fills the networked state at once instead of leaving it unset until the first tick has
        // ended.
        Capture();
    }
}

void NetworkAnimator::WarnOnce(const char* what)
{
    // One flag serves both limits, so whichever is exceeded first is the only one logged for this
    // component.
    if (!_warned)
    {
        _warned = true;
        Debug::LogError(std::string("NetworkAnimator on ") + gameObject().Name() + ": " + what);
    }
}

int NetworkAnimator::TriggerSlot(int nameHash) const
{
    const Platform::Animator* animator = GetAnimator();
    if (animator == nullptr || !animator->Controller())
    {
        return -1;
    }
    // Counts triggers only: with parameters Speed (float), Jump (trigger), Grounded (bool), Fire
    // (trigger), Fire gets slot 1. Apply must count the same way.
    int slot = 0;
    for (const AnimatorControllerParameter& parameter : animator->Controller()->Parameters())
    {
        if (parameter.type != AnimatorControllerParameterType::Trigger)
        {
            continue;
        }
        if (parameter.nameHash == nameHash)
        {
            return slot < static_cast<int>(kMaxTriggers) ? slot : -1;
        }
        ++slot;
    }
    return -1;
}

void NetworkAnimator::SetTrigger(std::string_view name)
{
    SetTrigger(Platform::Animator::StringToHash(name));
}

void NetworkAnimator::SetTrigger(int nameHash)
{
    if (!HasStateAuthority())
    {
        Debug::LogError("NetworkAnimator.SetTrigger: only the state authority sets networked triggers");
        return;
    }
    NetworkRunner* runner = Runner();
    // A tick that is run again would otherwise raise the counter a second time for the same call.
    if (runner != nullptr && !runner->IsForward())
    {
        return;
    }
    Platform::Animator* animator = GetAnimator();
    const int slot = TriggerSlot(nameHash);
    if (animator == nullptr || slot < 0)
    {
        Debug::LogWarning("NetworkAnimator.SetTrigger: no such networked trigger on " + gameObject().Name());
        return;
    }
    animator->SetTrigger(nameHash);
    // A counter, unlike a flag, needs no reset and still shows a change when the trigger is set
    // again before a peer has looked.
    _triggers.Set(static_cast<std::size_t>(slot), _triggers.Get(static_cast<std::size_t>(slot)) + 1);
}

void NetworkAnimator::NetworkAfterTick()
{
    if (HasStateAuthority())
    {
        Capture();
    }
}

void NetworkAnimator::Capture()
{
    Platform::Animator* animator = GetAnimator();
    if (animator == nullptr || !animator->Controller())
    {
        return;
    }
    const int layers = animator->LayerCount();
    if (layers > static_cast<int>(kMaxLayers))
    {
        WarnOnce("the controller has more layers than travel");
    }
    for (int layer = 0; layer < layers && layer < static_cast<int>(kMaxLayers); ++layer)
    {
        _states.Set(static_cast<std::size_t>(layer),
                    animator->GetCurrentAnimatorStateInfo(layer).shortNameHash);
    }
    std::size_t index = 0;
    for (const AnimatorControllerParameter& parameter : animator->Controller()->Parameters())
    {
        if (parameter.type == AnimatorControllerParameterType::Trigger)
        {
            continue;
        }
        // Tested only when a further non-trigger parameter turns up, so a controller with exactly
        // kMaxParameters of them does not warn.
        if (index == kMaxParameters)
        {
            WarnOnce("the controller has more parameters than travel");
            break;
        }
        std::uint32_t word = 0;
        switch (parameter.type)
        {
        case AnimatorControllerParameterType::Float:
            // The bit pattern is kept, not the numeric value, so the float arrives exactly; Apply
            // casts it back.
            word = std::bit_cast<std::uint32_t>(animator->GetFloat(parameter.nameHash));
            break;
        case AnimatorControllerParameterType::Int:
            word = static_cast<std::uint32_t>(animator->GetInteger(parameter.nameHash));
            break;
        // Only bools get here, as triggers were skipped above.
        default:
            word = animator->GetBool(parameter.nameHash) ? 1u : 0u;
            break;
        }
        _parameters.Set(index++, word);
    }
}

void NetworkAnimator::NetworkBeforeRender()
{
    if (!HasStateAuthority())
    {
        Apply();
    }
}

void NetworkAnimator::Apply()
{
    Platform::Animator* animator = GetAnimator();
    if (animator == nullptr || !animator->Controller())
    {
        return;
    }
    const auto& parameters = animator->Controller()->Parameters();
    std::size_t index = 0;
    int triggerSlot = 0;
    bool triggered = false;
    for (const AnimatorControllerParameter& parameter : parameters)
    {
        if (parameter.type == AnimatorControllerParameterType::Trigger)
        {
            if (triggerSlot < static_cast<int>(kMaxTriggers))
            {
                const auto slot = static_cast<std::size_t>(triggerSlot);
                const std::int32_t count = _triggers.Get(slot);
                // With a count of 5 and 3 seen, TriggersPlayed grows by 2 but the animator's
                // trigger is set once.
                if (count != _seenTriggers[slot])
                {
                    // However many arrived since the last pass, the animator holds one trigger at a time.
                    _triggersPlayed += static_cast<std::uint32_t>(count - _seenTriggers[slot]);
                    _seenTriggers[slot] = count;
                    animator->SetTrigger(parameter.nameHash);
                    triggered = true;
                }
            }
            // Advances past the limit too, so a trigger beyond kMaxTriggers never takes another
            // one's slot.
            ++triggerSlot;
            continue;
        }
        if (index == kMaxParameters)
        {
            // Continues rather than stops, because triggers may still follow in the list.
            continue;
        }
        const std::uint32_t word = _parameters.Get(index++);
        switch (parameter.type)
        {
        case AnimatorControllerParameterType::Float:
            animator->SetFloat(parameter.nameHash, std::bit_cast<float>(word));
            break;
        case AnimatorControllerParameterType::Int:
            animator->SetInteger(parameter.nameHash, static_cast<int>(word));
            break;
        default:
            animator->SetBool(parameter.nameHash, word != 0);
            break;
        }
    }
    const int layers = std::min(animator->LayerCount(), static_cast<int>(kMaxLayers));
    for (int layer = 0; layer < layers; ++layer)
    {
        const auto slot = static_cast<std::size_t>(layer);
        const std::int32_t state = _states.Get(slot);
        if (state == _appliedStates[slot])
        {
            continue;
        }
        // Recorded even when the switch below is skipped; otherwise the next pass, without a
        // trigger, would force the state and cut into the transition the trigger started.
        _appliedStates[slot] = state;
        // A layer already in the state is left alone, since playing it again would restart it.
        if (!triggered && state != 0 && animator->HasState(layer, state) &&
            animator->GetCurrentAnimatorStateInfo(layer).shortNameHash != state)
        {
            animator->Play(state, layer);
        }
    }
}

} // namespace Vantrel::Platform::Net
