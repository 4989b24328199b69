/*
 * Builds the owner's buff entries from the effect's level data, applies them to the owner's runner
 * and hands the same entries back to the caller.
 */
#include "items/kinds/OwnerBuffs.h"

#include "match/core/hero/IAgent.h"
#include "skills/effect/VTNetworkEffect.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"

namespace Vantrel::Engine
{

std::vector<BuffApplication> OwnerBuffs::Apply(const VTNetworkEffect& effect)
{
    IAgent* owner = EffectOwner::Agent(effect);
    Platform::Net::NetworkRunner* runner = effect.Runner();
    // The owner is looked up per call and may be absent; an empty list then tells the caller that
    // nothing was applied.
    if (!effect.HasStateAuthority() || effect.SkillRow() == nullptr || owner == nullptr || runner == nullptr)
    {
        return {};
    }
    std::vector<BuffApplication> entries = SkillBuffList::For(
        effect.SkillLevelData(), SkillBuffList::Owner, effect.NetworkData.Get(), owner->NetworkId(), *runner);
    owner->ApplyEffects(entries, Platform::Net::PlayerRef::FromRaw(0), 0.0f);
    return entries;
}

} // namespace Vantrel::Engine
