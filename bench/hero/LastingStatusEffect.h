#pragma once

#include "match/core/skills/effects/ObjectActionLocalData.h"
#include "match/core/skills/status/IStatusEffect.h"

namespace Vantrel::Bench
{

// A status effect that never ends and lets the runner move: the tick's work for it is its own tick.
class LastingStatusEffect final : public Engine::StatusEffect::IStatusEffect
{
public:
    void Init(Platform::Net::NetworkRunner&, const Engine::ObjectActionLocalData& localData) override
    {
        _data = localData;
    }
    void Activate() override {}
    void Deactivate() override {}
    bool Expired() const override { return false; }
    bool ShouldMove() const override { return true; }
    bool IsBlockStatusEffect(const Engine::Data::BuffData&) const override { return false; }
    bool IsBlockDamage() const override { return false; }
    void OnBlockStatusOrDamage() override {}
    void FixedUpdateNetwork() override { ++_ticks; }
    const Engine::ObjectActionLocalData& Data() const override { return _data; }

private:
    Engine::ObjectActionLocalData _data;
    long _ticks = 0;
};

} // namespace Vantrel::Bench
