/*
 * Runs a networked skill effect from spawn to despawn. Spawned resolves the table rows and the
 * owner, Step advances the effect tick by tick, and Despawned writes the mission records and
 * empties the object for its next use. Contacts arrive through the trigger callbacks, go to OnHit
 * or the destruction check, and when accepted are stamped in _tickCollisions, which Step prunes. A
 * Hit or Destroy state ends the effect through OnStateChanged, while a run-out timer ends it
 * directly in Step. Both despawns happen only with state authority.
 */
#include "skills/effect/VTNetworkEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/DestructionType.h"
#include "data/tables/EffectData.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/SkillData.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/UtilsSceneTree.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/MissionRecord.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "skills/effect/RotateByParentVelocity.h"

namespace Vantrel::Engine
{
namespace
{

// A level below 1 is read as level 1, so skill 12 at level 0 asks for level 1 of skill 12. An id
// of 0 or less gives null without a table lookup.
const nlohmann::json* LevelData(std::int32_t skillId, std::int32_t level)
{
    return skillId > 0 ? Data::DataManager::Instance().GetSkillLevelData(skillId, level < 1 ? 1 : level)
                       : nullptr;
}

// Without a team manager nobody counts as friendly, so CheckCollisionTarget then filters no agent
// out.
bool IsFriendly(Platform::Net::PlayerRef me, Platform::Net::NetworkId myId, Platform::Net::PlayerRef other)
{
    Core::ITeamManager* teams = Core::VT::TeamManager();
    return teams != nullptr && teams->IsFriendly(me, myId, other);
}

void SetBoxEnabled(Platform::Component& self, bool enabled)
{
    if (auto* box = self.GetComponentInChildren<Platform::BoxCollider>(true))
    {
        box->SetEnabled(enabled);
    }
}

} // namespace

void VTNetworkEffect::Spawned()
{
    NetworkBehaviour::Spawned();
    _spawnCancellation = std::make_unique<Platform::CancellationTokenSource>();
    Platform::Net::NetworkRunner* runner = Runner();
    _playerRef = Object()->InputAuthority();
    SetBoxEnabled(*this, true);
    // A row that is already set wins over the networked id. Despawned nulls it, so a reused object
    // looks its row up again here.
    if (_effectData == nullptr)
    {
        const auto* row = Data::DataManager::Instance().EffectData().Find(NetworkData.Get().EffectDataId);
        _effectData = row != nullptr && *row ? row->get() : nullptr;
    }
    if (HasStateAuthority())
    {
        // The record is changed on a copy and assigned back whole, which keeps the fields not
        // touched here, such as SkillId and Scale.
        VTEffectData data = NetworkData.Get();
        data.TargetId = Platform::Net::NetworkId();
        data.StartTick = runner != nullptr ? runner->Tick() : Platform::Net::Tick();
        // Taken before OnParentRootChanged below can attach the effect to an anchor, so this is
        // the local position as spawned.
        data.Position = transform().LocalPosition();
        NetworkData = data;
        EffectState = VTEffectState::Spawned;
    }
    _owner = AgentManager::Get(_playerRef);
    // The effect judges its own destructible contacts unless another destructor has been set by
    // now.
    if (_ownDestructor == nullptr)
    {
        _ownDestructor = this;
    }
    ClearTrails();
    // The record and the parent as spawned, on every peer.
    OnNetworkStructChanged();
    OnParentRootChanged();
    if (_effectData == nullptr)
    {
        return;
    }
    if (Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(_effectData->StartSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    // The component is added only when missing, because a reused object may still carry the one
    // from an earlier life. The cast gives a null controller when the owner is absent or of
    // another type.
    if (_effectData->RotateByParentVelocity)
    {
        auto* tilt = GetComponent<RotateByParentVelocity>();
        if (tilt == nullptr)
        {
            tilt = &gameObject().AddComponent<RotateByParentVelocity>();
        }
        tilt->SetEnabled(true);
        tilt->SetController(dynamic_cast<VTNetworkObjectController*>(_owner.Get()));
    }
}

void VTNetworkEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    SetBoxEnabled(*this, false);
    if (_spawnCancellation != nullptr)
    {
        _spawnCancellation->Cancel();
        _spawnCancellation.reset();
    }
    // Must run before the clear below: the records are built from _hitPlayerRefs and name
    // _playerRef, and an empty list writes nothing.
    WriteMissionRecords();
    _hitPlayerRefs.clear();
    _targets.clear();
    _target = nullptr;
    _owner = nullptr;
    _effectData = nullptr;
    _skillData = nullptr;
    _skillLevelData = nullptr;
    _isHitAgent = false;
    _itemId = 0;
    // What the next user of this pooled object must not inherit.
    _tickCollisions.clear();
    _buffData.clear();
    _skillDestructionData = nullptr;
    // EffectState is networked, so the break text is tried only while state exists, and before the
    // base class finishes its own despawn.
    if (hasState)
    {
        ShowEffectOnDestruction();
    }
    NetworkBehaviour::Despawned(runner, hasState);
}

// Writes one ItemAttack for the effect's player and one ItemHit per entry in the hit list. With
// three entries that is one attack record with TargetCount 3 and value 1, then three hit records
// of value 1. An effect that hit nobody, or has no player, writes nothing.
void VTNetworkEffect::WriteMissionRecords() const
{
    IGamePlayDataManager* records = IGamePlayDataManager::Instance();
    if (records == nullptr || _hitPlayerRefs.empty() || _playerRef.IsNone())
    {
        return;
    }
    MissionRecord attack;
    attack.MeasureType = Data::MissionMeasureType::Count;
    attack.MeasureValue = 1.0f;
    attack.Properties.emplace_back(Data::MissionPropertyType::TargetCount,
                                   static_cast<std::int32_t>(_hitPlayerRefs.size()));
    records->UpdateGamePlayData(_playerRef, Data::MissionType::ItemAttack, attack);
    MissionRecord hit;
    hit.MeasureType = Data::MissionMeasureType::Count;
    hit.MeasureValue = 1.0f;
    for (const Platform::Net::PlayerRef& player : _hitPlayerRefs)
    {
        records->UpdateGamePlayData(player, Data::MissionType::ItemHit, hit);
    }
}

void VTNetworkEffect::ShowEffectOnDestruction()
{
    if (EffectState.Get() == VTEffectState::Destroy)
    {
        UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show, transform().Position(),
                                            "Break!", Platform::Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    }
}

void VTNetworkEffect::FixedUpdateNetwork()
{
    if (Runner() != nullptr && HasStateAuthority())
    {
        Step(static_cast<float>(Runner()->Tick().Raw));
    }
}

// Steps at a fractional tick between two snapshots: From 100, To 102 and Alpha 0.25 give 100 +
// 0.25 * 2 = 100.5.
void VTNetworkEffect::FollowTick(const Platform::Net::SnapshotInterpolation& at)
{
    const float from = static_cast<float>(at.From.Raw);
    Step(from + at.Alpha * (static_cast<float>(at.To.Raw) - from));
}

// Old contacts are dropped first, then the OnFixedUpdateNetwork hook runs, then the life timer is
// checked. While IsActivated is false none of this happens, so an effect that is not yet activated
// does not expire here.
void VTNetworkEffect::Step(float floatTick)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !IsActivated())
    {
        return;
    }
    FixedDetectCollision();
    FixedLogicUpdate(floatTick);
    // The state is set before the despawn. OnStateChanged does not react to Expired, so the
    // despawn has to be made here, and the break text, shown for Destroy alone, stays away.
    if (HasStateAuthority() && LifeTimer.Get().IsRunning() && LifeTimer.Get().Expired(*runner))
    {
        EffectState = VTEffectState::Expired;
        runner->Despawn(*Object());
    }
}

