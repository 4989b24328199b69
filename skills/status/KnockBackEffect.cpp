/*
 * Turns a hit point into a push away from it. Init reads the speed once, the base activation sets
 * the timer, wire and condition, and then Activate throws the runner; expiry is left to the base
 * class.
 */
#include "skills/status/KnockBackEffect.h"

#include "match/core/hero/IAgent.h"
#include "match/core/hero/IRunnerMotion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"

namespace Vantrel::Engine::StatusEffect
{
namespace
{

PlainStatusEffectSteps KindSteps()
{
    PlainStatusEffectSteps steps;
    steps.CancelsWire = true;
    steps.Damages = true;
    return steps;
}

constexpr float kMinLength = 1e-5f;

} // namespace

KnockBackEffect::KnockBackEffect() : PlainStatusEffect(KindSteps()) {}

void KnockBackEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    PlainStatusEffect::Init(runner, data);
    _knockbackSpeed = LevelFloat("target_knockback_speed");
}

void KnockBackEffect::Activate()
{
    PlainStatusEffect::Activate();
    IAgent* target = TargetAgent();
    if (target == nullptr)
    {
        return;
    }
    Platform::Vector3 centre = target->AgentTransform().Position();
    if (const auto* body = target->AgentGameObject().GetComponent<Platform::CharacterController>())
    {
        // The collider's centre is an offset from the transform, so the push starts from the
        // body's middle and not its origin.
        centre = centre + body->Center();
    }
    Platform::Vector3 away = centre - _data.HitPosition;
    away.z = 0.0f;
    const float length = away.Magnitude();
    // Dividing by a near-zero length would blow up, so such a hit gives a zero direction. An
    // offset of (3, 4) becomes (0.6, 0.8), and speed 10 throws at (6, 8).
    const Platform::Vector3 direction = length > kMinLength ? away / length : Platform::Vector3();
    if (IRunnerMotion* motion = Motion())
    {
        motion->Throw(direction * _knockbackSpeed);
    }
}

} // namespace Vantrel::Engine::StatusEffect
