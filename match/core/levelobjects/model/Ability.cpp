/*
 * Binds an ability to its owning model and animator and plays its sounds and feedbacks.
 * PreInitialization has to come first, because BindAnimator searches from the owner found there,
 * and Initialization then takes the model object from the animator. Whenever an animator is found,
 * InitializeAnimatorParameters runs, which is where a subclass can call RegisterAnimatorParameter.
 * Only the looping sound has its source kept, since it must be freed later.
 */
#include "match/core/levelobjects/model/Ability.h"

#include "match/core/levelobjects/model/VTObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/SfxManager.h"

namespace Vantrel::Engine
{

// The members not listed here start at their defaults, so a copy of an initialised ability reports
// AbilityInitialized as false until its own Initialization has run.
Ability::Ability(const Ability& other)
    : Behaviour(other), AbilityStartSfx(other.AbilityStartSfx),
      AbilityInProgressSfx(other.AbilityInProgressSfx), AbilityStopSfx(other.AbilityStopSfx),
      AbilityStartFeedbacks(other.AbilityStartFeedbacks), AbilityStopFeedbacks(other.AbilityStopFeedbacks),
      AbilityPermitted(other.AbilityPermitted), BlockingMovementStates(other.BlockingMovementStates),
      BlockingConditionStates(other.BlockingConditionStates)
{
}

void Ability::PreInitialization()
{
    // An owner already set through AttachTo is kept; the lookup is the fallback for an ability
    // that has none yet.
    if (_owner == nullptr)
    {
        _owner = GetComponent<VTObject>();
    }
    BindAnimator();
}

void Ability::Initialization()
{
    // This is the second binding after PreInitialization, so overrides of
    // InitializeAnimatorParameters must bear being run twice.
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

void Ability::BindAnimator()
{
    _animator = _owner != nullptr ? _owner->GetComponentInChildren<Platform::Animator>(true) : nullptr;
    if (_animator.Get() != nullptr)
    {
        InitializeAnimatorParameters();
    }
}

void Ability::RegisterAnimatorParameter(std::string_view parameterName,
                                        Platform::AnimatorControllerParameterType type, int& parameter)
{
    parameter = Platform::Animator::StringToHash(parameterName);
    Platform::Animator* animator = _animator.Get();
    if (animator != nullptr && _owner != nullptr && animator->HasParameter(parameter, type))
    {
        _owner->AnimatorParameters().insert(parameter);
    }
}

void Ability::PlayAbilityStartSfx()
{
    if (AbilityStartSfx != nullptr)
    {
        Platform::SfxManager::Instance().PlaySound(AbilityStartSfx, transform().Position());
    }
}

void Ability::PlayAbilityUsedSfx()
{
    // The kept source doubles as the playing flag. Starting a second loop would overwrite it and
    // leave the first loop with nothing to free it by.
    if (AbilityInProgressSfx != nullptr && _abilityInProgressSfx.Get() == nullptr)
    {
        _abilityInProgressSfx =
            Platform::SfxManager::Instance().PlaySound(AbilityInProgressSfx, transform().Position(), true);
    }
}

void Ability::StopAbilityUsedSfx()
{
    if (Platform::AudioSource* source = _abilityInProgressSfx.Get())
    {
        if (Platform::SfxManager* sounds = Platform::SfxManager::Current())
        {
            sounds->FreeSound(source);
        }
        // Cleared even when there is no sound manager, so that a later PlayAbilityUsedSfx can
        // start the loop again.
        _abilityInProgressSfx = nullptr;
    }
}

void Ability::PlayAbilityStopSfx()
{
    if (AbilityStopSfx != nullptr)
    {
        Platform::SfxManager::Instance().PlaySound(AbilityStopSfx, transform().Position());
    }
}

void Ability::PlayAbilityStartFeedbacks()
{
    if (Platform::FeedbackPlayer* feedbacks = AbilityStartFeedbacks.Get())
    {
        feedbacks->Play(transform().Position(), 1.0f);
    }
}

void Ability::StopStartFeedbacks()
{
    if (Platform::FeedbackPlayer* feedbacks = AbilityStartFeedbacks.Get())
    {
        feedbacks->Stop();
    }
}

void Ability::PlayAbilityStopFeedbacks()
{
    if (Platform::FeedbackPlayer* feedbacks = AbilityStopFeedbacks.Get())
    {
        feedbacks->Play();
    }
}

// Neither the stop clip nor the stop feedbacks play on death. An override that skips this base
// call leaves the loop running.
void Ability::OnDeath()
{
    StopAbilityUsedSfx();
    StopStartFeedbacks();
}

} // namespace Vantrel::Engine
