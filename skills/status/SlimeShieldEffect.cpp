/*
 * Despawns the shield object on the first Deactivate and restarts the timer for a short grace,
 * during which the effect still counts as running.
 */
#include "skills/status/SlimeShieldEffect.h"

#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::StatusEffect
{

void SlimeShieldEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    BaseStatusEffect::Init(runner, data);
    _isExpired = false;
}

void SlimeShieldEffect::Activate()
{
    if (TargetAgent() == nullptr)
    {
        Deactivate();
        return;
    }
    SetExpireTimer();
}

void SlimeShieldEffect::Deactivate()
{
    // _isExpired marks that the object has been despawned, so later blocks cannot extend the
    // grace. Init clears it for a new application.
    if (_isExpired || Runner() == nullptr)
    {
        return;
    }
    _isExpired = true;
    _expirationTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), kGrace);
    DespawnShieldObject(Data::BuffType::SlimeShield);
}

} // namespace Vantrel::Engine::StatusEffect
