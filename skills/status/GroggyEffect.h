#pragma once

#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A knock-out: the runner stops and loses its wire, and its hit points climb by its maximum over the
// buff's duration. An application whose end tick is not after the current tick ends at once.
class GroggyEffect final : public BaseStatusEffect
{
public:
    void Activate() override;
    void Deactivate() override;
    bool Expired() const override { return LatchedExpiry(); }
    void FixedUpdateNetwork() override;

    float RecoverHpSpeed() const { return _recoverHpSpeed; }

private:
    float _recoverHpSpeed = 0.0f;
};

} // namespace Vantrel::Engine::StatusEffect
