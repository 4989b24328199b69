/*
 * Flies a homing projectile and does its damage when it is despawned, not at the moment of
 * contact. The two SetData overloads fill the networked record and the lifetime, Spawned loads the
 * level's numbers, and from then on the state authority advances the record each tick while other
 * peers place their copy from it. Contact with a runner or the ground freezes the local flight
 * through _localOnHit. Despawned then plays the end visual and sound and, on the authority, calls
 * Explode, which uses the buff list and sizes that Spawned prepared.
 */
#include "items/kinds/BombFishLaunch.h"

#include "data/tables/EffectData.h"
#include "framework/core/ITeamManager.h"
#include "framework/core/VT.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "hero/VTHeroController.h"
#include "items/kinds/ItemKindShow.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "skills/effect/EffectFlight.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <array>
#include <set>

namespace Vantrel::Engine::Item
{

// Copies just the two object references beyond the base part. The flight numbers, the buff list
// and the layer mask start from their in-class defaults, and Awake and Spawned fill them.
BombFishLaunch::BombFishLaunch(const BombFishLaunch& other)
    : Cloneable(other), _animator(other._animator), _particleRoot(other._particleRoot)
{
}

void BombFishLaunch::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // After the copy these references still name the source's objects, so each is exchanged
    // through the map; otherwise the clone would animate and hide the source's parts.
    _animator = map.Map(_animator);
    _particleRoot = map.Map(_particleRoot);
}

void BombFishLaunch::Awake()
{
    VTNetworkEffect::Awake();
    // Built once here and used by Explode, so that its box query looks at the player layer alone.
    _playerLayerMask = Platform::LayerMask::GetMask({"Player"});
    ShowParticles(false);
}

void BombFishLaunch::SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                             const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition)
{
    (void)root;
    (void)worldPosition;
    // Detached where it was spawned; the fish hands it its lifetime.
    const Platform::Vector3 at = transform().Position();
    // Read before the base call, so the heading comes from the spawn pose whatever that call does
    // to the transform.
    const float yaw = transform().EulerAngles().y;
    VTNetworkEffect::SetData(nullptr, effectDataId, itemId, skillLevel, skill, at);
    // Leaves the effect without a running lifetime. The overload that takes a remaining time
    // starts the timer after this one has returned.
    LifeTimer = Platform::Net::TickTimer::None();
    VTEffectData data = NetworkData.Get();
    if (const Data::EffectData* row = EffectRow())
    {
        // The row's direction is turned about the up axis by the yaw less DEFAULT_ROTATION: a yaw
        // equal to DEFAULT_ROTATION gives a zero turn and keeps the row's direction as it is.
        data.Direction = Platform::Quaternion::Euler(0.0f, yaw - DEFAULT_ROTATION, 0.0f) * row->MoveDirection;
        data.Speed = row->MoveSpeed;
    }
    // Taken from the transform again rather than from the earlier copy, so that an offset applied
    // by the base call is in the record too.
    data.Position = transform().Position();
    NetworkData = data;
}

void BombFishLaunch::SetData(int effectDataId, int itemId, int level, const Data::SkillData* skill,
                             Platform::Net::NetworkId targetId, float remainingTime)
{
    // Has to come first: it rewrites the record and clears LifeTimer, so a target or timer set
    // before it could be lost.
    SetData(nullptr, effectDataId, itemId, level, skill, std::nullopt);
    VTEffectData data = NetworkData.Get();
    data.TargetId = targetId;
    NetworkData = data;
    if (Runner() != nullptr && remainingTime > 0.0f)
    {
        LifeTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), remainingTime);
    }
    else if (Runner() != nullptr)
    {
        // Nothing left of the fish's life: it explodes at its first tick.
        LifeTimer = Platform::Net::TickTimer::CreateFromTicks(*Runner(), 0);
    }
}

