/*
 * Reduces a buff application to the ids that peers share, and forwards showing and hiding it to
 * the registered status effect registry, keeping no shown object itself.
 */
#include "match/core/skills/effects/NetworkActionData.h"

#include "match/core/skills/effects/ObjectActionData.h"
#include "match/core/skills/status/IStatusEffectRegistry.h"

namespace Vantrel::Engine
{

// Level, ticks, hit position and direction are dropped, so applications differing only in those
// compare equal here.
NetworkActionData::NetworkActionData(const ObjectActionData& data)
    : OwnerId(data.OwnerId), TargetId(data.TargetId), SkillId(data.SkillId), BuffId(data.BuffId)
{
}

Platform::GameObject* NetworkActionData::ActiveEffect(Platform::Net::NetworkRunner& runner) const
{
    StatusEffect::IStatusEffectRegistry* registry = StatusEffect::IStatusEffectRegistry::Instance();
    return registry != nullptr ? registry->ShowBuff(*this, runner) : nullptr;
}

void NetworkActionData::DeActiveObject(Platform::GameObject* shown,
                                       Platform::Net::NetworkRunner& runner) const
{
    // Without a registry nothing is undone.
    if (StatusEffect::IStatusEffectRegistry* registry = StatusEffect::IStatusEffectRegistry::Instance())
    {
        registry->HideBuff(*this, shown, runner);
    }
}

} // namespace Vantrel::Engine
