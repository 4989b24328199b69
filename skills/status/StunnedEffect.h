#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A stun: the runner stops, loses its wire and takes no input while its row blocks input.
class StunnedEffect final : public PlainStatusEffect
{
public:
    StunnedEffect() : PlainStatusEffect(MakeSteps()) {}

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
