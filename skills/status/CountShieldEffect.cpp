/*
 * Spends hits as blocks are reported: SetData gives the count and the callback, Activate starts
 * the end timer, and the network update deactivates the shield once it has expired.
 */
#include "skills/status/CountShieldEffect.h"

#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::StatusEffect
{

void CountShieldEffect::SetData(int remainedCount, std::function<void()> act)
{
    _remainedCount = remainedCount;
    _actBlocked = std::move(act);
}

void CountShieldEffect::Activate()
{
    if (TargetAgent() == nullptr)
    {
        Deactivate();
        return;
    }
    SetExpireTimer();
}

void CountShieldEffect::OnBlockStatusOrDamage()
{
    if (Runner() == nullptr || !_blockTimer.ExpiredOrNotRunning(*Runner()))
    {
        return;
    }
    _blockTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), kBlockWindow);
    // With 3 hits left, blocks at 0.00, 0.10 and 0.30 s cost two and leave 1. The count drops
    // before the callback runs, so the callback sees the new value.
    --_remainedCount;
    if (_actBlocked)
    {
        _actBlocked();
    }
}

void CountShieldEffect::FixedUpdateNetwork()
{
    if (Expired())
    {
        Deactivate();
    }
}

} // namespace Vantrel::Engine::StatusEffect
