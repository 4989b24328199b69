/*
 * Decides when a glide is over: by its timer, by upward speed or by wall sliding, whichever is
 * seen first.
 */
#include "skills/status/GlideEffect.h"

#include "hero/movement/HeroMovementController.h"
#include "match/core/hero/IAgent.h"

namespace Vantrel::Engine::StatusEffect
{

bool GlideEffect::Expired() const
{
    if (TimerOver())
    {
        return true;
    }
    // Falling keeps the glide: a y velocity of -3 or 0.1 passes, 0.2 ends it.
    if (const HeroMovementController* movement = Movement();
        movement != nullptr && movement->Velocity.Get().y > kRiseLimit)
    {
        return true;
    }
    const IAgent* target = TargetAgent();
    return target != nullptr && target->MovementState() == ObjectStates::MovementStates::WallSliding;
}

} // namespace Vantrel::Engine::StatusEffect
