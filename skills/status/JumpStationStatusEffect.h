#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// The mark of a jump pad: the runner loses its wire while it is thrown.
class JumpStationStatusEffect final : public PlainStatusEffect
{
public:
    JumpStationStatusEffect() : PlainStatusEffect(MakeSteps()) {}

private:
    static PlainStatusEffectSteps MakeSteps()
    {
        PlainStatusEffectSteps steps;
        steps.CancelsWire = true;
        steps.LatchedExpiry = false;
        return steps;
    }
};

} // namespace Vantrel::Engine::StatusEffect
