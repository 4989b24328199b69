/*
 * Applies the level's target buffs and damage to the agents it touches, under the state authority
 * only. OnHit does the work, and the set it fills keeps a second contact from hitting the same
 * agent again until Despawned empties it.
 */
#include "skills/heroes/VuvaActiveSkillB.h"

#include "data/tables/EffectData.h"
#include "framework/sound/SoundManager.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

void VuvaActiveSkillB::Spawned()
{
    VTNetworkEffect::Spawned();
    if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(EffectRow()->StartSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
}

void VuvaActiveSkillB::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // The set would otherwise refuse agents remembered from this life if the instance were spawned
    // again.
    _hitTargets.clear();
    VTNetworkEffect::Despawned(runner, hasState);
}

bool VuvaActiveSkillB::OnHit(Platform::GameObject& obj, IAgent* target)
{
    if (EffectState.Get() != VTEffectState::Spawned || _hitTargets.contains(target) || !HasStateAuthority() ||
        Runner() == nullptr)
    {
        return false;
    }
    // The agent that takes the buffs is looked up from the object that was hit, while the set is
    // keyed by target. With no agent above the object, nothing is recorded.
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr)
    {
        return true;
    }
    if (SkillRow() == nullptr || SkillLevelData() == nullptr)
    {
        return false;
    }
    // Recorded only after the row checks, so a contact turned away earlier leaves target open to a
    // later one.
    _hitTargets.insert(target);
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *Runner());
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    return true;
}

} // namespace Vantrel::Engine
