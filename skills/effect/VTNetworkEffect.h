#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/skills/effect/IDestruction.h"
#include "match/core/skills/effect/VTEffectData.h"
#include "match/core/skills/effects/ObjectActionData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRef.h"
#include "platform/net/Networked.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/toolkit/EventListener.h"
#include "skills/effect/VTEffectState.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Vantrel::Platform
{
class Collider;
class GameObject;
class Transform;
} // namespace Vantrel::Platform
namespace Vantrel::Engine::Data
{
struct BuffData;
struct EffectData;
struct SkillData;
struct SkillDestructionData;
} // namespace Vantrel::Engine::Data

namespace Vantrel::Engine
{

class IAgent;

// The base of every networked skill and item effect. The state authority spawns it from the pool with the
// owner as input authority and fills it before the spawn completes (SetData); every peer then sees it live,
// meet agents and destructible level objects in its trigger volume and end by lifetime, by a hit or by a
// destruction. Effects are never predicted: the state authority steps them in its ticks, clients once per
// applied tick, after that tick's physics. A pooled object keeps nothing of its last use.
class VTNetworkEffect : public Platform::Net::NetworkBehaviour,
                        public IDestruction,
                        public Platform::ITriggerHandler,
                        public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    static constexpr float DEFAULT_ROTATION = 90.0f;
    static constexpr float COLLISION_TICK_TIME = 0.25f;
    static constexpr float ACTIVATION_DELAY = 0.05f;

    Platform::Net::Networked<VTEffectData> NetworkData{this, "NetworkData",
                                                       &VTNetworkEffect::OnNetworkStructChanged};
    Platform::Net::Networked<Platform::Net::TickTimer> LifeTimer{this, "LifeTimer"};
    Platform::Net::Networked<VTEffectState> EffectState{this, "EffectState",
                                                        &VTNetworkEffect::OnStateChanged};
    Platform::Net::Networked<Platform::Net::NetworkId> ParentRoot{this, "ParentRoot",
                                                                  &VTNetworkEffect::OnParentRootChanged};

    // The effect takes part (delayed kinds wait for their activation delay).
    virtual bool IsActivated() const = 0;

    // Fills the effect before its spawn completes (state authority): the effect row, the skill and level,
    // the lifetime and the placement by the root (its yaw minus 90 turns the row's offset and direction), or
    // at the world position without a root.
    virtual void SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                         const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition);
    // Direction = the row's move direction turned by angle degrees about the forward axis.
    void SetDirectionFromAngle(float angle);
    virtual void MoveNetworkPosition(const Platform::Vector3& movedPosition);
    // Conveyor belts carry the effect (a value of the effect's prefab).
    bool IsAffectedByPlatformObject() const { return _isAffectedByPlatformObject; }
    virtual Platform::Vector3 GetRenderPosition(float floatTick) const;

    // The base rule of a contact: refused when the effect is gone or the target is friendly; otherwise the
    // target is kept and HitAnything is told.
    virtual bool OnHit(Platform::GameObject& obj, IAgent* target);
    virtual bool IsValidCollision(int colliderHash) const;

    const Data::SkillDestructionData* GetDestructionData() const override { return _skillDestructionData; }
    void OnDestruction() override;

    const Data::EffectData* EffectRow() const { return _effectData; }
    const Data::SkillData* SkillRow() const { return _skillData; }
    const nlohmann::json* SkillLevelData() const { return _skillLevelData; }
    IAgent* Owner() const { return _owner.Get(); }
    Platform::Net::PlayerRef OwnerPlayer() const { return _playerRef; }
    int ItemId() const { return _itemId; }
    std::size_t TickCollisionCount() const { return _tickCollisions.size(); }
    // Cancelled when this spawn ends (every peer): frame-loop sequences of an effect run under it, so none
    // outlives its spawn or reaches the next user of the pooled object. None outside a spawn.
    Platform::CancellationToken SpawnToken() const
    {
        return _spawnCancellation != nullptr ? _spawnCancellation->Token()
                                             : Platform::CancellationToken::None();
    }
    const std::vector<std::pair<const Data::BuffData*, ObjectActionData>>& BuffEntries() const
    {
        return _buffData;
    }

    // Every peer: the contact of a collider that stays inside the trigger volume (the state authority
    // decides agents, every peer destruction by level objects).
    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
    // Both checks without the authority test, for kinds that take contacts on their own peer.
    void OnOverlapStayLocal(Platform::Collider& other);

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void FixedUpdateNetwork() override;
    void FollowTick(const Platform::Net::SnapshotInterpolation& at) override;
    void OnEvent(const GamePhaseChangedEvent& e) override;

protected:
    VTNetworkEffect() = default;
    VTNetworkEffect(const VTNetworkEffect& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void FixedDetectCollision();
    virtual void FixedLogicUpdate(float floatTick);
    virtual void OnFixedUpdateNetwork(float floatTick) { (void)floatTick; }
    virtual void CheckCollisionDestructor(Platform::Collider& other);
    virtual void ShowEffectOnDestruction();
    virtual void OnNetworkStructChanged();
    virtual void OnStateChanged();
    virtual void OnParentRootChanged();

    void UpdateTickCollision();
    void CheckCollisionTarget(Platform::Collider& other);
    // The effect's object and network object are live.
    bool IsValidEffect() const;

    std::vector<std::pair<const Data::BuffData*, ObjectActionData>> _buffData;
    std::set<Platform::Net::PlayerRef> _hitPlayerRefs;
    // The agents met, held by handles: a runner despawned while the effect lives reads as null.
    std::map<Platform::Net::PlayerRef, Platform::Net::NetworkRef<IAgent>> _targets;
    Platform::Net::NetworkRef<IAgent> _target;
    IDestruction* _ownDestructor = nullptr;
    bool _isHitAgent = false;
    // Set on the kind's prefab.
    bool _isAffectedByPlatformObject = false;
    VANTREL_FIELD_NAMED(VTNetworkEffect, _isAffectedByPlatformObject, "isAffectedByPlatformObject");

private:
    // Every trail below the effect starts afresh (a pooled effect draws no streak from its last place).
    void ClearTrails();
    void Step(float floatTick);
    void WriteMissionRecords() const;

    Platform::Ref<Platform::Transform> _pool;
    const Data::EffectData* _effectData = nullptr;
    const Data::SkillData* _skillData = nullptr;
    const nlohmann::json* _skillLevelData = nullptr;
    const Data::SkillDestructionData* _skillDestructionData = nullptr;
    Platform::Vector3 _areaSize = Platform::Vector3::One();
    std::map<int, std::int32_t> _tickCollisions;
    std::unique_ptr<Platform::CancellationTokenSource> _spawnCancellation;
    Platform::Net::NetworkRef<IAgent> _owner;
    int _itemId = 0;
    Platform::Net::PlayerRef _playerRef;
};

} // namespace Vantrel::Engine
