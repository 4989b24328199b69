/*
 * Ends in two stages: the first Deactivate despawns the object and starts a 0.25 s grace, and the
 * end of that grace ends the effect. Whether a block or the timer began it decides if the object
 * gives a boost.
 */
#include "skills/status/SpeedShieldEffect.h"

#include "match/core/items/boost/IShieldObject.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::StatusEffect
{

void SpeedShieldEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    BaseStatusEffect::Init(runner, data);
    _isDeactivating = false;
    _isBlocked = false;
}

void SpeedShieldEffect::Activate()
{
    if (TargetAgent() == nullptr)
    {
        Deactivate();
        return;
    }
    SetExpireTimer();
}

void SpeedShieldEffect::Deactivate()
{
    if (_isDeactivating || Runner() == nullptr)
    {
        return;
    }
    _isDeactivating = true;
    _expirationTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), kGrace);
    // Captured by value, so the callback depends neither on this effect's lifetime nor on a later
    // Init.
    const bool blocked = _isBlocked;
    DespawnShieldObject(Data::BuffType::SpeedShield,
                        [blocked](Item::IShieldObject& shield)
                        {
                            if (blocked)
                            {
                                shield.StartBoostOnBadStatusBlock();
                            }
                        });
}

void SpeedShieldEffect::OnBlockStatusOrDamage()
{
    if (_isDeactivating)
    {
        return;
    }
    // Must be set before Deactivate, which reads it to choose the boost.
    _isBlocked = true;
    Deactivate();
}

void SpeedShieldEffect::FixedUpdateNetwork()
{
    // The restarted timer runs out as well; without the flag it would be restarted again and
    // again.
    if (!_isDeactivating && Expired())
    {
        Deactivate();
    }
}

} // namespace Vantrel::Engine::StatusEffect
