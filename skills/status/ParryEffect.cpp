/*
 * Runs a parry window that closes once, either by time or by a caught hit. Both ways go through
 * Deactivate, whose flag blocks a second closing; only the hit goes on to Reward, which reads the
 * hero's parry row for a buff and a boost.
 */
#include "skills/status/ParryEffect.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroParryData.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::StatusEffect
{

void ParryEffect::Activate()
{
    _isDeactivating = false;
    SetExpireTimer();
}

void ParryEffect::Deactivate()
{
    if (_isDeactivating)
    {
        return;
    }
    _isDeactivating = true;
    if (VTNetworkObjectController* runner = Target())
    {
        // The window leaves the runner in a state that fits where it is: idle on the ground,
        // falling in the air.
        runner->SetMovementState(runner->IsGrounded() ? ObjectStates::MovementStates::Idle
                                                      : ObjectStates::MovementStates::Falling);
    }
}

void ParryEffect::FixedUpdateNetwork()
{
    if (!_isDeactivating && Expired())
    {
        Deactivate();
    }
}

void ParryEffect::OnBlockStatusOrDamage()
{
    if (_isDeactivating)
    {
        return;
    }
    // Closing first sets the flag, so a further hit reported while the reward is applied is
    // ignored. It also keeps the idle or falling state from being written over whatever the boost
    // does.
    Deactivate();
    Reward();
}

void ParryEffect::Reward()
{
    VTNetworkObjectController* runner = Target();
    Platform::Net::NetworkRunner* session = Runner();
    if (runner == nullptr || session == nullptr)
    {
        return;
    }
    const Data::DataStore& store = Data::DataManager::Instance();
    const auto* parry = store.HeroesParryData().Find(runner->DataID.Get());
    if (parry == nullptr || !*parry)
    {
        return;
    }
    // A missing buff row skips only the buff; the boost below still happens.
    if (const auto* buff = store.Buffs().Find((*parry)->AdditionalBuffId); buff != nullptr && *buff)
    {
        ObjectActionData data;
        data.TargetId = runner->NetworkId();
        data.BuffId = (*buff)->ID;
        data.StartTick = session->Tick();
        // A timer is made just to convert seconds to a tick: at 60 ticks per second, 1.5 s from
        // tick 600 ends at tick 690.
        data.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*session, (*parry)->AdditionalBuffDuration)
                           .TargetTick();
        runner->ApplyEffects({BuffApplication(buff->get(), data)});
    }
    Platform::Vector3 direction = runner->AgentTransform().Forward();
    // Held input beats facing, and only its sign counts: -0.2 gives a full (-1, 0, 0). With no
    // input or no movement controller the facing stays.
    if (const HeroMovementController* movement = Movement())
    {
        const float held = movement->InputDirection.Get().x;
        if (held < 0.0f)
        {
            direction = Platform::Vector3(-1.0f, 0.0f, 0.0f);
        }
        else if (held > 0.0f)
        {
            direction = Platform::Vector3(1.0f, 0.0f, 0.0f);
        }
    }
    if (Item::IBoostStarter* boosts = Item::IBoostStarter::Instance())
    {
        boosts->StartBoost(*runner, Item::BoostKindType::SmallBoost, direction * (*parry)->BoostSpeed, 0.0f);
    }
}

} // namespace Vantrel::Engine::StatusEffect
