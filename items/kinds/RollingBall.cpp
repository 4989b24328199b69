/*
 * Rolls a ball through the level until it hits something or its life ends, and then explodes it.
 * Spawned turns the level's values into a networked velocity, and each tick adds acceleration,
 * moves the ball and keeps the collision flags of that move. The contact callbacks read those
 * flags to tell walls from ground: they end the roll by setting EffectState to Hit, or turn a
 * falling ball down the slope. Despawned shows the end effects, lets the authority deal the
 * explosion and puts the object back into its resting state, in that order.
 */
#include "items/kinds/RollingBall.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "hero/camera/VTCameraTarget.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/NetworkTransformController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <array>
#include <cmath>

namespace Vantrel::Engine::Item
{
namespace
{

int GroundLayer()
{
    return Platform::LayerMask::NameToLayer("Ground");
}

bool OnLayer(const Platform::Collider& collider, int layer)
{
    return collider.gameObject().Layer() == layer;
}

const Data::EffectData* RowOf(int effectId)
{
    // An id of 0 stands for no effect, and a table entry may hold an empty pointer; both come out
    // as null, so callers need a single check.
    const auto* row = effectId != 0 ? Data::DataManager::Instance().EffectData().Find(effectId) : nullptr;
    return row != nullptr && *row ? row->get() : nullptr;
}

} // namespace

// Component references are copied as they are and still name the source's parts until OnCloned
// maps them.
RollingBall::RollingBall(const RollingBall& other)
    : Cloneable(other), IControllerColliderHitHandler(other), _model(other._model),
      _networkTransformController(other._networkTransformController), _controller(other._controller),
      _rigidbody(other._rigidbody)
{
}

void RollingBall::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
    _networkTransformController = map.Map(_networkTransformController);
    _controller = map.Map(_controller);
    _rigidbody = map.Map(_rigidbody);
}

void RollingBall::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        // Hidden until Spawned shows it; OnHit refuses hits and the sound loop stops while the
        // model is inactive.
        model->gameObject().SetActive(false);
    }
    // A reference already set is kept; the object's own component is only the fallback.
    if (_networkTransformController.Get() == nullptr)
    {
        _networkTransformController = GetComponent<Platform::Net::NetworkTransformController>();
    }
    if (_controller.Get() == nullptr)
    {
        _controller = GetComponent<Platform::CharacterController>();
    }
}

float RollingBall::ScaleX() const
{
    return transform().LocalScale().x;
}

float RollingBall::ScaleY() const
{
    return transform().LocalScale().y;
}

float RollingBall::ModelScaleX() const
{
    const Platform::Transform* model = _model.Get();
    return model != nullptr ? model->LocalScale().x : 0.0f;
}

Platform::Quaternion RollingBall::Facing() const
{
    // Only the sign of x counts: 0.3 gives no turn, while -1 and also 0 give the half turn about
    // the vertical axis.
    return NetworkData.Get().Direction.x > 0.0f ? Platform::Quaternion::Identity()
                                                : Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
}

void RollingBall::FaceModel(float directionX)
{
    if (Platform::Transform* model = _model.Get())
    {
        Platform::Vector3 scale = model->LocalScale();
        // Mirrors the model through its scale and not by rotation. Taking the absolute value first
        // makes repeated calls stable: a width of 2 becomes -2 for a direction of 1 and 2 for a
        // direction of -1. The size is kept when directionX is 1 or -1, since it is also a factor.
        scale.x = -(std::abs(scale.x) * directionX);
        model->SetLocalScale(scale);
    }
}

