#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A stumble: the runner trips and loses its wire.
class StumbleEffect final : public PlainStatusEffect
{
public:
    StumbleEffect() : PlainStatusEffect(MakeSteps()) {}

private:
    static PlainStatusEffectSteps MakeSteps()
    {
        PlainStatusEffectSteps steps;
        steps.CancelsWire = true;
        steps.Damages = true;
        steps.Stumbles = true;
        return steps;
    }
};

} // namespace Vantrel::Engine::StatusEffect
