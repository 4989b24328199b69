#pragma once

#include "skills/status/PlainStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A knock-back: the runner loses its wire and input and is pushed in the x-y plane away from the hit, at
// the skill level's "target_knockback_speed". A hit at the body's centre pushes nowhere.
class KnockBackEffect final : public PlainStatusEffect
{
public:
    KnockBackEffect();

    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data) override;
    void Activate() override;

private:
    float _knockbackSpeed = 0.0f;
};

} // namespace Vantrel::Engine::StatusEffect
