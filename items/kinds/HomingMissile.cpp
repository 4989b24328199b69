/*
 * Flies a missile from a networked record and explodes it when it despawns. Each tick first looks
 * for a target if there is none, then steers and moves; the authority writes the record and the
 * other peers place the model from it. Contacts only stop the flight and mark the hit: the area
 * damage is dealt later, in Despawned, so a hit, the ground and the end of its life share one
 * path. _stoppedHere is local to a peer and holds the missile still there once that peer has seen
 * a contact.
 */
#include "items/kinds/HomingMissile.h"

#include "data/tables/EffectData.h"
#include "framework/core/ITeamManager.h"
#include "framework/core/VT.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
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
#include <cmath>

namespace Vantrel::Engine
{
namespace
{

// Without a team manager nobody counts as a teammate.
bool IsFriendly(const Platform::Net::NetworkObject& self, Platform::Net::PlayerRef other)
{
    Core::ITeamManager* teams = Core::VT::TeamManager();
    return teams != nullptr && teams->IsFriendly(self.InputAuthority(), self.Id(), other);
}

// A zero direction has no heading to look along, so it gives the identity rotation.
Platform::Quaternion Heading(const Platform::Vector3& direction)
{
    return direction.SqrMagnitude() > 0.0f
               ? Platform::Quaternion::LookRotation(direction, Platform::Vector3::Up())
               : Platform::Quaternion::Identity();
}

} // namespace

// Only the model reference and the search interval are copied; the flight values are read from the
// level data again in Spawned. The reference points to the source's model until OnCloned maps it.
HomingMissile::HomingMissile(const HomingMissile& other)
    : Cloneable(other), _model(other._model), _recalculateTargetAfterTime(other._recalculateTargetAfterTime)
{
}

void HomingMissile::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

// The model stays hidden until Spawned shows it. OnHit relies on this too, as it refuses contacts
// while the model is inactive.
void HomingMissile::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

bool HomingMissile::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void HomingMissile::Spawned()
{
    ItemEffect::Spawned();
    Platform::Net::NetworkRunner* runner = Runner();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    _stoppedHere = false;
    const nlohmann::json* level = SkillLevelData();
    // Without level data the explosion size keeps the value it had before.
    if (level != nullptr)
    {
        _explosionAreaSize =
            Tools::StringExtensions::ToVector3(Tools::JsonValueExtension::Get(level, "explosion_size"));
    }
    _rotateSpeed = SkillLevelValues::Float(level, "rotate_speed");
    _maximumMoveSpeed = SkillLevelValues::Float(level, "maximum_move_speed");
    _moveAcceleration = SkillLevelValues::Float(level, "move_acceleration");
    // Start speed and activation delay are networked, so only the authority sets them; the three
    // values above are plain fields that each peer reads for itself.
    if (HasStateAuthority() && runner != nullptr)
    {
        ActivationDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, MISSILE_ACTIVATION_DELAY);
        VTEffectData data = NetworkData.Get();
        data.Speed = SkillLevelValues::Float(level, "move_speed");
        NetworkData = data;
    }
    transform().SetRotation(Heading(NetworkData.Get().Direction));
}

void HomingMissile::OnFixedUpdateNetwork(float floatTick)
{
    // Searching first lets a target found in this tick steer the missile in the same tick.
    TryRecalculateTarget();
    UpdateDirectionPosition(floatTick);
}

// Gives null for an unset id and also for an object the runner no longer finds, so a target that
// has left the match makes TryRecalculateTarget search again.
Platform::Net::NetworkObject* HomingMissile::TargetObject() const
{
    const Platform::Net::NetworkId id = NetworkData.Get().TargetId;
    Platform::Net::NetworkObject* found = nullptr;
    if (!id.IsValid() || Runner() == nullptr || !Runner()->TryFindObject(id, found))
    {
        return nullptr;
    }
    return found;
}

void HomingMissile::TryRecalculateTarget()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !HasStateAuthority() || _recalculateTargetAfterTime <= 0.0f ||
        TargetObject() != nullptr)
    {
        return;
    }
    // Halves go to the even count, as the default rounding does.
    const auto n = static_cast<std::int32_t>(
        std::nearbyint(_recalculateTargetAfterTime * static_cast<float>(runner->TickRate())));
    // An interval shorter than half a tick rounds to 0, for example 0.005 s at 60 ticks per
    // second, and would make the remainder below a division by zero.
    if (n == 0)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    // Searches are counted from the start tick: with n = 12 and a start at tick 100 they fall on
    // 112, 124 and so on. The result is stored even when it is no target, and the next search tick
    // tries again.
    if ((runner->Tick().Raw - data.StartTick.Raw) % n == 0)
    {
        data.TargetId = FindTarget();
        NetworkData = data;
    }
}

// Registry order decides, not distance. The user is taken from the network object's input
// authority, or from OwnerPlayer when there is no object.
Platform::Net::NetworkId HomingMissile::FindTarget() const
{
    const Platform::Net::PlayerRef user = Object() != nullptr ? Object()->InputAuthority() : OwnerPlayer();
    for (const IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->PlayerRef() != user && agent->IsTargetOn())
        {
            return agent->NetworkId();
        }
    }
    return Platform::Net::NetworkId();
}

