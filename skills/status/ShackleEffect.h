#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A shackle: the runner loses its wire and is damaged; its slowing comes from the buff's stats.
class ShackleEffect final : public PlainStatusEffect
{
public:
    ShackleEffect() : PlainStatusEffect(MakeSteps()) {}

private:
    static PlainStatusEffectSteps MakeSteps()
    {
        PlainStatusEffectSteps steps;
        steps.CancelsWire = true;
        steps.Damages = true;
        return steps;
    }
};

} // namespace Vantrel::Engine::StatusEffect
