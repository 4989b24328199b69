#pragma once

#include "hero/anim/IAnimationAgent.h"
#include "hero/controller/AgentAnimatorParameters.h"
#include "hero/controller/AgentItemSlot.h"
#include "hero/controller/AgentLife.h"
#include "hero/controller/AgentParryGauge.h"
#include "hero/controller/AgentStatusEffects.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/INetworked.h"
#include "match/core/hero/NetState.h"
#include "match/core/items/NetworkedItemSlot.h"
#include "match/core/levelobjects/model/IStatsOwner.h"
#include "match/core/levelobjects/model/ObjectStates.h"
#include "match/core/skills/effects/NetworkActionData.h"
#include "match/core/skills/effects/ObjectActionData.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkDictionary.h"
#include "platform/net/NetworkLinkedList.h"
#include "platform/net/Networked.h"
#include "platform/net/Rpc.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/IControllerColliderHitHandler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class Animator;
class Collider;
} // namespace Vantrel::Platform
namespace Vantrel::Platform::Net
{
class NetworkAnimator;
}
namespace Vantrel::Engine::Item
{
class IWireAbility;
}

namespace Vantrel::Engine
{

class IDeadZoneController;
class IPlayer;
class StatsStorage;
class VTObject;

// The networked component that makes a runner an agent of the match: its life state, hit points, status
// effects, held item, parry gauge, condition and movement states and animator switch. The state authority
// alone changes the networked state; every peer reacts to the changes in the change callbacks. The runner
// class derives from it and brings the members of IAgent that belong to a runner. The networked state is
// declared here, in its wire order; the life, the status effects, the item slot, the parry gauge and the
// animator parameters are parts of their own that work on it, and the agent forwards to them.
class VTNetworkObjectController : public Platform::Net::NetworkBehaviour,
                                  public INetworked,
                                  public IAgent,
                                  public IStatsOwner,
                                  public IAnimationAgent,
                                  public Platform::IControllerColliderHitHandler
{
public:
    using PlayerRefType = Platform::Net::PlayerRef;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;
    using MovementStates = ObjectStates::MovementStates;
    using ObjectConditions = ObjectStates::ObjectConditions;
    static constexpr std::size_t StatusEffectCapacity = AgentStatusEffects::Capacity;
    // The animator parameters the agent and the movement write, in registration order.
    static constexpr std::size_t AnimationParameterCount = AgentAnimatorParameters::Count;
    static const std::array<std::string_view, AnimationParameterCount>& AnimationParameterNames()
    {
        return AgentAnimatorParameters::Names();
    }

    // ---- networked state, in order
    Platform::Net::Networked<NetState> _state{this, "State",
                                              &VTNetworkObjectController::OnStateChangedCallback};
    Platform::Net::NetworkDictionary<std::int32_t, NetworkActionData, StatusEffectCapacity>
        _networkStatusEffects{this, "_networkStatusEffects",
                              &VTNetworkObjectController::OnStatusEffectsChanged};
    // The hero id.
    Platform::Net::Networked<std::int32_t> DataID{this, "DataID"};
    // The hero level.
    Platform::Net::Networked<std::int32_t> Level{this, "Level"};
    Platform::Net::Networked<float> _currentHp{this, "CurrentHp",
                                               &VTNetworkObjectController::OnCurrentHpChanged};
    Platform::Net::Networked<Platform::Net::TickTimer> ItemCoolDownTimer{this, "ItemCoolDownTimer"};
    Platform::Net::NetworkLinkedList<Item::NetworkedItemSlot, 1> ItemSlots{
        this, "ItemSlots", &VTNetworkObjectController::OnItemSlotChangedCallback};
    Platform::Net::Networked<float> ParryGauge{this, "ParryGauge"};
    Platform::Net::Networked<Platform::Net::TickTimer> ParryCooldownTimer{this, "ParryCooldownTimer"};
    Platform::Net::Networked<bool> ActiveAnimator{this, "ActiveAnimator",
                                                  &VTNetworkObjectController::OnActiveAnimatorChanged};
    Platform::Net::Networked<ObjectConditions> _conditionState{
        this, "ConditionState", &VTNetworkObjectController::OnConditionStateChanged};
    Platform::Net::Networked<MovementStates> _movementState{
        this, "MovementState", &VTNetworkObjectController::OnMovementStateChanged};

    // From the input authority to the state authority: the player asks for its runner's death (restart).
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority> RPC_OnDead{
        this, "RPC_OnDead", &VTNetworkObjectController::OnDeadCall};

    // ---- hooks other components attach to
    std::function<void(float damage)> OnDamageAction;
    std::function<void(std::int32_t buffId)> OnAddBuffAction;
    std::function<void()> MovementStateChangedAction;
    // Invoked by the runner class when its component is disabled.
    Platform::Event<> OnDisableAction;
    // The dead zone the agent is in, for the death effect.
    IDeadZoneController* DeadZoneController = nullptr;

    ~VTNetworkObjectController() override;

    // ---- virtual operations, in slot order
    Platform::Net::NetworkObject* NetObject() const override;
    Platform::Net::NetworkId NetworkId() const override;
    PlayerRefType PlayerRef() const override { return _playerRef; }
    bool IsActivated() const override;
    float CurrentHp() const override { return _life.Hp(); }
    void SetCurrentHp(float value) override { _life.SetHp(value); }
    bool IsValid() const override;
    Platform::Transform* EffectTransform() const override;
    NetState State() const override { return _life.State(); }
    bool IsLocal() const override;
    bool IsDead() const override;
    Engine::OrbAcquireDelayTimer* OrbAcquireDelayTimer() override;
    HeroMovementController* NetworkCC() const override { return _cc; }
    IRunnerMotion* Motion() const override;
    const IStatusEffectHost* StatusEffects() const override { return &_statusEffects; }
    void Awake() override;
    virtual void UpdateData();
    virtual void InitState();
    virtual void OnStateChanged();
    void OnDead() override;
    void DespawnObject() override;
    void CancelWire(bool releaseWire) override;
    bool TryBlockStatusEffect(const Data::BuffData& toBlock, std::int32_t& blockedBuffId) const override;
    bool TryBlockDamage(std::int32_t& blockedBuffId) const override;
    void ApplyEffects(const std::vector<BuffApplication>& buffs) override;
    void ApplyEffects(const std::vector<BuffApplication>& buffs, PlayerRefType attackerRef,
                      float damage) override;
    void ApplyStatusEffect(const ObjectActionData& objectActionData,
                           std::unique_ptr<StatusEffect::IStatusEffect> effect) override;
    StatusEffect::IStatusEffect* GetStatusEffect(Data::BuffType buffType) const override;
    virtual void UpdateHpUI() {}
    // The hit feedback; the base has none and completes at once.
    virtual Platform::Task<void> HitEffect();
    virtual void LifeOrbAcquisitionEffect() {}
    virtual void ManaOrbAcquisitionEffect() {}
    void ApplyDamage(PlayerRefType attackerRef, float damage, bool showText) override;
    bool IsTargetOn() const override;
    void RemoveStatusEffect(Data::BuffType buffType) override;
    void RemoveStatusEffect(std::int32_t buffId) override;
    virtual void AcquireItem();
    virtual void UseItem();
    void SetItem(const Data::ItemData& item, std::int32_t itemLevel, bool reuseItem) override;
    void DecreaseItemCount() override;
    virtual void OnItemSlotChanged();
    ObjectConditions ConditionState() const override { return _conditionState.Get(); }
    void SetConditionState(ObjectConditions value) override { _conditionState = value; }
    MovementStates MovementState() const override { return _movementState.Get(); }
    void SetMovementState(MovementStates value) override { _movementState = value; }

    // ---- library callbacks
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

    // ---- state
    // Stores the owning player and writes its text form into the object model.
    void SetPlayerRef(PlayerRefType value);
    // State authority: the life state (the hero spawner sets Active before the spawn).
    void SetState(NetState value) { _life.SetState(value); }
    IPlayer* Player() const { return _player; }
    // The player's stats storage (looked up each time: the registry may replace it).
    StatsStorage* Stats() const;
    VTObject* Object3D() const { return _vtObject; }
    Platform::Net::NetworkAnimator* NetworkAnimator() const { return _nma; }
    Platform::Animator* Animator() const;
    // The character model's transform.
    Platform::Transform* NmaTm() const;
    bool IsGrounded() const;
    Platform::Vector3 Velocity() const;
    bool IsParrying() const { return MovementState() == MovementStates::Parrying; }
    bool IsJumping() const;
    // The runner may turn and steer (not on the wire).
    bool Flippable() const;
    // The groggy status has ended: back to Active.
    void ResetController();
    // Called by the stats storage whenever its stats change: the 22 movement stats into the movement
    // component. While ApplyEffects runs the pushes wait and one push follows at its end (nothing in between
    // reads the pushed values).
    void UpdateHeroStats() override;
    bool IsStatsAuthority() const override { return HasStateAuthority(); }

    // ---- what the animator state behaviours see
    MovementStates AnimMovementState() const override { return MovementState(); }
    void SetAnimMovementState(MovementStates state) override { SetMovementState(state); }
    bool IsAnimAgentValid() const override { return IsValid(); }
    bool IsAnimAgentGrounded() const override { return IsGrounded(); }
    float AnimHorizontalVelocity() const override { return Velocity().x; }
    bool IsHiddenFromThisPeer() const override;
    Platform::Event<>& DisableAction() override { return OnDisableAction; }

    // ---- movement commands
    void UseJump();
    void ForceJump();
    void ShootWire();

    // ---- animator
    void SetTrigger(std::string_view name);
    // A trigger the animator does not have as a trigger (a bool of the same name included) is skipped; the
    // first such request of each name is logged as a warning.
    void SetTrigger(int hash);
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    // The registered hash of the parameter; 0 for a name that was not registered.
    int GetAnimationHash(std::string_view name) const;
    void RegisterAnimationHash();

    // ---- status effects
    StatusEffect::IStatusEffect* GetStatusEffect(std::int32_t buffId) const;
    bool HasStatusEffect(std::int32_t buffId) const;
    // Some entry of the networked table is a buff of the type (every peer).
    bool HasNetworkBuff(Data::BuffType buffType) const;
    // Some entry of the networked table blocks input (every peer).
    bool IsStatusInputBlocked() const;
    std::size_t LiveStatusEffectCount() const { return _statusEffects.LiveCount(); }

    // ---- parry
    bool IsParryReady() const;
    // State authority: spends one charge for the hero's parry buff.
    void UseParry();
    void GetParryState(std::int32_t& usableCount, float& recoveryRatio, float& cooldownRatio) const;

    // ---- item slot
    // The slot holds something (even a placeholder awaiting its item).
    bool FullItem() const;
    // Some slot is ready with uses left.
    bool CanUseItem() const;

    // Contacts of the character controller while moving: the collision reactions (state authority).
    void OnControllerColliderHit(const Platform::ControllerColliderHit& hit) override;

protected:
    VTNetworkObjectController();
    VTNetworkObjectController(const VTNetworkObjectController& other);

    // Ends a Damaged condition one tick duration later (when the object still exists).
    Platform::Task<void> DelayChangeCondition(ObjectConditions value);

    // Remembers the attacker of damage taken (for the record of who made the runner groggy).
    void RecordAttacker(PlayerRefType attackerRef) { _life.RecordAttacker(attackerRef); }

    bool _useSkillAfterUseItem = false;
    bool _objectReady = false;

private:
    void OnStateChangedCallback() { OnStateChanged(); }
    void OnStatusEffectsChanged(const std::vector<std::pair<std::int32_t, NetworkActionData>>& previous);
    void OnCurrentHpChanged(const float& previous);
    void OnItemSlotChangedCallback() { OnItemSlotChanged(); }
    void OnActiveAnimatorChanged();
    void OnConditionStateChanged();
    void OnMovementStateChanged(const MovementStates& previous);
    void OnDeadCall();
    void EnterGroggy();
    void DeathReactionOnDespawn(Platform::Net::NetworkRunner& runner);
    void ApplyGameConstants();
    void DeactivateAllStatusEffects();
    void HideAllStatusEffectObjects();
    void PlaySoundAtAgent(int soundId);
    Platform::Net::Tick TicksAfter(float seconds) const;
    void ApplyEffectsHeld(const std::vector<BuffApplication>& buffs, PlayerRefType attackerRef, float damage);
    void ReleaseStatsPush();

    Platform::Net::NetworkAnimator* _nma = nullptr;
    HeroMovementController* _cc = nullptr;
    Platform::Collider* _collider = nullptr;
    VTObject* _vtObject = nullptr;
    Item::IWireAbility* _wireAbility = nullptr;
    PlayerRefType _playerRef;
    IPlayer* _player = nullptr;
    // Nested ApplyEffects calls holding the stat pushes, and whether a push waits.
    int _statsPushHolds = 0;
    bool _statsPushPending = false;
    Engine::OrbAcquireDelayTimer* _orbAcquireDelayTimer = nullptr;

    // ---- the parts, over the networked state above (a copy builds its own over its own state)
    AgentLife _life{*this, _state, _currentHp};
    AgentStatusEffects _statusEffects{*this, _networkStatusEffects};
    AgentItemSlot _itemSlot{*this, ItemCoolDownTimer, ItemSlots};
    AgentParryGauge _parryGauge{*this, ParryGauge, ParryCooldownTimer};
    AgentAnimatorParameters _animatorParameters{*this};
};

} // namespace Vantrel::Engine
