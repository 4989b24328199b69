/*
 * Flies a networked projectile that steers toward a target for a limited time, then keeps its
 * heading, and applies buffs and damage on contact. The state authority computes the flight in
 * each network tick and writes it to NetworkData; other peers copy that record onto their
 * transform. The timers started in Spawned drive the phases: one holds back activation, and the
 * end of the other clears TargetId, which stops the steering. OnHit accepts a single contact and
 * leaves behind the state and position that Despawned uses for the hit effect and sound.
 */
#include "skills/heroes/RuzaviGhostEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/sound/SoundManager.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"
#include "skills/effect/EffectFlight.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

// The networked members and the per-flight fields are left out on purpose of copying: they start
// from their default initializers, which bind the networked ones to the new object. _model still
// refers to the source's transform until OnCloned has run.
RuzaviGhostEffect::RuzaviGhostEffect(const RuzaviGhostEffect& other)
    : Cloneable(other), _model(other._model), _activationDelay(other._activationDelay),
      _rotateSpeed(other._rotateSpeed)
{
}

void RuzaviGhostEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // Without this mapping the clone would show and hide the model of the object it was copied
    // from.
    _model = map.Map(_model);
}

void RuzaviGhostEffect::Awake()
{
    VTNetworkEffect::Awake();
    // The model is visible only between Spawned and Despawned.
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

bool RuzaviGhostEffect::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // A timer that is not running counts as passed, and so does a missing runner. Only a running,
    // unexpired timer holds the ghost back, for 0.25 seconds with the default _activationDelay.
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void RuzaviGhostEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    Platform::Net::NetworkRunner* runner = Runner();
    if (HasStateAuthority() && runner != nullptr)
    {
        // The authority alone starts the timers. They are networked, so IsActivated can read the
        // same delay on the other peers.
        ActivationDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _activationDelay);
        HomingTimer = Platform::Net::TickTimer::CreateFromSeconds(
            *runner, SkillLevelValues::Float(SkillLevelData(), "homing_time"));
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    // Cleared at spawn, since OnHit refuses every contact once this is set.
    _onHit = false;
    _moveSpeed = SkillLevelValues::Float(SkillLevelData(), "homing_move_speed");
    if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(EffectRow()->StartSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
    Platform::Net::NetworkObject* target = nullptr;
    // Gives the ghost its heading before the first tick. TargetId has to be set by the time
    // Spawned runs; RuzaviSkillRootEffect writes it in the callback it passes to Spawn. If the
    // target can't be found, the direction already in NetworkData stays.
    if (HasStateAuthority() && runner != nullptr && TargetId.Get().IsValid() &&
        runner->TryFindObject(TargetId.Get(), target) && target != nullptr)
    {
        VTEffectData data = NetworkData.Get();
        data.Direction = (target->transform().Position() - transform().Position()).Normalized();
        NetworkData = data;
        transform().SetRotation(Platform::Quaternion::LookRotation(data.Direction, Platform::Vector3::Up()));
    }
}

void RuzaviGhostEffect::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    // Homing ends here. Setting the timer to None keeps this block from running again in later
    // ticks, and the invalid TargetId makes UpdateDirectionPosition skip the turn, so the ghost
    // goes on along its last direction at "move_speed" instead of "homing_move_speed".
    if (HasStateAuthority() && HomingTimer.Get().IsRunning() && HomingTimer.Get().Expired(*runner))
    {
        _moveSpeed = SkillLevelValues::Float(SkillLevelData(), "move_speed");
        _rotateSpeed = SkillLevelValues::Float(SkillLevelData(), "rotate_speed");
        HomingTimer = Platform::Net::TickTimer::None();
        TargetId = Platform::Net::NetworkId();
    }
    UpdateDirectionPosition();
}

// Needs a runner, because the authority's branch uses it untested; OnFixedUpdateNetwork returns
// early without one.
void RuzaviGhostEffect::UpdateDirectionPosition()
{
    Platform::Net::NetworkRunner* runner = Runner();
    VTEffectData data = NetworkData.Get();
    // Peers without state authority show the authority's flight.
    if (HasStateAuthority())
    {
        const float dt = runner->DeltaTime();
        Platform::Net::NetworkObject* target = nullptr;
        if (TargetId.Get().IsValid() && runner->TryFindObject(TargetId.Get(), target) && target != nullptr)
        {
            const Platform::Vector3 aim = EffectFlight::AimPoint(
                target->transform(), target->GetComponent<Platform::CharacterController>());
            // The turn toward the aim is scaled by the tick, then by the turn rate.
            data.Direction = EffectFlight::Turn(data.Direction, EffectFlight::Toward(data.Position, aim) * dt,
                                                _rotateSpeed);
        }
        // The step comes after the turn, so it already follows this tick's new direction. The
        // record is written back once, with direction and position together.
        data.Position = EffectFlight::Advance(data.Position, data.Direction * _moveSpeed, dt);
        NetworkData = data;
    }
    transform().SetPosition(data.Position);
    // A zero direction gives LookRotation nothing to face, so the last rotation is kept.
    if (data.Direction.SqrMagnitude() > 0.0f)
    {
        transform().SetRotation(Platform::Quaternion::LookRotation(data.Direction, Platform::Vector3::Up()));
    }
}

void RuzaviGhostEffect::OnTriggerStay(Platform::Collider& other)
{
    OnOverlapStayLocal(other);
}

bool RuzaviGhostEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    // The flag is local, so each peer accepts its own first contact, while the buffs and damage
    // below come from the state authority alone. A contact without a target agent also uses up the
    // hit, but leaves EffectState unchanged.
    if (_onHit)
    {
        return false;
    }
    _target = target;
    Platform::Net::NetworkRunner* runner = Runner();
    if (target != nullptr && target->NetObject() != nullptr)
    {
        _targetPos = target->AgentTransform().Position();
        auto* controller = obj.GetComponentInParent<IAgent>();
        if (HasStateAuthority() && runner != nullptr && controller != nullptr)
        {
            // For stamps the current tick as start, and the loop below moves only the start back,
            // so the end still counts from the hit. With 60 ticks a second, a ghost started at
            // tick 100 that hits at tick 160 with a 2 second buff gives start 100 and end 280.
            _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                           target->NetworkId(), *runner);
            // The entries start when the ghost did.
            for (BuffApplication& entry : _buffData)
            {
                entry.second.StartTick = NetworkData.Get().StartTick;
            }
            controller->ApplyEffects(_buffData, OwnerPlayer(),
                                     SkillLevelValues::Float(SkillLevelData(), "target_damage"));
            // Despawned tests this state, so a ghost that ends without hitting an agent shows no
            // hit effect and plays no hit sound.
            EffectState = VTEffectState::Hit;
        }
    }
    _onHit = true;
    return true;
}

void RuzaviGhostEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // EffectState is networked, so hasState is tested before it is read.
    if (hasState && EffectState.Get() == VTEffectState::Hit && EffectRow() != nullptr)
    {
        if (const auto* row = Data::DataManager::Instance().EffectData().Find(EffectRow()->HitEffectId);
            row != nullptr && *row && EffectPoolManager::HasInstance())
        {
            EffectPoolManager::Instance().GenerateEffect(**row, _targetPos, Platform::Quaternion::Identity());
        }
        if (Core::SoundManager::HasInstance())
        {
            Core::SoundManager::Instance().Play(EffectRow()->HitSoundId, transform().Position(), true,
                                                Core::SoundManager::SameClipPlayType::MultiPlay);
        }
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
