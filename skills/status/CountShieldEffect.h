#pragma once

#include "skills/status/BaseStatusEffect.h"

#include <functional>

namespace Vantrel::Engine::StatusEffect
{

// A shield that takes a number of hits: each counted block costs one, and blocks within 0.25 s of a counted
// block cost nothing. It ends when no hit is left or at its end tick.
class CountShieldEffect final : public BaseStatusEffect
{
public:
    static constexpr float kBlockWindow = 0.25f;

    // The hits it takes and what to call per counted block.
    void SetData(int remainedCount, std::function<void()> act);
    int RemainedCount() const { return _remainedCount; }

    void Activate() override;
    void Deactivate() override { _actBlocked = nullptr; }
    bool Expired() const override { return _remainedCount < 1 || TimerOver(); }
    bool ShouldMove() const override { return true; }
    void OnBlockStatusOrDamage() override;
    void FixedUpdateNetwork() override;

private:
    int _remainedCount = 0;
    std::function<void()> _actBlocked;
    Platform::Net::TickTimer _blockTimer;
};

} // namespace Vantrel::Engine::StatusEffect
