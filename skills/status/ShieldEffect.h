#pragma once

#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A shield: a hit it blocks despawns its shield object at once, and it keeps blocking for 0.25 s before it
// ends. At its natural end it goes in the same tick.
class ShieldEffect final : public BaseStatusEffect
{
public:
    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data) override;
    void Activate() override;
    void Deactivate() override;
    bool Expired() const override { return LatchedExpiry(); }
    bool ShouldMove() const override { return true; }
    void OnBlockStatusOrDamage() override { Deactivate(); }
    void FixedUpdateNetwork() override;

private:
    float _activationDelay = 0.25f;
    bool _isHit = false;
};

} // namespace Vantrel::Engine::StatusEffect
