/*
 * Puts a pooled ghost visual in front of the camera of peers other than the user's own, for as
 * long as the effect lives. Spawned decides who sees it and ShowGhost borrows the visual and fits
 * its animation to the lifetime. Despawned hands it back to its former parent and, on the state
 * authority, records the metric.
 */
#include "items/kinds/GhostTrap.h"

#include "data/tables/EffectData.h"
#include "framework/metrics/MetricItemHit.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/Camera.h"
#include "skills/effects/EffectPoolManager.h"

#include <string>

namespace Vantrel::Engine::Item
{

GhostTrap::GhostTrap(const GhostTrap& other) : Cloneable(other) {}

void GhostTrap::Spawned()
{
    VTNetworkEffect::Spawned();
    Platform::Net::NetworkRunner* runner = Runner();
    // The user's own view stays clear.
    if (runner == nullptr || Object() == nullptr ||
        (runner->IsPlayer() && runner->LocalPlayer() == Object()->InputAuthority()))
    {
        return;
    }
    ShowGhost();
}

// Needs a main camera, the effect pool and a visual from it; if one is missing it returns with no
// reference kept, and Despawned then has nothing to hand back.
void GhostTrap::ShowGhost()
{
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr || !EffectPoolManager::HasInstance())
    {
        return;
    }
    Platform::GameObject* ghost = EffectPoolManager::Instance().Get(GHOST_VISUAL);
    if (ghost == nullptr)
    {
        return;
    }
    _effectObj = Platform::Ref<Platform::GameObject>(ghost);
    // The parent is noted before the ghost moves under the camera, since afterwards the way back
    // to the pool would be lost.
    _effectPool = Platform::Ref<Platform::Transform>(ghost->transform().Parent());
    ghost->SetName(GHOST_VISUAL);
    // Passing false keeps the local values instead of the world pose, so the ghost takes its place
    // relative to the camera.
    ghost->transform().SetParent(&camera->transform(), false);
    ghost->transform().SetLocalPosition(Platform::Vector3::Zero());
    // The ghost may still be inactive here, so inactive children are searched too.
    if (auto* animator = ghost->GetComponentInChildren<Platform::Animator>(true))
    {
        // A reused visual can carry the speed of its last showing, so it starts from normal speed
        // in case no fitting is possible.
        animator->SetSpeed(1.0f);
        const Data::EffectData* row = EffectRow();
        const auto& controller = animator->Controller();
        if (row != nullptr && row->LifeTime > 0.0f && controller != nullptr && !controller->Clips().empty())
        {
            // Makes the first clip last exactly the effect's lifetime: a 2 s clip over 4 s plays
            // at 0.5. The test for a positive LifeTime also prevents a division by zero.
            animator->SetSpeed(controller->Clips().front()->length / row->LifeTime);
        }
    }
    ghost->SetActive(true);
}

void GhostTrap::FixedUpdateNetwork()
{
    if (IsActivated())
    {
        ItemEffect::FixedUpdateNetwork();
        return;
    }
    // A peer that shows no ghost skips the base's step, lifetime included; the authority still ends it.
    Platform::Net::NetworkRunner* runner = Runner();
    // A timer that is not running never ends the effect here. The state is set before the despawn
    // so that the clean-up already sees Expired.
    if (runner != nullptr && HasStateAuthority() && Object() != nullptr && LifeTimer.Get().IsRunning() &&
        LifeTimer.Get().Expired(*runner))
    {
        EffectState = VTEffectState::Expired;
        runner->Despawn(*Object());
    }
}

void GhostTrap::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (Platform::GameObject* ghost = _effectObj.Get())
    {
        // Goes back to the pool's parent before this effect forgets both references; left under
        // the camera, it would stay attached there.
        ghost->transform().SetParent(_effectPool.Get(), false);
        ghost->SetActive(false);
        _effectObj = Platform::Ref<Platform::GameObject>();
        _effectPool = Platform::Ref<Platform::Transform>();
        if (HasStateAuthority())
        {
            WriteHitMetric();
        }
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

void GhostTrap::WriteHitMetric() const
{
    // Metrics are written only by a process running headless; elsewhere the call does nothing.
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Core::VTMetricsManager::Instance().WriteMetrics<Core::MetricItemHit>(
            OwnerPlayer(), 1.0f, {Core::VTMetricDimension::New("item_id", std::to_string(ItemId()))});
    }
}

} // namespace Vantrel::Engine::Item
