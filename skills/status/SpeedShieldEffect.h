#pragma once

#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A speed shield: it lasts 0.25 s past its end or past a block; its object goes at the start of those
// 0.25 s and, when the shield blocked a bad status, boosts the runner as it goes.
class SpeedShieldEffect final : public BaseStatusEffect
{
public:
    static constexpr float kGrace = 0.25f;

    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data) override;
    void Activate() override;
    void Deactivate() override;
    bool Expired() const override { return TimerOver(); }
    void OnBlockStatusOrDamage() override;
    void FixedUpdateNetwork() override;

private:
    bool _isDeactivating = false;
    bool _isBlocked = false;
};

} // namespace Vantrel::Engine::StatusEffect
