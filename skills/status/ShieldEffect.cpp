/*
 * Blocks until its timer ends or a hit comes. Deactivate works once: it despawns the shield object
 * and restarts the timer for the short time left after a hit.
 */
#include "skills/status/ShieldEffect.h"

#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::StatusEffect
{

void ShieldEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    BaseStatusEffect::Init(runner, data);
    _activationDelay = 0.25f;
    _isHit = false;
}

void ShieldEffect::Activate()
{
    if (TargetAgent() == nullptr)
    {
        Deactivate();
        return;
    }
    SetExpireTimer();
}

void ShieldEffect::Deactivate()
{
    if (_isHit || Runner() == nullptr)
    {
        return;
    }
    _isHit = true;
    // After a hit this gives 0.25 s more, or 15 ticks at 60 per second. At the natural end the
    // expiry is already latched, so the new timer prolongs nothing.
    _expirationTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _activationDelay);
    DespawnShieldObject(Data::BuffType::Shield);
}

void ShieldEffect::FixedUpdateNetwork()
{
    if (!_isHit && Expired())
    {
        Deactivate();
    }
}

} // namespace Vantrel::Engine::StatusEffect