void VTNetworkEffect::FixedDetectCollision()
{
    UpdateTickCollision();
}

void VTNetworkEffect::FixedLogicUpdate(float floatTick)
{
    OnFixedUpdateNetwork(floatTick);
}

void VTNetworkEffect::UpdateTickCollision()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    const std::int32_t now = runner->Tick().Raw;
    // Drops contacts whose window has passed, measured with the runner's own tick and not with
    // floatTick. If the window were 0.5 s and a tick 0.02 s, a contact stamped at tick 100 would
    // go at tick 125. The small tolerance keeps a float product just under the window from costing
    // one more tick.
    std::erase_if(_tickCollisions,
                  [&](const auto& entry) {
                      return static_cast<float>(now - entry.second) * runner->DeltaTime() >=
                             COLLISION_TICK_TIME - 1e-4f;
                  });
}

void VTNetworkEffect::OnTriggerStay(Platform::Collider& other)
{
    if (!IsValidEffect() || !IsValidCollision(other.InstanceId()))
    {
        return;
    }
    // Targets are tested only with state authority, while the destruction check below runs on
    // every peer that gets the callback.
    if (HasStateAuthority())
    {
        CheckCollisionTarget(other);
    }
    CheckCollisionDestructor(other);
}

// Unlike OnTriggerStay, this tests targets without asking for state authority, so an OnHit reached
// this way must check authority itself before it changes the game.
void VTNetworkEffect::OnOverlapStayLocal(Platform::Collider& other)
{
    if (!IsValidEffect() || !IsValidCollision(other.InstanceId()))
    {
        return;
    }
    CheckCollisionTarget(other);
    CheckCollisionDestructor(other);
}