void BombFishLaunch::Spawned()
{
    // The base's spawn forgets the target; the victim the fish chose is kept.
    const Platform::Net::NetworkId victim = NetworkData.Get().TargetId;
    ItemEffect::Spawned();
    const nlohmann::json* level = SkillLevelData();
    if (HasStateAuthority())
    {
        VTEffectData data = NetworkData.Get();
        data.TargetId = victim;
        // Replaces the row's MoveSpeed that SetData stored; the level's value is the speed the
        // acceleration starts from.
        data.Speed = SkillLevelValues::Float(level, "move_speed");
        NetworkData = data;
    }
    _localOnHit = false;
    // Without level data the particles stay hidden and nothing moves, since OnFixedUpdateNetwork
    // makes the same test.
    if (!HasLevelData())
    {
        return;
    }
    Platform::Vector3 size;
    // When the text does not parse, the box keeps the size it already had, which is one unit per
    // axis on a new object.
    if (Tools::StringExtensions::TryParseVector3(Tools::JsonValueExtension::Get(level, "explosion_size"),
                                                 size))
    {
        _explosionAreaSize = size;
    }
    _rotateSpeed = SkillLevelValues::Float(level, "rotate_speed");
    _maximumMoveSpeed = SkillLevelValues::Float(level, "maximum_move_speed");
    _moveAcceleration = SkillLevelValues::Float(level, "move_acceleration");
    _targetDamage = SkillLevelValues::Float(level, "target_damage");
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->Play("Launch");
    }
    PlaySound(EffectRow()->StartSoundId);
    ShowParticles(true);
    // Only the authority runs Explode, so only it needs the buff list.
    if (HasStateAuthority())
    {
        _buffDurationMap.clear();
        std::set<std::int32_t> seen;
        for (const auto& [id, seconds] : SkillBuffList::Read(level, SkillBuffList::Target))
        {
            // The first entry of an id wins: from (7, 2 s) and (7, 5 s) the list keeps 7 for 2
            // seconds.
            if (seen.insert(id).second)
            {
                _buffDurationMap.emplace_back(id, seconds);
            }
        }
    }
}

void BombFishLaunch::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    // _localOnHit stops the flight on this peer at once, without waiting for a networked state
    // change to arrive.
    if (runner == nullptr || !HasLevelData() || EffectState.Get() != VTEffectState::Spawned || _localOnHit)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    if (HasStateAuthority())
    {
        const float dt = runner->DeltaTime();
        // The order is speed, then heading, then position, so each step already uses this tick's
        // speed and direction.
        data.Speed = EffectFlight::SpeedUp(data.Speed, _moveAcceleration, dt, _maximumMoveSpeed);
        Platform::Net::NetworkObject* victim = nullptr;
        // With no valid target, or one the runner cannot find, Direction is left alone and the
        // flight goes straight on.
        if (data.TargetId.IsValid() && runner->TryFindObject(data.TargetId, victim))
        {
            // The aim is the body's centre, on the body's own object.
            const auto* mover = victim->GetComponentInChildren<Platform::CharacterController>();
            const Platform::Vector3 aim =
                EffectFlight::AimPoint(mover != nullptr ? mover->transform() : victim->transform(), mover);
            // The turn allowed in one tick is scaled by the tick's length, so the turning rate
            // does not depend on the tick rate.
            data.Direction = EffectFlight::Turn(data.Direction, EffectFlight::Toward(data.Position, aim),
                                                dt * _rotateSpeed);
        }
        // The distance is speed times tick length: at speed 10 and a tick of 0.02 s the step is
        // 0.2.
        data.Position = EffectFlight::Advance(data.Position, data.Direction, data.Speed * dt);
        NetworkData = data;
    }
    // A zero direction gives no facing, so the last rotation is kept in that case.
    if (data.Direction.SqrMagnitude() > 0.0f)
    {
        transform().SetRotation(Platform::Quaternion::LookRotation(data.Direction, Platform::Vector3::Up()));
    }
    transform().SetPosition(data.Position);
}

