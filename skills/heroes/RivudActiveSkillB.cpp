/*
 * Carries out a strike that puts the owner on a marked target or, without one, drives it forward
 * until the effect despawns. Spawned records the start, asks for marks over the event bus and
 * takes the answer in OnEvent, then shows the indicator and starts MoveToAimTarget. SyncData
 * carries the indicator's pose and the hit position from the authority to the other peers.
 * Despawned does the damage side: it sweeps from the recorded start to where the owner has ended
 * up, shows the hit effect, ends the marks and gives control back.
 */
#include "skills/heroes/RivudActiveSkillB.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IRunnerMotion.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/toolkit/EventBus.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <array>

namespace Vantrel::Engine
{
namespace
{

// Also protects the division by the path length in Attack.
constexpr float kShortest = 1e-5f;

Platform::GameObject* Visual(int rowId, const Platform::Vector3& at)
{
    const auto* row = Data::DataManager::Instance().EffectData().Find(rowId);
    if (row == nullptr || !*row || !EffectPoolManager::HasInstance())
    {
        return nullptr;
    }
    return EffectPoolManager::Instance().GenerateEffect(**row, at, Platform::Quaternion::Identity());
}

// Returns only the tilt of the line between the points. Callers choose the yaw themselves from the
// side the target is on.
float PitchAlong(const Platform::Vector3& from, const Platform::Vector3& to)
{
    const Platform::Vector3 d = (to - from).Normalized();
    return Platform::Quaternion::LookRotation(d, Platform::Vector3::Up()).EulerAngles().x;
}

} // namespace

// Copies the tuning values alone. The listener base is built fresh, so registration with the event
// bus is left to Spawned.
RivudActiveSkillB::RivudActiveSkillB(const RivudActiveSkillB& other)
    : Cloneable(other), Platform::EventListener<RivudActiveSkillEvent>(), _effectRatio(other._effectRatio),
      _effectDefaultSize(other._effectDefaultSize), _rayCastSize(other._rayCastSize)
{
}

IAgent* RivudActiveSkillB::OwnerAgent() const
{
    return EffectOwner::Controller(*this);
}

void RivudActiveSkillB::SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                                const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition)
{
    VTNetworkEffect::SetData(root, effectDataId, itemId, skillLevel, skill, worldPosition);
    if (root == nullptr)
    {
        return;
    }
    transform().SetLocalPosition(root->LocalPosition());
    SkillSyncData sync = SyncData.Get();
    // The world position is replicated so that each peer can place its own indicator there. With a
    // null root the method has already returned and the earlier value stays.
    sync.ActivePos = root->Position();
    SyncData = sync;
}

