#pragma once

#include "match/core/skills/effects/ObjectActionLocalData.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}
namespace Vantrel::Engine::Data
{
struct BuffData;
}

namespace Vantrel::Engine::StatusEffect
{

// One live status effect on an agent: a buff applied by a skill, an item or a level object.
class IStatusEffect
{
public:
    virtual ~IStatusEffect() = default;

    virtual void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& localData) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // The effect has run its course; the runner's tick removes it.
    virtual bool Expired() const = 0;
    // The runner may move while the effect lasts.
    virtual bool ShouldMove() const = 0;
    // This live effect keeps the given buff off its agent.
    virtual bool IsBlockStatusEffect(const Data::BuffData& buff) const = 0;
    // This live effect keeps damage off its agent.
    virtual bool IsBlockDamage() const = 0;
    // Told once per application that this effect blocked a buff or damage.
    virtual void OnBlockStatusOrDamage() = 0;
    virtual void FixedUpdateNetwork() = 0;
    virtual const ObjectActionLocalData& Data() const = 0;
};

} // namespace Vantrel::Engine::StatusEffect
