/*
 * Freezes its target by forcing its motion and switching its animator off. Activate does both
 * after the shared start steps, and Deactivate undoes both before the shared end steps.
 */
#include "skills/status/ElectricityEffect.h"

#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IRunnerMotion.h"

namespace Vantrel::Engine::StatusEffect
{
namespace
{

PlainStatusEffectSteps KindSteps()
{
    PlainStatusEffectSteps steps;
    steps.NeedsTarget = false;
    steps.CancelsWire = true;
    steps.Damages = true;
    steps.Stops = true;
    steps.LatchedExpiry = false;
    return steps;
}

} // namespace

ElectricityEffect::ElectricityEffect() : PlainStatusEffect(KindSteps()) {}

void ElectricityEffect::Activate()
{
    PlainStatusEffect::Activate();
    // Motion and controller are tested apart, because another kind of agent may have a motion but
    // no controller.
    if (IRunnerMotion* motion = Motion())
    {
        motion->BeginForcedMotion();
    }
    if (VTNetworkObjectController* target = Target())
    {
        target->ActiveAnimator = false;
    }
}

void ElectricityEffect::Deactivate()
{
    // Each change made in Activate needs its counterpart here, or the runner would stay frozen
    // after the shock.
    if (IRunnerMotion* motion = Motion())
    {
        motion->EndForcedMotion();
    }
    if (VTNetworkObjectController* target = Target())
    {
        target->ActiveAnimator = true;
    }
    PlainStatusEffect::Deactivate();
}

} // namespace Vantrel::Engine::StatusEffect