void RollingBall::Spawned()
{
    ItemEffect::Spawned();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    _collisionFlags = Platform::CollisionFlags::None;
    const Data::EffectData* row = EffectRow();
    Platform::Net::NetworkRunner* runner = Runner();
    if (row == nullptr || runner == nullptr)
    {
        return;
    }
    // Set before the sound task is started, because the task reads the id from this field after
    // its delay.
    _idleSoundId = row->IdleSoundId;
    ItemKindShow::Sound(row->StartSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    // The task is not awaited; the spawn's token cancels its waits, and the model shown above is
    // what keeps its loop running.
    Platform::Task<void> rolling = PlayRollingSound(SpawnToken());
    rolling.Forget();

    const nlohmann::json* level = SkillLevelData();
    const float gravity = SkillLevelValues::Float(level, "gravity");
    _moveSpeed = SkillLevelValues::Float(level, "move_speed");
    const float acceleration = SkillLevelValues::Float(level, "move_acceleration");
    VTEffectData data = NetworkData.Get();
    // Scaled to one tick here, so that OnFixedUpdateNetwork can add it without a time step: an
    // acceleration of 5 at 0.02 seconds per tick adds 0.1 per tick along the direction.
    _moveAcceleration = data.Direction * (acceleration * runner->DeltaTime());
    // Gravity is a fixed vertical speed taken with the level's own sign, not a rate that builds
    // up. It is kept in a field because TurnDownhill composes the velocity anew from it.
    _effectGravitySpeed = Platform::Vector3(0.0f, gravity, 0.0f);
    // For direction (1, 0, 0), a move speed of 8 and a gravity of -10, the velocity is (8, -10,
    // 0).
    data.InitialSpeed = data.Direction * _moveSpeed + _effectGravitySpeed;
    NetworkData = data;
    _explosionAreaSize =
        level != nullptr
            ? Tools::StringExtensions::ToVector3(Tools::JsonValueExtension::Get(level, "explosion_size"))
            : Platform::Vector3();
    if (Platform::Rigidbody* body = _rigidbody.Get())
    {
        body->SetVelocity(data.InitialSpeed);
    }
    // A ball sent almost straight up or down keeps its model as it is; an x near zero would
    // flatten the model's width.
    if (std::abs(data.Direction.x) > 0.01f)
    {
        FaceModel(data.Direction.x);
    }
    // Comes after the write of NetworkData above, since it reads that data again, changes the
    // position and writes the whole back.
    SetPositionByCollisionOnSpawn();
}

bool RollingBall::IsFreeSpaceOnPosition(const Platform::Vector3& position,
                                        const Platform::Vector3& halfExtents)
{
    std::array<Platform::Collider*, OVERLAP_COLLIDERS> found{};
    const int count = Platform::Physics::OverlapBoxNonAlloc(
        position, halfExtents, std::span<Platform::Collider*>(found), Platform::Quaternion::Identity(),
        Platform::Physics::kDefaultRaycastLayers);
    // The overlap reports colliders of all default raycast layers, but only those on the ground
    // layer make the place taken; runners and items do not.
    const int ground = GroundLayer();
    for (int i = 0; i < count; ++i)
    {
        const Platform::Collider* collider = found[static_cast<std::size_t>(i)];
        if (collider != nullptr && OnLayer(*collider, ground))
        {
            return false;
        }
    }
    return true;
}

bool RollingBall::IsStuckOnGround() const
{
    const Data::EffectData* row = EffectRow();
    // The overlap wants half extents, so a row scale of (2, 2, 2) is tested as (1, 1, 1) around
    // the centre.
    return row != nullptr && !IsFreeSpaceOnPosition(transform().Position(), row->Scale * 0.5f);
}

bool RollingBall::IsSpaceOverGroundFree() const
{
    const Data::EffectData* row = EffectRow();
    // The row's Position.x serves as a height here, the same value that
    // SetPositionByCollisionOnSpawn uses as its step, so the spot tested is the spot the ball
    // would move to.
    const float rise = row != nullptr ? row->Position.x : 0.0f;
    return IsFreeSpaceOnPosition(transform().Position() + Platform::Vector3(0.0f, rise, 0.0f),
                                 Platform::Vector3(0.1f, 0.1f, 0.1f));
}

void RollingBall::SetPositionByCollisionOnSpawn()
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr || !IsStuckOnGround())
    {
        return;
    }
    const float step = row->Position.x;
    VTEffectData data = NetworkData.Get();
    // Up is tried first, otherwise the ball backs off against its heading. With a step of 1.5 and
    // a direction x of 1, it goes from (10, 0, 0) to (10, 1.5, 0), or to (8.5, 0, 0) when the
    // place above is taken.
    const Platform::Vector3 moved =
        IsSpaceOverGroundFree()
            ? transform().Position() + Platform::Vector3(0.0f, step, 0.0f)
            : transform().Position() - Platform::Vector3(step * data.Direction.x, 0.0f, 0.0f);
    transform().SetPosition(moved);
    // The networked position is moved along with the transform, so that the two do not disagree
    // after the correction.
    data.Position = moved;
    NetworkData = data;
}

