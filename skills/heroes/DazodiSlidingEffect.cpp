/*
 * Gives the owner its buffs when the slide starts and gives touched agents buffs and damage
 * through the base class's contact path. OnTriggerStay is rerouted so that OnHit runs on every
 * peer, which lets each one play the hit sound, while the effects are applied only past the
 * authority check. _buffData is shared by both steps and holds whichever list was built last.
 */
#include "skills/heroes/DazodiSlidingEffect.h"

#include "data/tables/EffectData.h"
#include "framework/sound/SoundManager.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

void DazodiSlidingEffect::Spawned()
{
    // The base call comes first because it resolves the rows and owner data for this life, and the
    // steps below depend on them.
    VTNetworkEffect::Spawned();
    if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(EffectRow()->StartSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    if (!HasStateAuthority() || SkillRow() == nullptr || Runner() == nullptr)
    {
        return;
    }
    IAgent* owner = EffectOwner::Agent(*this);
    if (owner == nullptr)
    {
        return;
    }
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Owner, NetworkData.Get(),
                                   owner->NetworkId(), *Runner());
    if (!_buffData.empty())
    {
        owner->ApplyEffects(_buffData);
    }
}

void DazodiSlidingEffect::OnTriggerStay(Platform::Collider& other)
{
    OnOverlapStayLocal(other);
}

bool DazodiSlidingEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    // The flag is set even when no sound could be played, and Despawned resets it, so a reused
    // slide can be heard again.
    if (!_isHitAgent)
    {
        if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
        {
            Core::SoundManager::Instance().Play(EffectRow()->HitSoundId, transform().Position(), true,
                                                Core::SoundManager::SameClipPlayType::MultiPlay);
        }
        _isHitAgent = true;
    }
    // Returning false leaves no contact stamp on these peers, so OnHit may come again at once;
    // _isHitAgent keeps the repeat silent.
    if (!HasStateAuthority() || Runner() == nullptr)
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr)
    {
        return false;
    }
    _target = target;
    if (target == nullptr || target->NetObject() == nullptr)
    {
        return false;
    }
    // Replaces the owner's list from Spawned, so each hit applies the target buffs alone.
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   target->NetworkId(), *Runner());
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    // True makes CheckCollisionTarget stamp the collider, which starts the window before the next
    // hit.
    return true;
}

} // namespace Vantrel::Engine
