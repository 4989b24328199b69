#pragma once

#include "match/core/levelobjects/model/ObjectStates.h"
#include "platform/anim/AnimatorControllerParameterType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{
class Animator;
class AudioClip;
class AudioSource;
class FeedbackPlayer;
class GameObject;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class VTObject;

// One ability of an object model (a skill, the wire, the movement state): a component on the model's object
// or below it that the model caches when it is created and drives from then on. Creation runs
// PreInitialization (the owning model and its animator are bound), the first activation Initialization
// (the animator again, the model object, and from then on AbilityInitialized). The model calls InitData at
// every spawn, and, while the ability is active, enabled and initialised, the early and normal processing
// once per simulation tick and the render processing once per rendered frame.
//
// The base also plays the ability's sounds through the toolkit's sound manager and its feedback players,
// and registers animator parameters with the model. It owns no networked state. Concrete abilities opt into
// copying with Platform::Cloneable<Derived, Ability>; a copy belongs to no model until its own caches it.
class Ability : public Platform::Behaviour
{
public:
    // Played once at the start, looped while in progress, played once at the stop (set on the template).
    std::shared_ptr<Platform::AudioClip> AbilityStartSfx;
    std::shared_ptr<Platform::AudioClip> AbilityInProgressSfx;
    std::shared_ptr<Platform::AudioClip> AbilityStopSfx;
    Platform::Ref<Platform::FeedbackPlayer> AbilityStartFeedbacks;
    Platform::Ref<Platform::FeedbackPlayer> AbilityStopFeedbacks;
    // The permission switch; subclasses decide what an ability not permitted does.
    bool AbilityPermitted = true;
    // States in which the ability should not run; template values for the subclasses to read.
    std::vector<ObjectStates::MovementStates> BlockingMovementStates;
    std::vector<ObjectStates::ObjectConditions> BlockingConditionStates;

    // The model that owns this ability; null before it is bound.
    VTObject* Owner() const { return _owner; }

    virtual bool AbilityAuthorized() const { return AbilityPermitted; }
    bool AbilityInitialized() const { return _abilityInitialized; }
    // A description for tools; empty here.
    virtual std::string HelpBoxText() const { return {}; }

    virtual void PreInitialization();
    virtual void Initialization();
    virtual void BindAnimator();
    virtual void InitializeAnimatorParameters() {}
    virtual void InternalHandleInput() { HandleInput(); }
    virtual void HandleInput() {}
    virtual void InitData(int dataId) { (void)dataId; }
    virtual void ResetInput() {}
    virtual void EarlyProcessAbility() { InternalHandleInput(); }
    // The per-tick work of a subclass.
    virtual void ProcessAbility() {}
    // The per-frame work of a subclass.
    virtual void RenderProcessAbility() {}
    virtual void UpdateAnimator() {}
    virtual void PermitAbility(bool abilityPermitted) { AbilityPermitted = abilityPermitted; }
    virtual void Flip() {}
    virtual void ResetAbility() {}

    // The start and stop clips once; the in-progress clip looped until StopAbilityUsedSfx (a second call
    // while it plays does nothing). All at the ability's position; a missing clip plays nothing.
    virtual void PlayAbilityStartSfx();
    virtual void PlayAbilityUsedSfx();
    virtual void StopAbilityUsedSfx();
    virtual void PlayAbilityStopSfx();
    // The start feedbacks at the ability's position with intensity 1; the stop feedbacks with their defaults.
    virtual void PlayAbilityStartFeedbacks();
    virtual void StopStartFeedbacks();
    virtual void PlayAbilityStopFeedbacks();

    // The animator's hash of the name, always; the hash also joins the model's animator parameters when an
    // animator is bound and has a parameter of that name and type.
    virtual void RegisterAnimatorParameter(std::string_view parameterName,
                                           Platform::AnimatorControllerParameterType type, int& parameter);

    virtual void OnRespawn() {}
    // Stops the in-progress sound and the start feedbacks.
    virtual void OnDeath();
    virtual void OnHit() {}

    Platform::Animator* BoundAnimator() const { return _animator.Get(); }
    Platform::GameObject* Model() const { return _model.Get(); }
    // The in-progress sound that plays, or null.
    Platform::AudioSource* InProgressSfx() const { return _abilityInProgressSfx.Get(); }

protected:
    Ability() = default;
    // The copy takes the template values; what it binds and plays is its own.
    Ability(const Ability& other);

    // Engine callbacks: creation and first activation.
    void Awake() override { PreInitialization(); }
    void Start() override { Initialization(); }
    void OnEnable() override { OnObjectEnabled(); }
    void OnDisable() override { OnObjectDisabled(); }
    virtual void OnObjectEnabled() {}
    virtual void OnObjectDisabled() {}

private:
    friend class VTObject;
    void AttachTo(VTObject* owner) { _owner = owner; }

    VTObject* _owner = nullptr;
    Platform::Ref<Platform::GameObject> _model;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Platform::AudioSource> _abilityInProgressSfx;
    bool _abilityInitialized = false;
};

} // namespace Vantrel::Engine