// Accepts a contact only while the state is still Spawned. A friendly runner is passed through and
// the flight goes on; a contact without an agent skips the team test and counts as a hit. No
// damage is dealt here, as that is left to Explode.
bool BombFishLaunch::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)obj;
    if (!gameObject().ActiveInHierarchy() || EffectState.Get() != VTEffectState::Spawned)
    {
        return false;
    }
    Core::ITeamManager* teams = Core::VT::TeamManager();
    if (target != nullptr && teams != nullptr &&
        teams->IsFriendly(Object()->InputAuthority(), Object()->Id(), target->PlayerRef()))
    {
        return false;
    }
    HitWhereItIs();
    _localOnHit = true;
    return true;
}

void BombFishLaunch::OnTriggerStay(Platform::Collider& other)
{
    // Ground is settled here and never reaches the base handler. Each peer stops its own copy, but
    // only the authority changes the networked state.
    if (other.gameObject().Layer() == Platform::LayerMask::NameToLayer("Ground"))
    {
        _localOnHit = true;
        if (HasStateAuthority() && IsValidEffect())
        {
            EffectState = VTEffectState::Hit;
        }
        return;
    }
    VTNetworkEffect::OnTriggerStay(other);
}

// Works on whoever is in the box at the end of the flight, not on the runner that was touched.
// Unlike OnHit it makes no team test, so friendly runners are affected as well.
void BombFishLaunch::Explode(Platform::Net::NetworkRunner& runner, const Platform::Vector3& at)
{
    std::array<Platform::Collider*, EXPLOSION_COLLIDERS> colliders{};
    // The query takes half extents, so an explosion size of (6, 4, 6) reaches 3, 2 and 3 units
    // from the centre. The box stays aligned with the world axes whatever the flight's heading,
    // and at most EXPLOSION_COLLIDERS results are returned.
    const int found = Platform::Physics::OverlapBoxNonAlloc(
        at, _explosionAreaSize * 0.5f, std::span<Platform::Collider*>(colliders),
        Platform::Quaternion::Identity(), _playerLayerMask);
    const bool sparesOwner = EffectRow() != nullptr && EffectRow()->IgnoreOwner;
    std::set<VTHeroController*> done;
    for (int i = 0; i < found; ++i)
    {
        auto* runnerOf = colliders[static_cast<std::size_t>(i)]->GetComponentInParent<VTHeroController>();
        // A runner with several colliders in the box is hit once.
        if (runnerOf == nullptr || !done.insert(runnerOf).second ||
            (sparesOwner && runnerOf->NetworkId() == NetworkData.Get().OwnerId))
        {
            continue;
        }
        _hitPlayerRefs.insert(runnerOf->PlayerRef());
        // Built anew for each runner, because the target's network id goes into it.
        _buffData = SkillBuffList::For(_buffDurationMap, NetworkData.Get(), runnerOf->NetworkId(), runner);
        runnerOf->ApplyEffects(_buffData, OwnerPlayer(), _targetDamage);
    }
}

// The explosion must come before the buff list is cleared and before the base clean-up. Visual and
// sound need only the row and play on every peer that runs this; the damage also needs valid
// networked state and authority.
void BombFishLaunch::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    const Platform::Vector3 at = transform().Position();
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Visual(row->HitEffectId, at);
        PlaySound(row->EndSoundId);
    }
    if (hasState && HasStateAuthority())
    {
        Explode(runner, at);
    }
    ShowParticles(false);
    _localOnHit = false;
    _buffDurationMap.clear();
    VTNetworkEffect::Despawned(runner, hasState);
}

void BombFishLaunch::ShowParticles(bool shown)
{
    if (Platform::Transform* particles = _particleRoot.Get())
    {
        particles->gameObject().SetActive(shown);
    }
}

void BombFishLaunch::PlaySound(int soundId)
{
    // A sound id of zero or less means that the row has no sound.
    if (soundId > 0)
    {
        ItemKindShow::Sound(soundId, transform().Position(), Core::SoundManager::SameClipPlayType::Skip);
    }
}

} // namespace Vantrel::Engine::Item
