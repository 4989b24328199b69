/*
 * Throws its target straight up. Init reads the launch speed from the skill level, and Activate
 * runs the shared start steps before the throw.
 */
#include "skills/status/AirborneEffect.h"

#include "match/core/hero/IRunnerMotion.h"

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

} // namespace

AirborneEffect::AirborneEffect() : PlainStatusEffect(KindSteps()) {}

void AirborneEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    PlainStatusEffect::Init(runner, data);
    // LevelFloat reads the application that Init stores, so the base call has to come first. A
    // missing key gives 0, a throw with no upward speed.
    _targetAirborneSpeed = LevelFloat("target_airborne_speed");
}

void AirborneEffect::Activate()
{
    PlainStatusEffect::Activate();
    if (TargetAgent() == nullptr)
    {
        return;
    }
    if (IRunnerMotion* motion = Motion())
    {
        motion->Throw(Platform::Vector3(0.0f, _targetAirborneSpeed, 0.0f));
    }
}

} // namespace Vantrel::Engine::StatusEffect
