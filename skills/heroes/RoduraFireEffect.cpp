/*
 * Strikes each agent the eruption catches once per life and fades its materials out as the life
 * timer runs down. OnHit keeps the struck players in _hitTargetID, which Despawned empties. For
 * the fade, a coroutine started in Spawned waits for the last stretch of life and stores its
 * measured length in _curTransitionTime. OnFixedUpdateNetwork divides the time left by that length
 * and writes the result to the renderers collected in Awake.
 */
#include "skills/heroes/RoduraFireEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/SkillData.h"
#include "match/core/hero/IAgent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/Material.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>

namespace Vantrel::Engine
{

void RoduraFireEffect::Awake()
{
    VTNetworkEffect::Awake();
    _renderers.clear();
    for (Platform::Renderer* renderer : gameObject().GetComponentsInChildren<Platform::Renderer>(true))
    {
        _renderers.emplace_back(renderer);
    }
}

void RoduraFireEffect::SetStunDurationAndColliderRadius(float stunDuration, float radius)
{
    // The stun length is a plain member and stays on the instance this is called on, whereas the
    // size travels in the networked record.
    _stunDuration = stunDuration;
    VTEffectData data = NetworkData.Get();
    // The radius becomes a uniform scale: 2.5 gives (2.5, 2.5, 2.5).
    data.Scale = Platform::Vector3::One() * radius;
    NetworkData = data;
}

void RoduraFireEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    // UpdateTransitionTime overwrites this value, so each life starts again from the configured
    // length.
    _curTransitionTime = _transitionTime;
    Platform::Task<void> transition = UpdateTransitionTime(SpawnToken());
    transition.Forget();
}

// Replaces the configured fade length with the time actually left when the fade is first noticed.
// With 0.5 configured and 0.48 left at that check, the fade runs over 0.48 and starts from 0
// instead of jumping to 0.04. A life shorter than the configured length fades over what it has.
Platform::Task<void> RoduraFireEffect::UpdateTransitionTime(Platform::CancellationToken token)
{
    float remaining = 0.0f;
    try
    {
        // The predicate writes to remaining by reference, which is valid because the local lives
        // in this coroutine's frame across the wait.
        Platform::Task<void> known = Platform::WaitUntil(
            [this, &remaining]
            {
                const Platform::Net::NetworkRunner* runner = Runner();
                if (!IsValidEffect() || runner == nullptr)
                {
                    return false;
                }
                const std::optional<float> left = LifeTimer.Get().RemainingTime(*runner);
                if (!left.has_value() || *left >= _curTransitionTime)
                {
                    return false;
                }
                remaining = *left;
                return true;
            },
            token);
        co_await known;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    _curTransitionTime = remaining;
}

void RoduraFireEffect::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !LifeTimer.Get().IsRunning())
    {
        return;
    }
    const std::optional<float> left = LifeTimer.Get().RemainingTime(*runner);
    if (!left.has_value())
    {
        return;
    }
    // Runs from 0 (whole) to 1 (gone). With a fade length of 0.5, 2 seconds left caps q at 1 and
    // gives 0, 0.125 left gives 1 - 0.25 = 0.75, and no time left gives 1. A fade length of 0
    // avoids the division and switches from 0 to 1 when the time is up.
    float dissolve = 1.0f;
    if (_curTransitionTime > 0.0f)
    {
        const float q = *left / _curTransitionTime;
        dissolve = q < 0.0f ? 1.0f : 1.0f - std::min(q, 1.0f);
    }
    else if (*left > 0.0f)
    {
        dissolve = 0.0f;
    }
    for (const Platform::Ref<Platform::Renderer>& held : _renderers)
    {
        // Renderers are held by reference since Awake, so one that no longer exists is skipped.
        if (Platform::Renderer* renderer = held.Get())
        {
            for (Platform::Material* material : renderer->GetMaterials())
            {
                material->SetFloat(DISSOLVE_FLOAT, dissolve);
            }
        }
    }
}

bool RoduraFireEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    // The base's refusal is ignored: whom the eruption spares is the row's friend filter alone.
    (void)VTNetworkEffect::OnHit(obj, target);
    Platform::Net::NetworkRunner* runner = Runner();
    if (target == nullptr || runner == nullptr || _hitTargetID.contains(target->PlayerRef()))
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr || SkillRow() == nullptr)
    {
        return false;
    }
    // The hit visual is optional: without a row or a pool the stun and damage below still go out.
    if (EffectRow() != nullptr && EffectPoolManager::HasInstance())
    {
        if (const auto* row = Data::DataManager::Instance().EffectData().Find(EffectRow()->HitEffectId);
            row != nullptr && *row)
        {
            EffectPoolManager::Instance().GenerateEffect(**row, target->AgentTransform().Position(),
                                                         Platform::Quaternion::Identity());
        }
    }
    // The stun lasts this eruption's length, whatever the buff's own duration.
    _buffData = SkillBuffList::For(SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target),
                                   NetworkData.Get(), controller->NetworkId(), *runner, _stunDuration);
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    // Recorded after the effects are applied, so the early returns above do not use up the agent's
    // one hit.
    _hitTargetID.insert(target->PlayerRef());
    return true;
}

void RoduraFireEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // Lets a reused eruption strike the same players in its next life.
    _hitTargetID.clear();
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
