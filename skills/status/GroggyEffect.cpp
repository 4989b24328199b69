/*
 * Spreads a full bar of hit points over the knock-out. Activate turns the time left into a rate,
 * FixedUpdateNetwork adds that rate tick by tick, and Deactivate hands the runner back in an idle
 * state.
 */
#include "skills/status/GroggyEffect.h"

#include "data/tables/StatType.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"

#include <string>

namespace Vantrel::Engine::StatusEffect
{

void GroggyEffect::Activate()
{
    IAgent* target = TargetAgent();
    if (target == nullptr)
    {
        Deactivate();
        return;
    }
    SetExpireTimer();
    // The rate needs the time that is really left, so the timer must be set before this is read.
    const std::optional<float> seconds =
        Runner() != nullptr ? _expirationTimer.RemainingTime(*Runner()) : std::nullopt;
    if (!seconds || *seconds <= 0.0f)
    {
        Platform::Debug::LogError("Groggy buff " + std::to_string(_data.BuffId) + " on " +
                                  target->PlayerRef().ToString() + " ends at tick " +
                                  std::to_string(_data.EndTick.Raw) +
                                  ", not after the current tick; it ends at once");
        _recoverHpSpeed = 0.0f;
        // Latching the expiry lets the next FixedUpdateNetwork deactivate the effect, and
        // returning here avoids a division by zero.
        _isExpired = true;
        return;
    }
    const StatsStorage* stats = StatsManager::Instance().Get(target->PlayerRef());
    const float maxHp = stats != nullptr ? stats->GetValue(Data::StatType::MaxHp) : 0.0f;
    // A maximum of 1000 over 5 s gives 200 per second, which is 4 in a tick of 0.02 s. Without
    // stats the rate is 0.
    _recoverHpSpeed = maxHp / *seconds;
    CancelWire();
    Stop();
}

void GroggyEffect::FixedUpdateNetwork()
{
    if (Expired())
    {
        Deactivate();
    }
    VTNetworkObjectController* target = Target();
    if (target != nullptr && Runner() != nullptr)
    {
        target->SetCurrentHp(target->CurrentHp() + _recoverHpSpeed * Runner()->DeltaTime());
    }
}

void GroggyEffect::Deactivate()
{
    IAgent* target = TargetAgent();
    if (target == nullptr)
    {
        return;
    }
    SetUndamaged();
    // A dead runner's controller is not reset, though its condition and movement state still are.
    if (target->State() != NetState::Dead)
    {
        if (VTNetworkObjectController* runner = Target())
        {
            runner->ResetController();
        }
    }
    target->SetMovementState(ObjectStates::MovementStates::Idle);
}

} // namespace Vantrel::Engine::StatusEffect
