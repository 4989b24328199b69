/*
 * Ties an ability to its owner, animator and model, and plays its sounds and feedbacks.
 * PreInitialization finds the owner and binds the animator; Initialization binds again and then
 * picks the model. The play and stop helpers skip whatever is unset, so an ability may leave out
 * any sound or feedback.
 */
#include "levelobjects/model/VTAbility.h"

#include "levelobjects/model/VTObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/SfxManager.h"

namespace Vantrel::Engine
{

// Takes over only the configured settings. The owner, animator, model and running sound are not
// copied, so a copy has to go through both initialization steps itself.
VTAbility::VTAbility(const VTAbility& other)
    : Behaviour(other), AbilityStartSfx(other.AbilityStartSfx),
      AbilityInProgressSfx(other.AbilityInProgressSfx), AbilityStopSfx(other.AbilityStopSfx),
      AbilityStartFeedbacks(other.AbilityStartFeedbacks), AbilityStopFeedbacks(other.AbilityStopFeedbacks),
      AbilityPermitted(other.AbilityPermitted), BlockingMovementStates(other.BlockingMovementStates),
      BlockingConditionStates(other.BlockingConditionStates)
{
}

void VTAbility::PreInitialization()
{
    // An owner that is already set is kept; otherwise it must sit on the same game object.
    if (_owner == nullptr)
    {
        _owner = GetComponent<VTObject>();
    }
    BindAnimator();
}

void VTAbility::Initialization()
{
    // The second lookup catches an animator added or swapped below the owner since
    // PreInitialization.
    BindAnimator();
    // The model object is the one the animator drives; without an animator, the owner's own object.
    if (Platform::Animator* animator = _animator.Get())
    {
        _model = &animator->gameObject();
    }
    else if (_owner != nullptr)
    {
        _model = &_owner->gameObject();
    }
    _abilityInitialized = true;
}

void VTAbility::BindAnimator()
{
    _animator = _owner != nullptr ? _owner->GetComponentInChildren<Platform::Animator>(true) : nullptr;
    if (_animator.Get() != nullptr)
    {
        InitializeAnimatorParameters();
    }
}

void VTAbility::RegisterAnimatorParameter(std::string_view parameterName,
                                          Platform::AnimatorControllerParameterType type, int& parameter)
{
    // The hash is written even when the animator lacks the parameter. Only one that exists with
    // the given type enters the owner's set, so membership there, not a nonzero hash, shows that
    // it can be driven.
    parameter = Platform::Animator::StringToHash(parameterName);
    Platform::Animator* animator = _animator.Get();
    if (animator != nullptr && _owner != nullptr && animator->HasParameter(parameter, type))
    {
        _owner->AnimatorParameters().insert(parameter);
    }
}

void VTAbility::PlayAbilityStartSfx()
{
    if (AbilityStartSfx != nullptr)
    {
        Platform::SfxManager::Instance().PlaySound(AbilityStartSfx, transform().Position());
    }
}

void VTAbility::PlayAbilityUsedSfx()
{
    // While the kept source is alive no second one starts, so this may be called repeatedly during
    // use.
    if (AbilityInProgressSfx != nullptr && _abilityInProgressSfx.Get() == nullptr)
    {
        _abilityInProgressSfx =
            Platform::SfxManager::Instance().PlaySound(AbilityInProgressSfx, transform().Position(), true);
    }
}

void VTAbility::StopAbilityUsedSfx()
{
    if (Platform::AudioSource* source = _abilityInProgressSfx.Get())
    {
        // Current() may give null when no manager exists; the handle is cleared even then, so the
        // sound can start again later.
        if (Platform::SfxManager* sounds = Platform::SfxManager::Current())
        {
            sounds->FreeSound(source);
        }
        _abilityInProgressSfx = nullptr;
    }
}

void VTAbility::PlayAbilityStopSfx()
{
    if (AbilityStopSfx != nullptr)
    {
        Platform::SfxManager::Instance().PlaySound(AbilityStopSfx, transform().Position());
    }
}

void VTAbility::PlayAbilityStartFeedbacks()
{
    if (Platform::FeedbackPlayer* feedbacks = AbilityStartFeedbacks.Get())
    {
        feedbacks->Play(transform().Position(), 1.0f);
    }
}

void VTAbility::StopStartFeedbacks()
{
    if (Platform::FeedbackPlayer* feedbacks = AbilityStartFeedbacks.Get())
    {
        feedbacks->Stop();
    }
}

void VTAbility::PlayAbilityStopFeedbacks()
{
    if (Platform::FeedbackPlayer* feedbacks = AbilityStopFeedbacks.Get())
    {
        feedbacks->Play();
    }
}

void VTAbility::OnDeath()
{
    // Death ends what is running but plays neither the stop sound nor the stop feedback.
    StopAbilityUsedSfx();
    StopStartFeedbacks();
}

} // namespace Vantrel::Engine
