#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A wind boost: the runner loses its wire; the speed comes from the buff's stats.
class WindBoostEffect final : public PlainStatusEffect
{
public:
    WindBoostEffect() : PlainStatusEffect(MakeSteps()) {}

private:
    static PlainStatusEffectSteps MakeSteps()
    {
        PlainStatusEffectSteps steps;
        steps.CancelsWire = true;
        return steps;
    }
};

} // namespace Vantrel::Engine::StatusEffect
