#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A throw upwards: the runner loses its wire and input and flies up at the skill level's
// "target_airborne_speed".
class AirborneEffect final : public PlainStatusEffect
{
public:
    AirborneEffect();

    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data) override;
    void Activate() override;

private:
    float _targetAirborneSpeed = 0.0f;
};

} // namespace Vantrel::Engine::StatusEffect
