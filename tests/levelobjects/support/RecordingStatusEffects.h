/*
 * Stands in for the status effect registry in tests and logs each effect that gets initialised.
 * Create hands out an Effect that shares the registry's log, Init on that effect appends the data
 * it receives, and Count reads the log back by buff and target. Creating an effect records nothing
 * until its Init is called.
 */
#pragma once

#include "match/core/skills/effects/ObjectActionLocalData.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "match/core/skills/status/IStatusEffectRegistry.h"

#include <memory>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The status effects the runners are given, as their agents initialise them; the effects themselves last
// until removed and block nothing.
class RecordingStatusEffects final : public StatusEffect::IStatusEffectRegistry
{
public:
    // Shared with the effects, so one that outlives this registry still has a valid vector to
    // append to in Init.
    std::shared_ptr<std::vector<ObjectActionLocalData>> given =
        std::make_shared<std::vector<ObjectActionLocalData>>();

    std::unique_ptr<StatusEffect::IStatusEffect> Create(Data::BuffType) override
    {
        return std::make_unique<Effect>(given);
    }
    Platform::GameObject* ShowBuff(const NetworkActionData&, Platform::Net::NetworkRunner&) override
    {
        return nullptr;
    }
    void HideBuff(const NetworkActionData&, Platform::GameObject*, Platform::Net::NetworkRunner&) override {}

    // Targets are compared by pointer. The result is the number of Init calls, so a buff given
    // twice to one agent counts 2, and nothing here lowers it when an effect ends.
    int Count(int buffId, IAgent* target) const
    {
        int n = 0;
        for (const ObjectActionLocalData& data : *given)
        {
            n += data.BuffId == buffId && data.Target == target ? 1 : 0;
        }
        return n;
    }

private:
    class Effect final : public StatusEffect::IStatusEffect
    {
    public:
        explicit Effect(std::shared_ptr<std::vector<ObjectActionLocalData>> given) : _given(std::move(given))
        {
        }
        void Init(Platform::Net::NetworkRunner&, const ObjectActionLocalData& data) override
        {
            _data = data;
            _given->push_back(data);
        }
        void Activate() override {}
        void Deactivate() override {}
        bool Expired() const override { return false; }
        bool ShouldMove() const override { return true; }
        bool IsBlockStatusEffect(const Data::BuffData&) const override { return false; }
        bool IsBlockDamage() const override { return false; }
        void OnBlockStatusOrDamage() override {}
        void FixedUpdateNetwork() override {}
        const ObjectActionLocalData& Data() const override { return _data; }

    private:
        std::shared_ptr<std::vector<ObjectActionLocalData>> _given;
        ObjectActionLocalData _data;
    };
};

} // namespace Vantrel::Engine::Testing
