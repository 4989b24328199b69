/*
 * Runs on the state authority as two halves joined by timers and the effect state. Spawned starts
 * the dash and launches DelayedActivate, which holds ActivationDelayTimer for the dash and then
 * starts LifeTimer. The tick method waits for the runner to land or fall, calls ApplyBuffs and
 * moves the state to Hit, which also keeps the buffs from being given again. Despawned cancels a
 * wait that is still pending.
 */
#include "items/kinds/Glide.h"

#include "data/tables/EffectData.h"
#include "hero/movement/HeroMovementController.h"
#include "items/boost/BoostTrigger.h"
#include "match/core/hero/IAgent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>

namespace Vantrel::Engine::Item
{

Glide::Glide(const Glide& other) : Cloneable(other) {}

// Without a runner there is no clock to test the timer against, so the effect counts as active;
// otherwise it becomes active when the dash timer has run out or was never started.
bool Glide::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

bool Glide::TryGetController(IAgent*& controller) const
{
    controller = HasStateAuthority() ? EffectOwner::Agent(*this) : nullptr;
    return controller != nullptr;
}

void Glide::Spawned()
{
    VTNetworkEffect::Spawned();
    IAgent* controller = nullptr;
    if (!TryGetController(controller))
    {
        return;
    }
    BoostOnSpawned(*controller);
    CancelToken();
    // A runner without a movement controller gets no dash, so the delay is zero and the life
    // starts without waiting for one.
    const HeroMovementController* movement = controller->NetworkCC();
    Platform::Task<void> activation =
        DelayedActivate(movement != nullptr ? movement->InstantBoostDuration : 0.0f);
    activation.Forget();
}

void Glide::BoostOnSpawned(IAgent& controller)
{
    HeroMovementController* movement = controller.NetworkCC();
    if (movement == nullptr)
    {
        return;
    }
    // The boost is a velocity along the runner's facing: forward (1, 0, 0) with a "boost_speed" of
    // 8 gives (8, 0, 0).
    const Platform::Vector3 velocity =
        movement->transform().Forward() * SkillLevelValues::Float(SkillLevelData(), "boost_speed");
    BoostTrigger::StartBoost(
        BoostController::Param(BoostController::KindType::SmallBoost, &controller, velocity, 0.0f));
}

void Glide::CancelToken()
{
    if (_delayedTokenSource != nullptr)
    {
        _delayedTokenSource->Cancel();
    }
    _delayedTokenSource = std::make_unique<Platform::CancellationTokenSource>();
}

Platform::Task<void> Glide::DelayedActivate(float delay)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || _delayedTokenSource == nullptr)
    {
        co_return;
    }
    // The token is taken before the wait because CancelToken replaces the source, and Despawned
    // drops it, while this coroutine is suspended.
    const Platform::CancellationToken token = _delayedTokenSource->Token();
    ActivationDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, delay);
    try
    {
        Platform::Task<void> wait = Platform::Delay(delay, Platform::DelayType::DeltaTime, token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // A cancelled wait leaves at once, so a despawned effect does not get its LifeTimer
        // restarted.
        co_return;
    }
    // Runner and row are read again, since either may have gone during the wait.
    if (Runner() != nullptr && EffectRow() != nullptr)
    {
        LifeTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), EffectRow()->LifeTime);
    }
}

void Glide::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    IAgent* controller = nullptr;
    if (!TryGetController(controller) || EffectState.Get() != VTEffectState::Spawned)
    {
        return;
    }
    const HeroMovementController* movement = controller->NetworkCC();
    if (movement == nullptr)
    {
        return;
    }
    const bool landedOrFalling = movement->IsGrounded.Get() || movement->Velocity.Get().y < 0.0f;
    if (landedOrFalling && controller->MovementState() != ObjectStates::MovementStates::WallSliding)
    {
        ApplyBuffs(*controller);
        EffectState = VTEffectState::Hit;
    }
}

void Glide::ApplyBuffs(IAgent& controller)
{
    _buffData.clear();
    Platform::Net::NetworkRunner* runner = Runner();
    const Data::EffectData* row = EffectRow();
    if (runner == nullptr || row == nullptr)
    {
        return;
    }
    // The time since the dash's end is lifeTime - remaining. With a lifetime of 3 s, 2 s remaining
    // and a 5 s buff, 1 s has passed and the buff gets 4 s. A timer that is not running counts as
    // no time passed, which gives the full duration.
    const float lifeTime = row->LifeTime;
    const float remaining =
        LifeTimer.Get().IsRunning() ? LifeTimer.Get().RemainingTime(*runner).value_or(0.0f) : lifeTime;
    VTEffectData data = NetworkData.Get();
    data.OwnerId = controller.NetworkId();
    for (const auto& [buffId, seconds] : SkillBuffList::Read(SkillLevelData(), SkillBuffList::Owner))
    {
        // The buff ends its duration after the dash's end, however late it is given.
        const float duration = std::max(seconds - (lifeTime - remaining), 0.0f);
        const std::vector<BuffApplication> entries =
            SkillBuffList::For({{buffId, seconds}}, data, controller.NetworkId(), *runner, duration);
        _buffData.insert(_buffData.end(), entries.begin(), entries.end());
    }
    if (!_buffData.empty())
    {
        controller.ApplyEffects(_buffData);
    }
}

void Glide::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    CancelToken();
    _delayedTokenSource.reset();
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine::Item
