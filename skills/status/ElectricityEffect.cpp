#include "skills/status/ElectricityEffect.h"

#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"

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
    if (HeroMovementController* movement = Movement())
    {
        movement->IsForcedMovement = true;
    }
    if (VTNetworkObjectController* target = Target())
    {
        target->ActiveAnimator = false;
    }
}

void ElectricityEffect::Deactivate()
{
    if (HeroMovementController* movement = Movement())
    {
        movement->IsForcedMovement = false;
    }
    if (VTNetworkObjectController* target = Target())
    {
        target->ActiveAnimator = true;
    }
    PlainStatusEffect::Deactivate();
}

} // namespace Vantrel::Engine::StatusEffect
