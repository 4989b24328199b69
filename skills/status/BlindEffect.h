#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A blind: the screen effect is the buff's visual; the kind only lasts until its end tick.
class BlindEffect final : public PlainStatusEffect
{
public:
    BlindEffect() : PlainStatusEffect(PlainStatusEffectSteps{}) {}
};

} // namespace Vantrel::Engine::StatusEffect
