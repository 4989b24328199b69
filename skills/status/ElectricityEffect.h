#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// An electric shock: the runner stops, loses its wire and freezes (forced movement, animator off) until the
// end tick.
class ElectricityEffect final : public PlainStatusEffect
{
public:
    ElectricityEffect();

    void Activate() override;
    void Deactivate() override;
};

} // namespace Vantrel::Engine::StatusEffect
