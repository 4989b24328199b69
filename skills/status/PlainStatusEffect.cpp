/*
 * Carries out the steps a kind was built with: Activate sets the timer and then applies the chosen
 * steps, and FixedUpdateNetwork deactivates on expiry.
 */
#include "skills/status/PlainStatusEffect.h"

#include "match/core/hero/IRunnerMotion.h"

namespace Vantrel::Engine::StatusEffect
{

void PlainStatusEffect::Activate()
{
    if (_steps.NeedsTarget && TargetAgent() == nullptr)
    {
        Deactivate();
        return;
    }
    SetExpireTimer();
    if (_steps.CancelsWire)
    {
        CancelWire();
    }
    if (_steps.Damages)
    {
        SetDamaged();
    }
    if (_steps.Stops)
    {
        Stop();
    }
    if (_steps.Stumbles)
    {
        if (IRunnerMotion* motion = Motion())
        {
            motion->Stumble();
        }
    }
}

void PlainStatusEffect::Deactivate()
{
    // Either flag is enough, so a kind that never damages can still clear a Damaged condition at
    // its end.
    if (_steps.Damages || _steps.Undamages)
    {
        SetUndamaged();
    }
}

void PlainStatusEffect::FixedUpdateNetwork()
{
    if (Expired())
    {
        Deactivate();
    }
}

} // namespace Vantrel::Engine::StatusEffect
