#pragma once

#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A parry window the runner gives itself. When it catches a hit the window closes, the hero's additional
// buff goes on the runner and a small boost throws it the way the player holds (or the way it faces).
class ParryEffect final : public BaseStatusEffect
{
public:
    void Activate() override;
    void Deactivate() override;
    bool Expired() const override { return TimerOver(); }
    void OnBlockStatusOrDamage() override;
    void FixedUpdateNetwork() override;

private:
    void Reward();

    bool _isDeactivating = false;
};

} // namespace Vantrel::Engine::StatusEffect
