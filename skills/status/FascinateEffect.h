#pragma once

#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A charm: the runner loses control and walks toward its owner, faster the farther it is.
class FascinateEffect final : public BaseStatusEffect
{
public:
    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data) override;
    // The pull per unit of horizontal distance (0 until the charming skill sets it).
    void SetFascinatedSpeed(float speed) { _fascinatedSpeed = speed; }
    void Activate() override;
    void Deactivate() override;
    bool Expired() const override { return TimerOver(); }
    void FixedUpdateNetwork() override;

private:
    IAgent* _ownerAgent = nullptr;
    float _fascinatedSpeed = 0.0f;
};

} // namespace Vantrel::Engine::StatusEffect
