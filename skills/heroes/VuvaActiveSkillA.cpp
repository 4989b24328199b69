/*
 * Starts the effect's sound wherever it spawns, then, on the state authority alone, builds the
 * level's owner buffs and hands them to the agent that owns the effect.
 */
#include "skills/heroes/VuvaActiveSkillA.h"

#include "data/tables/EffectData.h"
#include "framework/sound/SoundManager.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"

namespace Vantrel::Engine
{

void VuvaActiveSkillA::Spawned()
{
    VTNetworkEffect::Spawned();
    if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(EffectRow()->StartSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
    // The sound stays ahead of this check, so peers without state authority play it too, while the
    // buffs go on from one place only.
    if (!HasStateAuthority() || SkillRow() == nullptr || Runner() == nullptr)
    {
        return;
    }
    IAgent* controller = EffectOwner::Agent(*this);
    if (controller == nullptr)
    {
        return;
    }
    // The id passed is that of the agent the buffs go to, which here is the caster itself.
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Owner, NetworkData.Get(),
                                   controller->NetworkId(), *Runner());
    controller->ApplyEffects(_buffData);
}

} // namespace Vantrel::Engine