void RivudActiveSkillB::Spawned()
{
    VTNetworkEffect::Spawned();
    // Registration and the cleared target must both come before the FindTarget trigger: the answer
    // arrives during that call, and a target left from before would pass for an answer if no
    // marker replied.
    Platform::EventBus::Register<RivudActiveSkillEvent>(*this);
    _released = false;
    _aimTargetAgent = nullptr;
    _moveSpeed = SkillLevelValues::Float(SkillLevelData(), "move_speed");
    const IAgent* owner = OwnerAgent();
    // The start is recorded now because the drive is about to move the owner. Attack,
    // CalcEffectSize and the indicator's angles all measure from this point.
    _startOwnerPos = owner != nullptr ? owner->AgentTransform().Position() : transform().Position();
    _startOwnerDir = owner != nullptr ? owner->AgentTransform().Forward() : Platform::Vector3();
    // The markers answer inside this call.
    RivudActiveSkillEvent::Trigger(RivudActiveSkillEvent::E::FindTarget, OwnerPlayer(),
                                   Platform::Net::PlayerRef());
    if (HasStateAuthority())
    {
        SkillSyncData sync = SyncData.Get();
        // A zero vector stands for no target, and ShowHitEffect tests for it before placing the
        // second visual.
        sync.HitPos =
            _aimTargetAgent != nullptr ? _aimTargetAgent->AgentTransform().Position() : Platform::Vector3();
        SyncData = sync;
    }
    ShowActiveEffect();
    // The task is not awaited. It ends through _released, through the spawn token or when the
    // object goes inactive, and _released had to be reset above or the loop would stop before its
    // first frame.
    Platform::Task<void> drive = MoveToAimTarget(SpawnToken());
    drive.Forget();
    if (Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(STRIKE_SOUND_ID, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
}

void RivudActiveSkillB::OnEvent(const RivudActiveSkillEvent& e)
{
    // The bus reaches every registered strike, so answers meant for another owner are filtered out
    // here.
    if (e.Event == RivudActiveSkillEvent::E::ReceiveTarget && e.OwnerPlayerRef == OwnerPlayer())
    {
        // Each answer overwrites the last: the oldest marker answers last, so the first mark wins.
        _aimTargetAgent = EffectOwner::AgentOf(*this, e.TargetPlayerRef);
    }
}

Platform::Vector3 RivudActiveSkillB::CalcEffectSize() const
{
    if (_aimTargetAgent == nullptr)
    {
        return _effectDefaultSize;
    }
    // Only z is stretched, to span the gap to the target: a distance of 6 with a ratio of 0.5
    // gives (1, 1, 3).
    return Platform::Vector3(
        1.0f, 1.0f,
        Platform::Vector3::Distance(_startOwnerPos, _aimTargetAgent->AgentTransform().Position()) *
            _effectRatio);
}

void RivudActiveSkillB::ShowActiveEffect()
{
    if (EffectRow() != nullptr)
    {
        // The indicator is a local object on each peer. Only its pose travels, through SyncData.
        _indicatorEffect = Visual(EffectRow()->EndEffectId, SyncData.Get().ActivePos);
    }
    // Other peers apply whatever pose has arrived so far and leave the calculation to the
    // authority.
    if (!HasStateAuthority())
    {
        OnRivudSkillSyncData();
        return;
    }
    SkillSyncData sync = SyncData.Get();
    sync.Scale = CalcEffectSize();
    float pitch = 0.0f;
    float yaw = -90.0f;
    if (_aimTargetAgent != nullptr)
    {
        const Platform::Vector3 target = _aimTargetAgent->AgentTransform().Position();
        pitch = PitchAlong(_startOwnerPos, target);
        // A start at x = 2 and a target at x = 5 give -90; a target at x = 1 gives 90. Without a
        // target the yaw stays at -90.
        yaw = target.x > _startOwnerPos.x ? -90.0f : 90.0f;
    }
    const Platform::GameObject* indicator = _indicatorEffect.Get();
    // Pitch and yaw have the opposite signs to those in ShowHitEffect, and the roll is the one the
    // visual was generated with.
    sync.Rotation =
        Platform::Vector3(-pitch, yaw, indicator != nullptr ? indicator->transform().EulerAngles().z : 0.0f);
    SyncData = sync;
    OnRivudSkillSyncData();
}

void RivudActiveSkillB::OnRivudSkillSyncData()
{
    // The pose can be applied only once this peer has its indicator, which is why ShowActiveEffect
    // calls this after creating it.
    Platform::GameObject* indicator = _indicatorEffect.Get();
    if (indicator == nullptr || !HasState())
    {
        return;
    }
    const SkillSyncData& sync = SyncData.Get();
    indicator->transform().SetPosition(sync.ActivePos);
    indicator->transform().SetLocalScale(sync.Scale);
    indicator->transform().SetEulerAngles(sync.Rotation);
}

Platform::Task<void> RivudActiveSkillB::MoveToAimTarget(Platform::CancellationToken token)
{
    IAgent* owner = OwnerAgent();
    if (owner == nullptr)
    {
        co_return;
    }
    owner->CancelWire(false);
    IRunnerMotion* ownMotion = owner->Motion();
    if (ownMotion != nullptr)
    {
        ownMotion->Stop();
    }
    // Control stays off when this task ends. Despawned gives it back, so that the owner cannot
    // steer for the rest of the strike.
    owner->SetControllable(false);
    if (_aimTargetAgent != nullptr)
    {
        if (ownMotion != nullptr)
        {
            // With a target there is no flight: the owner is placed on it in one step and the task
            // is done.
            ownMotion->PlaceAt(_aimTargetAgent->AgentTransform().Position());
        }
        co_return;
    }
    // The object may be destroyed while the task waits for a frame, so the reference is tested
    // straight after each wait, before other members are used.
    Platform::Ref<Platform::GameObject> self(&gameObject());
    // Cancellation is a normal way for the drive to end. It is caught because no one awaits the
    // task to receive it.
    try
    {
        while (!_released)
        {
            Platform::Task<void> frame = Platform::NextFrame(token);
            co_await frame;
            if (self.Get() == nullptr || !self->ActiveInHierarchy())
            {
                co_return;
            }
            if (!IsValidEffect())
            {
                // An effect that is not valid at the moment sets no velocity, but the loop keeps
                // waiting for it.
                continue;
            }
            // The motion is fetched anew each frame, so one that has gone away is skipped rather
            // than used after its end.
            if (IRunnerMotion* motion = owner->Motion())
            {
                motion->SetVelocity(_startOwnerDir * _moveSpeed);
            }
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
    }
}

void RivudActiveSkillB::ApplyBuff(VTNetworkObjectController* controller)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (controller == nullptr || runner == nullptr)
    {
        return;
    }
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *runner);
    controller->ApplyEffects(_buffData);
}

void RivudActiveSkillB::ConvertHitToTarget(std::span<const Platform::RaycastHit> hits,
                                           const std::function<void(VTNetworkObjectController*)>& action)
{
    for (const Platform::RaycastHit& hit : hits)
    {
        Platform::Transform* at = hit.transform();
        if (at == nullptr)
        {
            continue;
        }
        // The collider that was hit may sit on a child object, so the controller is searched for
        // upwards.
        auto* controller = at->gameObject().GetComponentInParent<VTNetworkObjectController>();
        // The physics world holds every runner of this process; this peer's only.
        if (controller == nullptr || controller->Runner() != Runner() ||
            controller->NetworkId() == NetworkData.Get().OwnerId ||
            _hitTargets.contains(controller->PlayerRef()))
        {
            continue;
        }
        // One player can give several hits, for instance through several colliders. Recording the
        // player after the action limits the sweep to one application each, and the owner is left
        // out by its id.
        action(controller);
        _hitTargets.insert(controller->PlayerRef());
    }
}

void RivudActiveSkillB::Attack()
{
    const IAgent* owner = OwnerAgent();
    if (owner == nullptr)
    {
        return;
    }
    if (_aimTargetAgent != nullptr)
    {
        // The aimed target gets its buffs directly and does not depend on the sweep finding it. If
        // the cast yields null, ApplyBuff returns at once.
        ApplyBuff(dynamic_cast<VTNetworkObjectController*>(_aimTargetAgent));
    }
    // The sweep follows the straight line from start to end, not the route taken. From (0, 0, 0)
    // to (6, 0, 0) the box is cast along (1, 0, 0) over a distance of 6.
    const Platform::Vector3 path = owner->AgentTransform().Position() - _startOwnerPos;
    const float distance = path.Magnitude();
    // A path of no length sweeps nothing.
    if (distance <= kShortest)
    {
        return;
    }
    std::array<Platform::RaycastHit, MAX_SWEEP_HITS> hits{};
    const int count = Platform::Physics::BoxCastNonAlloc(_startOwnerPos, _rayCastSize, path / distance, hits,
                                                         Platform::Quaternion::Identity(), distance,
                                                         Platform::LayerMask::GetMask({"Player"}));
    if (count > 0)
    {
        // Only the first count entries were filled by the cast; the rest of the array is still
        // blank.
        ConvertHitToTarget(
            std::span<const Platform::RaycastHit>(hits.data(), static_cast<std::size_t>(count)),
            [this](VTNetworkObjectController* controller) { ApplyBuff(controller); });
    }
}

void RivudActiveSkillB::ShowHitEffect()
{
    if (EffectRow() == nullptr)
    {
        return;
    }
    const SkillSyncData& sync = SyncData.Get();
    Platform::GameObject* visual = Visual(EffectRow()->HitEffectId, sync.ActivePos);
    if (visual == nullptr)
    {
        return;
    }
    if (const Platform::GameObject* indicator = _indicatorEffect.Get())
    {
        visual->transform().SetLocalScale(indicator->transform().LocalScale());
    }
    float pitch = 0.0f;
    float yaw = 90.0f;
    if (_aimTargetAgent != nullptr)
    {
        const Platform::Vector3 target = _aimTargetAgent->AgentTransform().Position();
        // Measured from the effect's own position, unlike the indicator, which is angled from the
        // owner's recorded start.
        pitch = PitchAlong(transform().Position(), target);
        yaw = target.x > transform().Position().x ? 90.0f : -90.0f;
    }
    visual->transform().SetEulerAngles(Platform::Vector3(pitch, yaw, visual->transform().EulerAngles().z));
    // A squared length below 1e-10 means that no hit position was stored at spawn.
    if (sync.HitPos.SqrMagnitude() >= 1e-10f)
    {
        Visual(EffectRow()->HitEffectId, sync.HitPos);
    }
}

void RivudActiveSkillB::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (Platform::GameObject* indicator = _indicatorEffect.Get())
    {
        indicator->SetActive(false);
    }
    _indicatorEffect = nullptr;
    // Done even without state, so the bus does not keep a listener that has despawned.
    Platform::EventBus::Unregister<RivudActiveSkillEvent>(*this);
    // The strike's end (its sweep, hit effect, the marks' end and the owner's control) reads the strike's
    // state, which a runner shutting down has already let go of.
    if (hasState)
    {
        // The sweep, the hit effect and the Deactivate event all need the aimed target and must
        // run before it is cleared below.
        Attack();
        ShowHitEffect();
        RivudActiveSkillEvent::Trigger(RivudActiveSkillEvent::E::Deactivate, OwnerPlayer(),
                                       _aimTargetAgent != nullptr ? _aimTargetAgent->PlayerRef()
                                                                  : Platform::Net::PlayerRef());
        if (IAgent* owner = OwnerAgent())
        {
            owner->SetControllable(true);
        }
    }
    _hitTargets.clear();
    _aimTargetAgent = nullptr;
    // Stops the drive loop at its next check, so it no longer pushes an owner who has control
    // again.
    _released = true;
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