void HomingMissile::UpdateDirectionPosition(float tick)
{
    (void)tick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (EffectRow() == nullptr || runner == nullptr || EffectState.Get() == VTEffectState::Hit ||
        _stoppedHere)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    if (HasStateAuthority())
    {
        const float dt = runner->DeltaTime();
        // Speed is raised first, so this tick's step already uses the new value. At speed 10 and a
        // tick of 0.02 s the distance passed on is 0.2.
        data.Speed = EffectFlight::SpeedUp(data.Speed, _moveAcceleration, dt, _maximumMoveSpeed);
        // Without a target the direction is left alone and the missile flies straight on. The aim
        // is taken from the recorded position before this tick's move.
        if (Platform::Net::NetworkObject* target = TargetObject())
        {
            const Platform::Vector3 aim = EffectFlight::AimPoint(
                target->transform(), target->GetComponentInChildren<Platform::CharacterController>());
            data.Direction = EffectFlight::Turn(data.Direction, EffectFlight::Toward(data.Position, aim),
                                                dt * _rotateSpeed);
        }
        data.Position = EffectFlight::Advance(data.Position, data.Direction, data.Speed * dt);
        NetworkData = data;
    }
    transform().SetRotation(Heading(data.Direction));
    transform().SetPosition(data.Position);
}

void HomingMissile::OnTriggerStay(Platform::Collider& other)
{
    // The activation delay comes before the ground test, so a missile launched while touching the
    // ground is not stopped at once.
    if (!IsActivated())
    {
        return;
    }
    if (StopAtGround(other))
    {
        return;
    }
    VTNetworkEffect::OnTriggerStay(other);
}

bool HomingMissile::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)obj;
    Platform::Transform* model = _model.Get();
    // Hiding the model below makes this test refuse further contacts on this peer. The Hit state
    // covers the case of a missile without a model.
    if ((model != nullptr && !model->gameObject().ActiveSelf()) || EffectState.Get() == VTEffectState::Hit)
    {
        return false;
    }
    // A teammate does not end it, whatever the row says about the owner.
    if (target != nullptr && Object() != nullptr && IsFriendly(*Object(), target->PlayerRef()))
    {
        return false;
    }
    if (model != nullptr)
    {
        model->gameObject().SetActive(false);
    }
    // Takes the position from the transform at the moment of contact, then sets the Hit state.
    HitWhereItIs();
    _stoppedHere = true;
    // Despawned passes this on to the hit metric; a stop at the ground does not set it.
    _isHitAgent = true;
    return true;
}

void HomingMissile::Explode(Platform::Net::NetworkRunner& runner)
{
    std::array<Platform::Collider*, EXPLOSION_COLLIDERS> colliders{};
    const Platform::Vector3 at = transform().Position();
    // The overlap call takes half extents, so a size of (4, 2, 2) is passed as (2, 1, 1). The mask
    // is a single bit, the "Player" layer's number shifted. At most EXPLOSION_COLLIDERS colliders
    // are returned; further ones in the box go unhurt.
    const int found = Platform::Physics::OverlapBoxNonAlloc(
        at, _explosionAreaSize * 0.5f, std::span<Platform::Collider*>(colliders),
        Platform::Quaternion::Identity(), 1 << Platform::LayerMask::NameToLayer("Player"));
    const auto buffs = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
    const float damage = SkillLevelValues::Float(SkillLevelData(), "target_damage");
    const bool ignoreOwner = EffectRow() != nullptr && EffectRow()->IgnoreOwner;
    for (int i = 0; i < found; ++i)
    {
        Platform::Collider* collider = colliders[static_cast<std::size_t>(i)];
        IAgent* agent = collider != nullptr ? collider->GetComponentInParent<IAgent>() : nullptr;
        auto* controller = collider != nullptr ? collider->GetComponentInParent<IAgent>() : nullptr;
        if (agent == nullptr || agent->NetObject() == nullptr || !agent->NetObject()->IsValid() ||
            controller == nullptr || controller->NetObject() == nullptr ||
            !controller->NetObject()->IsValid())
        {
            continue;
        }
        // IgnoreOwner spares the owner's teammates as well, since the test is friendliness and not
        // identity.
        if (ignoreOwner && IsFriendly(*Object(), agent->PlayerRef()))
        {
            continue;
        }
        _buffData = SkillBuffList::For(buffs, NetworkData.Get(), controller->NetworkId(), runner);
        _hitPlayerRefs.insert(agent->PlayerRef());
        controller->ApplyEffects(_buffData, OwnerPlayer(), damage);
    }
}

void HomingMissile::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    _stoppedHere = false;
    // The end visual and sound are placed where the missile is now, on each peer that has the row,
    // even when the network state is gone.
    const Platform::Vector3 at = transform().Position();
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Visual(row->EndEffectId, at);
        ItemKindShow::Sound(row->EndSoundId, at, Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    // The explosion reads the networked record for its buffs, so it needs the state to exist and
    // runs before the base's Despawned.
    if (hasState && HasStateAuthority())
    {
        Explode(runner);
    }
    if (hasState)
    {
        WriteItemHit(_isHitAgent);
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
