/*
 * Applies an area effect through overlap contacts, once its activation timer has run out. Each
 * contact ends in OnHit, which keeps two records: _effectHitTargets for the visuals shown on this
 * peer, and _hitPlayerRefs for the players already given buffs and damage by the state authority.
 * Spawned starts the delay and Despawned clears it.
 */
#include "items/kinds/MassSilence.h"

#include "data/tables/EffectData.h"
#include "hero/movement/HeroMovementController.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

MassSilence::MassSilence(const MassSilence& other)
    : Cloneable(other), _activationDelay(other._activationDelay)
{
}

bool MassSilence::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // No runner, or a timer that was never started, counts as activated; only a timer still
    // running holds the effect back.
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void MassSilence::Spawned()
{
    VTNetworkEffect::Spawned();
    _effectHitTargets.clear();
    if (HasStateAuthority() && Runner() != nullptr)
    {
        ActivationDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _activationDelay);
    }
}

void MassSilence::OnTriggerStay(Platform::Collider& other)
{
    OnOverlapStayLocal(other);
}

bool MassSilence::OnHit(Platform::GameObject& obj, IAgent* target)
{
    if (EffectState.Get() != VTEffectState::Spawned || target == nullptr ||
        _hitPlayerRefs.contains(target->PlayerRef()))
    {
        return false;
    }
    // Shown before the authority check, so that the other peers get the visual too. They return
    // before _hitPlayerRefs is filled below, so this set is what stops a repeat on each further
    // contact.
    if (!_effectHitTargets.contains(target))
    {
        if (const Data::EffectData* row = EffectRow())
        {
            const HeroMovementController* movement = target->NetworkCC();
            ItemKindShow::Visual(row->HitEffectId, movement != nullptr ? movement->transform().Position()
                                                                       : obj.transform().Position());
        }
        _effectHitTargets.insert(target);
    }
    Platform::Net::NetworkRunner* runner = Runner();
    if (!HasStateAuthority() || runner == nullptr)
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr)
    {
        return true;
    }
    // Leaving before the player is recorded means that a contact without level data does not use
    // up the single hit.
    if (SkillRow() == nullptr || SkillLevelData() == nullptr)
    {
        return false;
    }
    // From here on the check at the top of the method turns this player's further contacts away.
    _hitPlayerRefs.insert(target->PlayerRef());
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *runner);
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    return true;
}

void MassSilence::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    _effectHitTargets.clear();
    if (hasState)
    {
        // The networked timer is written only while the object still has its state, and before the
        // base takes the effect down.
        ActivationDelayTimer = Platform::Net::TickTimer();
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