Platform::Task<void> RollingBall::PlayRollingSound(Platform::CancellationToken token)
{
    try
    {
        Platform::Task<void> wait =
            Platform::Delay(ROLLING_SOUND_DELAY, Platform::DelayType::DeltaTime, token);
        co_await wait;
        // Checked after the wait, since the manager may have gone in the meantime.
        if (!Core::SoundManager::HasInstance())
        {
            co_return;
        }
        const std::shared_ptr<Core::SoundInfo> info =
            Core::SoundManager::Instance().GetSoundInfo(_idleSoundId);
        if (info == nullptr)
        {
            co_return;
        }
        const float length = info->AudioClip != nullptr ? info->AudioClip->Length() : 0.0f;
        // The sound is started again each time its clip length has passed. The loop ends when
        // Despawned hides the model, or sooner when the token cancels the wait.
        while (_model.Get() != nullptr && _model.Get()->gameObject().ActiveInHierarchy())
        {
            Core::SoundManager::Instance().Play(_idleSoundId, &transform(), true,
                                                Core::SoundManager::SameClipPlayType::MultiPlay);
            // A clip without length still gives the frame loop its turn.
            Platform::Task<void> next = length > 0.0f
                                            ? Platform::Delay(length, Platform::DelayType::DeltaTime, token)
                                            : Platform::NextFrame(token);
            co_await next;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The ball's spawn ended: the sound loop ends with it.
    }
}

void RollingBall::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkTransformController* mover = _networkTransformController.Get();
    if (mover == nullptr)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    // The growing speed is stored back in the networked data, so each tick builds on the one
    // before.
    data.InitialSpeed = data.InitialSpeed + _moveAcceleration;
    NetworkData = data;
    // The flags of this move are kept for OnTriggerStay, which uses them to know whether the ball
    // touched something at its sides.
    _collisionFlags = mover->Move(data.InitialSpeed);
    Platform::Transform& moved = _controller.Get() != nullptr ? _controller.Get()->transform() : transform();
    const Platform::Vector3 at = moved.Position();
    // Play stays in the plane of z = 0; sideways drift from the move's collision handling is
    // removed each tick.
    moved.SetPosition(Platform::Vector3(at.x, at.y, 0.0f));
}

void RollingBall::OnControllerColliderHit(const Platform::ControllerColliderHit& hit)
{
    const Platform::Collider* touched = hit.collider.Get();
    if (!HasStateAuthority() || touched == nullptr || !IsValidEffect() ||
        EffectState.Get() != VTEffectState::Spawned)
    {
        return;
    }
    // A wall or a ceiling, not a floor; the contact normal of an upright wall carries the solver's noise.
    if (hit.normal.y < WALL_NORMAL_Y && OnLayer(*touched, GroundLayer()))
    {
        // Only the state changes here; the explosion itself waits for Despawned.
        EffectState = VTEffectState::Hit;
    }
}

void RollingBall::OnTriggerStay(Platform::Collider& other)
{
    const int ground = GroundLayer();
    // Contacts with ground or other effects are the level's; on the authority they are judged by
    // the last move's flags below, while the rest goes straight to the overlap handling.
    const bool level = OnLayer(other, ground) || OnLayer(other, Platform::LayerMask::NameToLayer("Effect"));
    if (!level || !HasStateAuthority())
    {
        // A runner meets the ball with its body: its own trigger volumes (the pickup and wire-hook spheres)
        // would hit it once more per contact interval each.
        if (!(other.IsTrigger() && other.GetComponentInParent<IAgent>() != nullptr))
        {
            OnOverlapStayLocal(other);
        }
        return;
    }
    if (Platform::HasFlags(_collisionFlags, Platform::CollisionFlags::Sides))
    {
        // The probes run before the overlap handling, so if they end the roll, OnHit already sees
        // a state other than Spawned and refuses the contact.
        ProbeWallAndCeiling();
        OnOverlapStayLocal(other);
        return;
    }
    // Only a ball heading almost straight down looks for a slope; one already rolling sideways
    // keeps its direction on ground contact.
    if (NetworkData.Get().Direction.y < -0.9f)
    {
        TurnDownhill();
    }
}

