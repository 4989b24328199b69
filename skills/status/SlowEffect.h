#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A slow: the runner loses its wire; the slowing comes from the buff's stats.
class SlowEffect final : public PlainStatusEffect
{
public:
    SlowEffect() : PlainStatusEffect(MakeSteps()) {}

private:
    static PlainStatusEffectSteps MakeSteps()
    {
        PlainStatusEffectSteps steps;
        steps.CancelsWire = true;
        steps.Undamages = true;
        return steps;
    }
};

} // namespace Vantrel::Engine::StatusEffect
