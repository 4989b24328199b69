/*
 * Drives two bodies toward each other by forced velocities. Init settles who is pulled and the
 * speeds, Activate takes over the motions, FixedUpdateNetwork re-aims them each tick, and
 * Deactivate releases them. Expired ends the pull when the bodies meet, and latches that result.
 */
#include "skills/status/PullingEffect.h"

#include "match/core/hero/IAgent.h"
#include "match/core/hero/INetworked.h"
#include "match/core/hero/IRunnerMotion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/physics/CharacterController.h"

namespace Vantrel::Engine::StatusEffect
{
namespace
{

constexpr float kMinLength = 1e-5f;

// A vector no longer than 1e-5 gives zero, so coinciding points produce no velocity instead of a
// division by almost nothing.
Platform::Vector3 Normalised(const Platform::Vector3& v)
{
    const float length = v.Magnitude();
    return length > kMinLength ? v / length : Platform::Vector3();
}

// Checks that the owner's network object is still valid on each call, because the owner may go
// away during the pull.
Platform::Transform* OwnerTransform(const INetworked* owner)
{
    Platform::Net::NetworkObject* object = owner != nullptr ? owner->NetObject() : nullptr;
    return object != nullptr && object->IsValid() ? &object->transform() : nullptr;
}

} // namespace

void PullingEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    BaseStatusEffect::Init(runner, data);
    _targetPullingSpeed = LevelFloat("target_pulling_speed");
    _ownerPullingSpeed = LevelFloat("owner_pulling_speed");
    _ownerAgent = dynamic_cast<IAgent*>(data.Owner);
    // A ground pull is one whose owner is its own target: nobody is drawn in, and the owner
    // travels to the hit point.
    _groundTarget =
        LevelBool("pulling_ground_target") && _ownerAgent != nullptr && _ownerAgent == TargetAgent();
    // PulledAgent depends on _groundTarget, so that flag has to be settled first.
    _targetController = PulledAgent() != nullptr
                            ? PulledAgent()->AgentGameObject().GetComponent<Platform::CharacterController>()
                            : nullptr;
    Platform::Net::NetworkObject* owner = data.Owner != nullptr ? data.Owner->NetObject() : nullptr;
    _ownerController = owner != nullptr && owner->IsValid()
                           ? owner->gameObject().GetComponent<Platform::CharacterController>()
                           : nullptr;
}

Platform::Vector3 PullingEffect::TargetPoint() const
{
    const IAgent* pulled = PulledAgent();
    // A pulled agent is followed as it moves; the hit point of a ground pull stays fixed.
    return pulled != nullptr ? pulled->AgentTransform().Position() : _data.HitPosition;
}

void PullingEffect::Activate()
{
    SetExpireTimer();
    if (IAgent* pulled = PulledAgent())
    {
        SetDamaged();
        CancelWire();
        if (IRunnerMotion* motion = pulled->Motion())
        {
            motion->BeginForcedMotion();
        }
    }
    // With an owner speed of 0 the owner keeps its own motion and control. Deactivate tests the
    // same condition, so it gives back just what was taken here.
    if (_ownerPullingSpeed > 0.0f && _ownerAgent != nullptr)
    {
        if (IRunnerMotion* motion = _ownerAgent->Motion())
        {
            motion->BeginForcedMotion();
        }
        _ownerAgent->SetControllable(false);
    }
}

bool PullingEffect::Expired() const
{
    // Latched, so bodies that drift apart after meeting do not start the pull again.
    if (_isExpired)
    {
        return true;
    }
    const Platform::Transform* owner = OwnerTransform(_data.Owner);
    // Closer than the owner's height counts as met: with a height of 2, a distance of 1.9 ends the
    // pull and 2 does not. A lost owner or controller ends it too.
    if (_ownerController == nullptr || owner == nullptr ||
        (owner->Position() - TargetPoint()).Magnitude() < _ownerController->Height())
    {
        _isExpired = true;
        return true;
    }
    _isExpired = _expirationTimer.IsRunning() && TimerOver();
    return _isExpired;
}

void PullingEffect::FixedUpdateNetwork()
{
    if (Expired())
    {
        // The effect only stops steering here; releasing the motions is left to Deactivate.
        return;
    }
    const Platform::Transform* owner = OwnerTransform(_data.Owner);
    if (owner == nullptr)
    {
        return;
    }
    const Platform::Vector3 ownerPoint = owner->Position();
    const Platform::Vector3 targetPoint = TargetPoint();
    const float targetHeight = _targetController != nullptr ? _targetController->Height() : 0.0f;
    // _toTarget is the direction in which the target is driven, toward the middle of the owner's
    // body: a height of 2 aims 1 above its position. _ownerController needs no null check, since
    // Expired returns true without one.
    _toTarget =
        Normalised(ownerPoint + Platform::Vector3::Up() * (_ownerController->Height() * 0.5f) - targetPoint);
    _toOwner = Normalised(targetPoint + Platform::Vector3::Up() * (targetHeight * 0.5f) - ownerPoint);
    if (IAgent* pulled = PulledAgent())
    {
        if (IRunnerMotion* motion = pulled->Motion())
        {
            motion->ForceVelocity(_toTarget * _targetPullingSpeed);
        }
    }
    if (_ownerPullingSpeed > 0.0f && _ownerAgent != nullptr)
    {
        if (IRunnerMotion* motion = _ownerAgent->Motion())
        {
            motion->ForceVelocity(_toOwner * _ownerPullingSpeed);
        }
    }
}

void PullingEffect::Deactivate()
{
    if (_ownerPullingSpeed > 0.0f && _ownerAgent != nullptr)
    {
        if (IRunnerMotion* motion = _ownerAgent->Motion())
        {
            motion->EndForcedMotion();
        }
        _ownerAgent->SetControllable(true);
    }
    if (IAgent* pulled = PulledAgent())
    {
        if (IRunnerMotion* motion = pulled->Motion())
        {
            motion->EndForcedMotion();
        }
        SetUndamaged();
    }
}

} // namespace Vantrel::Engine::StatusEffect