void RollingBall::ProbeWallAndCeiling()
{
    const Platform::CharacterController* capsule = _controller.Get();
    if (capsule == nullptr || EffectState.Get() != VTEffectState::Spawned)
    {
        return;
    }
    // The raycast takes a bit mask and not a layer index: layer 8 becomes 256.
    const int mask = 1 << GroundLayer();
    const Platform::Vector3 at = transform().Position();
    const float facing = NetworkData.Get().Direction.x;
    Platform::RaycastHit hit;
    const Platform::Vector3 ahead =
        facing > 0.0f ? Platform::Vector3(1.0f, 0.0f, 0.0f) : Platform::Vector3(-1.0f, 0.0f, 0.0f);
    // The ray reaches as far as the scaled radius, so a radius of 0.5 at a scale of 2 looks 1 unit
    // ahead of the centre. The normal must lie within about 26 degrees of the horizontal, which
    // lets slopes pass and stops the ball at walls.
    if (Platform::Physics::Raycast(at, ahead, hit, capsule->Radius() * ScaleX(), mask) &&
        std::abs(hit.normal.x) > 0.9f)
    {
        EffectState = VTEffectState::Hit;
        return;
    }
    const auto* box = GetComponent<Platform::BoxCollider>();
    const float boxWidth = box != nullptr ? box->Size().x : 0.0f;
    // The second ray starts at the upper front edge of the ball: with a box width of 1, a capsule
    // height of 1, a scale of 2 and a facing of 1, that is 1 unit ahead of the centre and 1 above
    // it.
    const Platform::Vector3 frontTop(at.x + boxWidth * ScaleX() * facing * 0.5f,
                                     at.y + capsule->Height() * ScaleY() * 0.5f, at.z);
    if (Platform::Physics::Raycast(frontTop, Platform::Vector3(0.0f, 1.0f, 0.0f), hit,
                                   capsule->Height() * ScaleX(), mask) &&
        hit.normal.y < -0.9f)
    {
        EffectState = VTEffectState::Hit;
    }
}

void RollingBall::TurnDownhill()
{
    const Platform::CharacterController* capsule = _controller.Get();
    if (capsule == nullptr)
    {
        return;
    }
    const int mask = 1 << GroundLayer();
    // The ray starts half a scaled height above the centre and runs one full height, so with equal
    // x and y scales it ends level with the capsule's bottom.
    const float length = capsule->Height() * ScaleX();
    const Platform::Vector3 top =
        transform().Position() + Platform::Vector3(0.0f, capsule->Height() * ScaleY() * 0.5f, 0.0f);
    const Platform::Vector3 down(0.0f, -1.0f, 0.0f);
    Platform::RaycastHit hit;
    // If nothing lies below the centre, a second ray one radius towards positive x is tried; hit
    // then holds the result of whichever ray met the ground.
    if (!Platform::Physics::Raycast(top, down, hit, length, mask) &&
        !Platform::Physics::Raycast(top + Platform::Vector3(capsule->Radius() * ScaleX(), 0.0f, 0.0f), down,
                                    hit, length, mask))
    {
        return;
    }
    // Flat ground gives no side to roll to, so the direction stays as it was.
    if (std::abs(hit.normal.x) < 0.01f)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    // A slope's normal leans towards its lower side: a normal of (-0.5, 0.87, 0) belongs to ground
    // falling to the left, so the ball turns to (-1, 0, 0).
    data.Direction =
        hit.normal.x < 0.0f ? Platform::Vector3(-1.0f, 0.0f, 0.0f) : Platform::Vector3(1.0f, 0.0f, 0.0f);
    // The velocity is composed from the base speed again, so speed gathered during the fall is not
    // carried into the roll.
    data.InitialSpeed = data.Direction * _moveSpeed + _effectGravitySpeed;
    NetworkData = data;
    FaceModel(data.Direction.x);
}

bool RollingBall::IsValidCollision(int colliderHash) const
{
    const auto* box = GetComponent<Platform::BoxCollider>();
    const Platform::CharacterController* capsule = _controller.Get();
    // The trigger box and the capsule belong to the ball itself; without this its own colliders
    // could count as something hit.
    if ((box != nullptr && box->InstanceId() == colliderHash) ||
        (capsule != nullptr && capsule->InstanceId() == colliderHash))
    {
        return false;
    }
    return VTNetworkEffect::IsValidCollision(colliderHash);
}

