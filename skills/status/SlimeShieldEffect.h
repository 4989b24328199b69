#pragma once

#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A slime shield: a block despawns its object and it keeps blocking for 0.25 s; at its natural end it is
// removed at once.
class SlimeShieldEffect final : public BaseStatusEffect
{
public:
    static constexpr float kGrace = 0.25f;

    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data) override;
    void Activate() override;
    void Deactivate() override;
    bool Expired() const override { return TimerOver(); }
    void OnBlockStatusOrDamage() override { Deactivate(); }
};

} // namespace Vantrel::Engine::StatusEffect
