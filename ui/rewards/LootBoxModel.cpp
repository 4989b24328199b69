/*
 * Couples one box model's animator to the sequence events. Start events heard on the bus pick the
 * animator state and switch the effects, while the animations' own events come in through
 * OnAnimationEvent and can send reports back out. Listening follows the enabled state, so a hidden
 * tier's model does not react to the steps of the shown one.
 */
#include "ui/rewards/LootBoxModel.h"

#include "platform/anim/AnimationEvent.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::UI::Rewards
{

using E = LootBoxSequenceEvent::E;

void LootBoxModel::SetActive(Platform::GameObject* object, bool active)
{
    if (object != nullptr)
    {
        object->SetActive(active);
    }
}

void LootBoxModel::Awake()
{
    DeactivateAcquireEffect();
    SetIdleEffectLayerState(false);
}

void LootBoxModel::OnEnable()
{
    if (!IsListening())
    {
        Platform::EventBus::Register<LootBoxSequenceEvent>(*this);
    }
}

void LootBoxModel::OnDisable()
{
    if (IsListening())
    {
        Platform::EventBus::Unregister<LootBoxSequenceEvent>(*this);
    }
}

void LootBoxModel::TriggerAnimationStart()
{
    LootBoxSequenceEvent::Trigger(LootBoxSequenceEvent::AnimState::Start);
}

void LootBoxModel::TriggerAnimationFinish()
{
    LootBoxSequenceEvent::Trigger(LootBoxSequenceEvent::AnimState::Finish);
}

void LootBoxModel::OnEvent(const LootBoxSequenceEvent& event)
{
    // Finish is the report that an animation ended; acting on it would play the same state again.
    if (event.State == LootBoxSequenceEvent::AnimState::Finish)
    {
        return;
    }
    // Runs for Start events without a state below as well, so leaving the idle step for another
    // one hides the idle effect.
    SetIdleEffectLayerState(event.Sequence == E::BoxIdle);
    const char* state = nullptr;
    switch (event.Sequence)
    {
    case E::BoxAppear:
        state = "BoxAppear";
        break;
    case E::BoxIdle:
        state = "BoxIdle";
        break;
    case E::BoxOpen:
        ActivateAcquireEffect();
        state = "BoxOpen";
        break;
    case E::BoxDisappear:
        DeactivateAcquireEffect();
        state = "BoxDisappear";
        break;
    // Steps that concern only the screen leave the animator as it is.
    default:
        break;
    }
    if (state != nullptr)
    {
        if (Platform::Animator* animator = _animator.Get())
        {
            animator->Play(state, 0, 0.0f);
        }
    }
}

bool LootBoxModel::OnAnimationEvent(const Platform::AnimationEvent& animationEvent)
{
    const std::string& name = animationEvent.functionName;
    if (name == "TriggerAnimationStart")
    {
        TriggerAnimationStart();
    }
    else if (name == "TriggerAnimationFinish")
    {
        TriggerAnimationFinish();
    }
    else if (name == "ActivateAcquireEffect")
    {
        ActivateAcquireEffect();
    }
    else if (name == "DeactivateAcquireEffect")
    {
        DeactivateAcquireEffect();
    }
    else if (name == "SetIdleEffectLayerState")
    {
        // The integer serves as a boolean: 0 hides the effect, 1 shows it.
        SetIdleEffectLayerState(animationEvent.intParameter != 0);
    }
    else
    {
        return false;
    }
    return true;
}

} // namespace Vantrel::UI::Rewards