// Removes the agent from _targets but leaves its stamp in _tickCollisions, so stepping out and
// back in does not restart the contact window.
void VTNetworkEffect::OnTriggerExit(Platform::Collider& other)
{
    if (!HasStateAuthority() || !IsValidEffect())
    {
        return;
    }
    IAgent* agent = other.GetComponentInParent<IAgent>();
    if (agent != nullptr && agent->NetObject() != nullptr && agent->NetObject()->IsValid())
    {
        _targets.erase(agent->PlayerRef());
    }
}

void VTNetworkEffect::CheckCollisionTarget(Platform::Collider& other)
{
    IAgent* agent = other.GetComponentInParent<IAgent>();
    if (agent == nullptr || agent->NetObject() == nullptr || !agent->NetObject()->IsValid() || !IsActivated())
    {
        return;
    }
    // A missing row filters just as IgnoreOwner does. The filter drops everyone the team manager
    // calls friendly, not the owner alone.
    if ((_effectData == nullptr || _effectData->IgnoreOwner) &&
        IsFriendly(Object()->InputAuthority(), Object()->Id(), agent->PlayerRef()))
    {
        return;
    }
    // Only an accepted hit is stamped; a false from OnHit leaves the collider unmarked. The key is
    // the collider, so an agent with two colliders can get two entries.
    if (OnHit(other.gameObject(), agent) && Runner() != nullptr)
    {
        _tickCollisions[other.InstanceId()] = Runner()->Tick().Raw;
    }
}

void VTNetworkEffect::CheckCollisionDestructor(Platform::Collider& other)
{
    // The identity test keeps the effect from being broken by its own colliders. After that
    // _ownDestructor alone decides whether the other object breaks it.
    IDestruction* destruction = other.GetComponentInParent<IDestruction>();
    if (destruction == nullptr || destruction == this || _ownDestructor == nullptr ||
        !_ownDestructor->GetDestructionResult(*destruction))
    {
        return;
    }
    OnDestruction();
    if (Runner() != nullptr)
    {
        _tickCollisions[other.InstanceId()] = Runner()->Tick().Raw;
    }
}

