/*
 * Sorts a touch by what was hit (agent, health holder or anything else), fires the matching
 * callback if one is set, and counts every touch. An agent's touch and an expired lifetime both
 * end in DespawnSelf, which acts only on the state authority.
 */
#include "levelobjects/hitbox/VTDamageOnTouch.h"

#include "match/core/levelobjects/model/VTHealth.h"
#include "platform/net/NetworkObject.h"

namespace Vantrel::Engine::LevelObjects
{

VTDamageOnTouch::VTDamageOnTouch(const VTDamageOnTouch& other)
    : Cloneable(other), MinDamageCaused(other.MinDamageCaused), MaxDamageCaused(other.MaxDamageCaused),
      HitDamageableEvent(other.HitDamageableEvent), HitNonDamageableEvent(other.HitNonDamageableEvent),
      HitAnythingEvent(other.HitAnythingEvent), _lifeTime(other._lifeTime)
{
}

bool VTDamageOnTouch::OnHit(Platform::GameObject& object)
{
    if (AgentOf(object) != nullptr)
    {
        // The callback runs before the despawn, while this object is still spawned.
        if (HitAnythingEvent)
        {
            HitAnythingEvent(object);
        }
        DespawnSelf();
    }
    else if (VTHealth* health = object.GetComponentInParent<VTHealth>(true))
    {
        if (HitDamageableEvent)
        {
            HitDamageableEvent(*health);
        }
    }
    else if (HitNonDamageableEvent)
    {
        HitNonDamageableEvent(object);
    }
    return true;
}

void VTDamageOnTouch::TickStep()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !HasStateAuthority())
    {
        return;
    }
    _lifeTime -= runner->DeltaTime();
    // Zero itself still lives: 1 s at 0.25 s per tick reaches 0 on the fourth tick and despawns on
    // the fifth.
    if (_lifeTime < 0.0f)
    {
        DespawnSelf();
    }
}

void VTDamageOnTouch::DespawnSelf()
{
    Platform::Net::NetworkRunner* runner = Runner();
    Platform::Net::NetworkObject* object = Object();
    if (runner != nullptr && object != nullptr && HasStateAuthority() && object->IsSpawned())
    {
        runner->Despawn(*object);
    }
}

} // namespace Vantrel::Engine::LevelObjects
