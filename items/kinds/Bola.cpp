/*
 * Flies straight after a short delay and gives its buffs and damage to the runner it hits. Spawned
 * starts the delay timer, the network step moves it, and trigger contacts pass through the
 * inherited contact handling. OnHit stops the flight on the peer that sees the contact, but only
 * the state authority applies effects and ends the item. Despawned then shows the end effect and
 * records whether it hit.
 */
#include "items/kinds/Bola.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

bool Bola::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // A timer that is not running counts as elapsed, so the item is held back only while the delay
    // set in Spawned runs.
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void Bola::Spawned()
{
    ItemEffect::Spawned();
    LaunchStraight(ActivationDelayTimer, BOLA_ACTIVATION_DELAY);
}

void Bola::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    FlyStraight();
}

void Bola::OnTriggerStay(Platform::Collider& other)
{
    if (IsValidEffect())
    {
        OnFlightContact(other);
    }
}

bool Bola::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)target;
    if (!IsValidEffect())
    {
        return false;
    }
    // Set before the authority check, so a peer that may not decide the hit still stops its own
    // copy.
    _stoppedHere = true;
    // Once a hit is recorded, later contacts neither play the sound nor apply effects again.
    if (EffectState.Get() == VTEffectState::Hit)
    {
        return false;
    }
    const Data::EffectData* row = EffectRow();
    if (row != nullptr && row->HitSoundId > 0)
    {
        // A peer without state authority plays it at each step of the contact until the end arrives.
        ItemKindShow::Sound(row->HitSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    Platform::Net::NetworkRunner* runner = Runner();
    if (!HasStateAuthority() || runner == nullptr)
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    // The insert fails for a player already in the set, so one runner with several colliders is
    // served once.
    if (controller == nullptr || !_hitPlayerRefs.insert(controller->PlayerRef()).second)
    {
        return false;
    }
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *runner);
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    HitWhereItIs();
    _stoppedHere = true;
    _isHitAgent = true;
    return true;
}

void Bola::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    const Data::EffectData* row = EffectRow();
    if (hasState)
    {
        // The state is read before the base class's Despawned runs; the end effect and the item's
        // record both depend on it.
        const bool hit = EffectState.Get() == VTEffectState::Hit;
        if (hit && row != nullptr && row->EndEffectId != 0 && EffectPoolManager::HasInstance())
        {
            const auto* end = Data::DataManager::Instance().EffectData().Find(row->EndEffectId);
            if (end != nullptr && *end)
            {
                EffectPoolManager::Instance().GenerateEffect(**end, transform().Position(),
                                                             transform().Rotation());
            }
        }
        WriteItemHit(hit);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