// Derives the skill, level and destruction rows from the networked record. A lookup that finds
// nothing leaves the earlier pointer in place, which is why Despawned has to null them between
// uses.
void VTNetworkEffect::OnNetworkStructChanged()
{
    if (!HasState())
    {
        return;
    }
    const VTEffectData& data = NetworkData.Get();
    const Data::DataStore& store = Data::DataManager::Instance();
    if (const auto* skill = store.Skills().Find(data.SkillId); skill != nullptr && *skill)
    {
        _skillData = skill->get();
    }
    if (_skillData != nullptr)
    {
        _skillLevelData = LevelData(_skillData->ID, data.SkillLevel);
    }
    if (_skillLevelData != nullptr && _skillLevelData->is_object() &&
        _skillLevelData->contains("destruction_type"))
    {
        // A name that matches no DestructionType is treated as A, so the lookup below always has a
        // key.
        const std::string name = Tools::JsonValueExtension::Get(_skillLevelData, "destruction_type");
        const Data::DestructionType type =
            Data::EnumFromName<Data::DestructionType>(name).value_or(Data::DestructionType::A);
        if (const auto* row = store.SkillDestructionData().Find(type); row != nullptr && *row)
        {
            _skillDestructionData = row->get();
        }
    }
    // In Spawned this runs before OnParentRootChanged, so an effect that finds its anchor ends up
    // with the row's scale instead of the record's.
    transform().SetLocalScale(data.Scale);
}

// The state value stays Destroy through the despawn requested here, and Despawned reads it to
// decide on the break text.
void VTNetworkEffect::OnStateChanged()
{
    const VTEffectState state = EffectState.Get();
    if ((state == VTEffectState::Hit || state == VTEffectState::Destroy) && HasStateAuthority() &&
        Runner() != nullptr)
    {
        Runner()->Despawn(*Object());
    }
}

void VTNetworkEffect::OnParentRootChanged()
{
    if (!HasState())
    {
        return;
    }
    const Platform::Net::NetworkId parentId = ParentRoot.Get();
    // Without a valid parent id the effect goes back under its pool, but only if it has a parent
    // now; one at the scene root stays there.
    if (!parentId.IsValid())
    {
        if (Platform::Transform* pool = _pool.Get(); pool != nullptr && transform().Parent() != nullptr)
        {
            transform().SetParent(pool, true);
        }
        return;
    }
    Platform::Net::NetworkObject* parent = nullptr;
    // The row must be resolved first because it names the anchor. If the row, the parent object or
    // the anchor is missing on this peer, the effect keeps its present placement.
    if (_effectData == nullptr || Runner() == nullptr || !Runner()->TryFindObject(parentId, parent))
    {
        return;
    }
    Platform::Transform* anchor =
        Tools::Utils::RecursiveFindChild(&parent->transform(), _effectData->ParentName);
    if (anchor == nullptr)
    {
        return;
    }
    Platform::Transform& placed = transform();
    // Parent first, then the local values: they are meant relative to the anchor and would
    // otherwise be applied against the old parent.
    placed.SetParent(anchor, false);
    placed.SetLocalPosition(_effectData->Position);
    placed.SetLocalEulerAngles(_effectData->Rotation);
    placed.SetLocalScale(_effectData->Scale);
    // Once attached, the row's MoveDirection replaces the Direction the record was spawned with,
    // written by the authority for all peers.
    if (HasStateAuthority())
    {
        VTEffectData data = NetworkData.Get();
        data.Direction = _effectData->MoveDirection;
        NetworkData = data;
    }
}

void VTNetworkEffect::OnEvent(const GamePhaseChangedEvent& e)
{
    // Stopping the timer makes the expiry check in Step fail, so the effect outlasts its life time
    // once either of these phases begins.
    if (IsValidEffect() && HasStateAuthority() &&
        (e.Phase == GamePhase::POTG || e.Phase == GamePhase::RoundResult))
    {
        LifeTimer = Platform::Net::TickTimer::None();
    }
}

} // namespace Vantrel::Engine
