/*
 * Ends the buff at once when it has no target agent, and otherwise at the first network step that
 * finds its timer expired.
 */
#include "skills/status/SuperArmorEffect.h"

#include "match/core/items/boost/IShieldObject.h"

namespace Vantrel::Engine::StatusEffect
{

void SuperArmorEffect::Activate()
{
    if (TargetAgent() == nullptr)
    {
        Deactivate();
        return;
    }
    SetExpireTimer();
}

void SuperArmorEffect::Deactivate()
{
    // Every step after expiry calls this again, so the flag limits the despawn to one.
    if (_armourGone)
    {
        return;
    }
    _armourGone = true;
    DespawnShieldObject(Data::BuffType::SuperArmor);
}

void SuperArmorEffect::OnBlockStatusOrDamage()
{
    if (Item::IShieldObject* armour = ShieldObject(Data::BuffType::SuperArmor))
    {
        armour->ShowHitEffect();
    }
}

void SuperArmorEffect::FixedUpdateNetwork()
{
    if (Expired())
    {
        Deactivate();
    }
}

} // namespace Vantrel::Engine::StatusEffect