bool RollingBall::OnHit(Platform::GameObject& obj, IAgent* target)
{
    const Platform::Transform* model = _model.Get();
    // A ball without a model may still hit; one whose model is hidden may not, nor one whose state
    // has moved on from Spawned.
    if ((model != nullptr && !model->gameObject().ActiveInHierarchy()) ||
        EffectState.Get() != VTEffectState::Spawned)
    {
        return false;
    }
    const Data::EffectData* row = EffectRow();
    // The effect and sound are guarded by _isHitAgent, so further contacts do not repeat them
    // while it is set. They come before the authority check so that other peers show them too.
    if (!_isHitAgent && row != nullptr)
    {
        if (const Data::EffectData* visual = RowOf(row->HitEffectId);
            visual != nullptr && target != nullptr && EffectPoolManager::HasInstance())
        {
            EffectPoolManager::Instance().GenerateEffect(*visual, VTCameraTarget::RenderedPosition(*target),
                                                         Facing());
        }
        if (row->HitSoundId > 0)
        {
            ItemKindShow::Sound(row->HitSoundId, transform(),
                                Core::SoundManager::SameClipPlayType::MultiPlay);
        }
        _isHitAgent = true;
    }
    // Past this point only the authority continues; the other peers report no hit even though they
    // have shown one.
    Platform::Net::NetworkRunner* runner = Runner();
    if (!HasStateAuthority() || runner == nullptr)
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr)
    {
        return true;
    }
    if (SkillRow() == nullptr || SkillLevelData() == nullptr)
    {
        return false;
    }
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *runner);
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    return true;
}

void RollingBall::Explode(Platform::Net::NetworkRunner& runner)
{
    std::array<Platform::Collider*, OVERLAP_COLLIDERS> colliders{};
    // The level's size is a full size and the query takes half extents: (4, 2, 4) covers 2, 1 and
    // 2 units each way from the centre.
    const int found = Platform::Physics::OverlapBoxNonAlloc(
        transform().Position(), _explosionAreaSize * 0.5f, std::span<Platform::Collider*>(colliders),
        Platform::Quaternion::Identity(), 1 << Platform::LayerMask::NameToLayer("Player"));
    // The buff list and the damage are read once and reused for each runner found; only the
    // entries built from them depend on the target.
    const auto buffs = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
    const float damage = SkillLevelValues::Float(SkillLevelData(), "target_damage");
    for (int i = 0; i < found; ++i)
    {
        Platform::Collider* collider = colliders[static_cast<std::size_t>(i)];
        auto* controller = collider != nullptr ? collider->GetComponentInParent<IAgent>() : nullptr;
        // Runners whose network object is gone or no longer valid are left out, since the entries
        // are built from the runner's network id.
        if (controller == nullptr || controller->NetObject() == nullptr ||
            !controller->NetObject()->IsValid())
        {
            continue;
        }
        _buffData = SkillBuffList::For(buffs, NetworkData.Get(), controller->NetworkId(), runner);
        _hitPlayerRefs.insert(controller->PlayerRef());
        controller->ApplyEffects(_buffData, OwnerPlayer(), damage);
    }
}

void RollingBall::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // Kept before the transform is moved to the origin, so that the end sound and effect stay
    // where the ball stopped.
    const Platform::Vector3 at = transform().Position();
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->EndSoundId, at, Core::SoundManager::SameClipPlayType::MultiPlay);
        if (const Data::EffectData* visual = RowOf(row->EndEffectId);
            visual != nullptr && EffectPoolManager::HasInstance())
        {
            EffectPoolManager::Instance().GenerateEffect(*visual, at, Facing());
        }
    }
    if (hasState && HasStateAuthority())
    {
        // Must come before the position reset below, as the explosion is centred on the transform,
        // and before the base's Despawned, as it still uses the level data and the owner.
        Explode(runner);
        WriteItemHit(_isHitAgent);
    }
    if (Platform::Rigidbody* body = _rigidbody.Get())
    {
        body->SetVelocity(Platform::Vector3::Zero());
    }
    if (hasState)
    {
        // Networked data is written only while the object still has its state; the local transform
        // is reset either way.
        VTEffectData data = NetworkData.Get();
        data.Position = Platform::Vector3::Zero();
        NetworkData = data;
    }
    transform().SetPosition(Platform::Vector3::Zero());
    _collisionFlags = Platform::CollisionFlags::None;
    if (Platform::Transform* model = _model.Get())
    {
        // Hiding the model also ends the rolling sound's loop at its next check.
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine::Item
