#pragma once

#include "items/kinds/ItemEffect.h"
#include "match/core/items/boost/IJumpPad.h"
#include "platform/anim/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/render/ParticleSystem.h"

#include <utility>
#include <vector>

namespace Vantrel::Platform
{
struct RaycastHit;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class IAgent;

// The jump pad item: set down in front of its user, it drops straight onto the ground below it (raised out of
// ground it spawned in), installs there, and from then on launches every runner who touches it: the level's
// buffs (the jump-station status, whose owner is the pad itself, so that every peer shows the launch here)
// and a small boost of "additional_owner_boost_velocity" for its owner, "additional_other_boost_velocity" for
// everybody else, turned with the runner's facing. Its lifetime counts from its landing; shortly before it
// ends it plays its disappearing animation. Should the ground below go, it falls again. Only the state
// authority moves it while it falls and launches runners; every other peer places it at its networked place.
class JumpPad final : public Platform::Cloneable<JumpPad, ItemEffect>, public Item::IJumpPad
{
public:
    static constexpr const char* DISAPPEAR_CLIP_NAME = "disappear";
    static constexpr float STUCK_PREVENTION_MODIFIER = 3.0f;

    Platform::Net::Networked<Platform::Net::TickTimer> _fallingTimer{this, "FallingTimer"};
    Platform::Net::Networked<bool> IsInstalled{this, "IsInstalled"};

    JumpPad() = default;
    JumpPad(const JumpPad& other);

    // Not while it falls: no contacts, no expiry.
    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void Render() override;
    void OnTriggerStay(Platform::Collider& other) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    // Moving level objects that carry it shift where it lands (the state authority's frame puts it there).
    void MoveNetworkPosition(const Platform::Vector3& movedPosition) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The launch visuals, on every peer, when a runner's jump-station status that this pad gave begins.
    void ShowHitEffect() override;

    float FallingTime() const { return _fallingTime; }
    const Platform::Vector3& TargetPosition() const { return _targetPosition; }
    const Platform::Vector3& BoostVelocity() const { return _boostVelocity; }
    float DisappearClipLength() const { return _disappearClipLength; }
    bool DisappearClipPlayed() const { return _disappearClipPlayed; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void InitializeAtSpawn();
    void CacheBuffs();
    void PreventStuck();
    void CalculateFallingTime();
    static bool RaycastToBottomGround(const Platform::Vector3& startPosition, Platform::RaycastHit& hit);
    void RecountLifeTimerOnInstalled();
    void PlayDisappearAnimation();
    bool TryApplyEffects(Platform::GameObject& obj, IAgent* target);
    void BoostTarget(IAgent& controller);
    void ShowBody(bool shown);

    // The share of the fall covered over the share of its time.
    Platform::AnimationCurve _fallingCurve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(JumpPad, _model);
    // The object of its physics body (optional).
    Platform::Ref<Platform::Transform> _rigidbody;
    VANTREL_FIELD(JumpPad, _rigidbody);
    float _downforcePerSec = 10.0f;
    VANTREL_FIELD(JumpPad, _downforcePerSec);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(JumpPad, _animator);
    // Shown with its particles at each launch (optional).
    Platform::Ref<Platform::Transform> _hitEffect;
    VANTREL_FIELD(JumpPad, _hitEffect);

    float _fallingTime = 0.0f;
    const Data::EffectData* _hitEffectData = nullptr;
    Platform::Vector3 _startPosition;
    Platform::Vector3 _targetPosition;
    std::vector<std::pair<std::int32_t, float>> _buffAndDurationList;
    Platform::Vector3 _boostVelocity;
    float _disappearClipLength = 0.0f;
    bool _disappearClipPlayed = false;
    Platform::Ref<Platform::ParticleSystem> _hitEffectParticle;
};

} // namespace Vantrel::Engine
