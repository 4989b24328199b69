#pragma once

#include "skills/status/BaseStatusEffect.h"
#include "skills/status/PlainStatusEffectSteps.h"

namespace Vantrel::Engine::StatusEffect
{

// A kind that acts on its target when activated (by its steps), lasts until the application's end tick and
// deactivates itself in the tick that sees it expired. Deactivating again is harmless.
class PlainStatusEffect : public BaseStatusEffect
{
public:
    explicit PlainStatusEffect(const PlainStatusEffectSteps& steps) : _steps(steps) {}

    void Activate() override;
    void Deactivate() override;
    bool Expired() const override { return _steps.LatchedExpiry ? LatchedExpiry() : TimerOver(); }
    bool ShouldMove() const override { return _steps.AlwaysMoves || BaseStatusEffect::ShouldMove(); }
    void FixedUpdateNetwork() override;
    bool CanBeTargeted() const override { return _steps.CanBeTargeted; }

protected:
    const PlainStatusEffectSteps& Steps() const { return _steps; }

private:
    PlainStatusEffectSteps _steps;
};

} // namespace Vantrel::Engine::StatusEffect
