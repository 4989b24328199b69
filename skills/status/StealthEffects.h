#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A stealth: the runner cannot be targeted and always moves.
class StealthEffects final : public PlainStatusEffect
{
public:
    StealthEffects() : PlainStatusEffect(MakeSteps()) {}

private:
    static PlainStatusEffectSteps MakeSteps()
    {
        PlainStatusEffectSteps steps;
        steps.AlwaysMoves = true;
        steps.CanBeTargeted = false;
        return steps;
    }
};

} // namespace Vantrel::Engine::StatusEffect
