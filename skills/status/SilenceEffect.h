#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A silence: the runner stops and loses its wire; the skill button refuses while it lasts.
class SilenceEffect final : public PlainStatusEffect
{
public:
    SilenceEffect() : PlainStatusEffect(MakeSteps()) {}

private:
    static PlainStatusEffectSteps MakeSteps()
    {
        PlainStatusEffectSteps steps;
        steps.CancelsWire = true;
        steps.Damages = true;
        steps.Stops = true;
        return steps;
    }
};

} // namespace Vantrel::Engine::StatusEffect
