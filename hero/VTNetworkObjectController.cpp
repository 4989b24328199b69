/*
 * Holds the shared base of a networked character: it finds its components, resets itself on spawn
 * and feeds stats and constants to the movement controller. Awake() gathers the components once,
 * and Spawned() resets the state through InitState(), which must know the player before it can
 * read level or stats. Stats live in StatsManager under the player reference and are copied into
 * the movement controller, so a changed stat affects movement only after UpdateHeroStats() runs
 * again. The state queries check for the movement controller and its network state before reading
 * from it.
 */
#include "hero/VTNetworkObjectController.h"

#include "data/tables/DataManager.h"
#include "data/tables/EnvConstData.h"
#include "data/tables/SystemConstData.h"
#include "framework/tools/NetworkExtensions.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/items/IBoostTrigger.h"
#include "match/core/items/IWireAbility.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace Vantrel::Engine
{

namespace
{

int PlayerLayer()
{
    // The layer is looked up by name on the first call and kept for the rest of the run.
    static const int layer = Platform::LayerMask::NameToLayer("Player");
    return layer;
}

// The object and everything below it (the model's renderers) on the layer.
void SetLayerBelow(Platform::Transform& root, int layer)
{
    root.gameObject().SetLayer(layer);
    for (Platform::Transform* child : root.Children())
    {
        SetLayerBelow(*child, layer);
    }
}

} // namespace

VTNetworkObjectController::VTNetworkObjectController() = default;

// Only the base part and _useSkillAfterUseItem are carried over. Component pointers, timers and
// state are not copied from the other object; the copy finds its own components in Awake().
VTNetworkObjectController::VTNetworkObjectController(const VTNetworkObjectController& other)
    : NetworkBehaviour(other), _useSkillAfterUseItem(other._useSkillAfterUseItem)
{
}

VTNetworkObjectController::~VTNetworkObjectController()
{
    // AgentManager must not keep a pointer to a destroyed controller.
    AgentManager::Remove(this);
}

Platform::Net::NetworkObject* VTNetworkObjectController::NetObject() const
{
    return Object();
}

Platform::Net::NetworkId VTNetworkObjectController::NetworkId() const
{
    // Before the network object exists this gives a default id, so callers need no null check of
    // their own.
    return Object() != nullptr ? Object()->Id() : Platform::Net::NetworkId();
}

bool VTNetworkObjectController::IsActivated() const
{
    return _life.IsActivated();
}

bool VTNetworkObjectController::IsValid() const
{
    return Tools::NetworkExtensions::IsValidBehaviour(this);
}

Platform::Transform* VTNetworkObjectController::EffectTransform() const
{
    // Effects follow the animated model when there is one, and the controller's own transform
    // otherwise.
    return _nma != nullptr ? &_nma->transform() : &transform();
}

bool VTNetworkObjectController::IsLocal() const
{
    // Local means input authority, not state authority: a host that simulates another player's
    // runner gets false here.
    return Object() != nullptr && Object()->HasInputAuthority();
}

bool VTNetworkObjectController::IsDead() const
{
    // The ready flag is passed in because the life state depends on whether Spawned() has finished
    // its reset.
    return _life.IsDead(_objectReady);
}

void VTNetworkObjectController::Awake()
{
    // The order matters further down: the ability search needs _vtObject, and Animator() reads
    // _animatorParameters, which has to be attached to _nma first.
    _cc = GetComponent<HeroMovementController>();
    _collider = GetComponentInChildren<Platform::Collider>(true);
    _vtObject = GetComponentInChildren<VTObject>(true);
    _wireAbility = _vtObject != nullptr ? _vtObject->FindAbility<Item::IWireAbility>() : nullptr;
    _nma = GetComponentInChildren<Platform::Net::NetworkAnimator>(true);
    _animatorParameters.Attach(_nma);
    if (Platform::Animator* animator = Animator())
    {
        // Starting from the animator's transform puts the model's whole hierarchy on the player
        // layer, not just its root.
        SetLayerBelow(animator->transform(), PlayerLayer());
    }
}

void VTNetworkObjectController::Spawned()
{
    if (_wireAbility == nullptr && _vtObject != nullptr)
    {
        // The object model caches its abilities when it wakes, which may come after this component's wake.
        _wireAbility = _vtObject->FindAbility<Item::IWireAbility>();
    }
    // The state is reset before _objectReady is set and the object becomes Active, so nothing that
    // checks the flag sees values from an earlier life.
    InitState();
    _objectReady = true;
    SetState(NetState::Active);
    // A pooled runner comes back from its death with its collider switched off; it is active again.
    if (_collider != nullptr)
    {
        _collider->SetEnabled(true);
    }
    if (Item::IBoostTrigger* boost = Item::IBoostTrigger::Instance())
    {
        boost->Initialize(*this);
    }
    // Handlers from an earlier spawn are dropped here, so whoever wants these callbacks has to
    // subscribe after Spawned().
    OnDamageAction = nullptr;
    OnAddBuffAction = nullptr;
    _player = PlayerManager::Get(PlayerRef());
    if (!HasStateAuthority())
    {
        // A copy that arrives with buffs already active (a late spawn, or one delayed by the network)
        // shows them as if they had just been added.
        OnStatusEffectsChanged({});
    }
}

void VTNetworkObjectController::InitState()
{
    if (_cc != nullptr)
    {
        // Auto-run starts to the right, whichever way an earlier life ended.
        _cc->AutoRunDirection = Platform::Vector2(1.0f, 0.0f);
    }
    _conditionState = ObjectConditions::Normal;
    _movementState = MovementStates::Idle;
    ItemCoolDownTimer = Platform::Net::TickTimer::None();
    // The player reference comes first, because the level, the stats and the model's data below
    // are all looked up through it.
    SetPlayerRef(Object()->InputAuthority());
    IPlayer* player = PlayerManager::Get(PlayerRef());
    // Without a player record the hero counts as level 1.
    Level = player != nullptr ? player->HeroLevel() : 1;
    UpdateData();
    // The parry gauge is filled from the stats, so this has to follow UpdateData(), which
    // refreshes them.
    _parryGauge.Fill(Stats());
    DeactivateAllStatusEffects();
    gameObject().SetLayer(PlayerLayer());
    if (_vtObject != nullptr)
    {
        _vtObject->gameObject().SetLayer(PlayerLayer());
    }
    RegisterAnimationHash();
}

// The steps build on each other: the stats are recalculated, the model takes its data, and then
// the results are pushed to the movement controller. A player without a stat storage skips the
// first step.
void VTNetworkObjectController::UpdateData()
{
    StatsManager& stats = StatsManager::Instance();
    if (stats.Get(PlayerRef()) != nullptr)
    {
        stats.UpdateStats(PlayerRef());
    }
    if (_vtObject != nullptr)
    {
        _vtObject->InitData(DataID.Get());
    }
    UpdateHeroStats();
    ApplyGameConstants();
}

StatsStorage* VTNetworkObjectController::Stats() const
{
    // The storage is looked up on each call and can be null, for instance before the player has
    // stats.
    return StatsManager::Instance().Get(PlayerRef());
}

void VTNetworkObjectController::UpdateHeroStats()
{
    // While a hold is active the push is put off and just noted. Three stat changes under one hold
    // leave a single pending flag, not three pushes.
    if (_statsPushHolds > 0)
    {
        _statsPushPending = true;
        return;
    }
    const StatsStorage* stats = Stats();
    if (_cc == nullptr || stats == nullptr)
    {
        return;
    }
    using Data::StatType;
    // These are plain copies, one field per stat. A new movement stat needs a line here, or the
    // controller keeps its old value.
    const StatsStorage& s = *stats;
    HeroMovementController& m = *_cc;
    m.MaxSpeed = s.GetValue(StatType::MaxSpeed);
    m.Endurance = s.GetValue(StatType::Endurance);
    m.WireShootingSpeed = s.GetValue(StatType::WireShootingSpeed);
    m.WireStartMovingSpeed = s.GetValue(StatType::WireStartMovingSpeed);
    m.WireMovingAccel = s.GetValue(StatType::WireMovingAccel);
    m.GroundMaxSpeed = s.GetValue(StatType::GroundMaxSpeed);
    m.AirMaxSpeed = s.GetValue(StatType::AirMaxSpeed);
    m.SlopeMaxSpeed = s.GetValue(StatType::SlopeMaxSpeed);
    m.GroundFriction = s.GetValue(StatType::GroundFriction);
    m.AirFriction = s.GetValue(StatType::AirFriction);
    m.SlopeFriction = s.GetValue(StatType::SlopeFriction);
    m.WallSlideFriction = s.GetValue(StatType::WallSlideFriction);
    m.WallClimbFriction = s.GetValue(StatType::WallClimbFriction);
    m.GravityRatio = s.GetValue(StatType::GravityRatio);
    m.GroundAccel = s.GetValue(StatType::GroundAccel);
    m.AirAccel = s.GetValue(StatType::AirAccel);
    m.SlideBrake = s.GetValue(StatType::SlideBrake);
    m.AirDeceleration = s.GetValue(StatType::AirDeceleration);
    m.GroundDeceleration = s.GetValue(StatType::GroundDeceleration);
    m.AirMaxSpeedLerpSpeed = s.GetValue(StatType::AirMaxSpeedLerpSpeed);
    m.GroundMaxSpeedLerpSpeed = s.GetValue(StatType::GroundMaxSpeedLerpSpeed);
    m.SlopeMaxSpeedLerpSpeed = s.GetValue(StatType::SlopeMaxSpeedLerpSpeed);
}

// Unlike the stats, these values are the same for every hero. The two tables are independent:
// without the environment row gravity stays as it was, and the system constants are still applied.
void VTNetworkObjectController::ApplyGameConstants()
{
    if (_cc == nullptr)
    {
        return;
    }
    const Data::DataManager& data = Data::DataManager::Instance();
    HeroMovementController& m = *_cc;
    if (const Data::EnvConstData* env = data.EnvConsts())
    {
        m.Gravity = env->Gravity;
        // Both fields start out equal, so the table's gravity stays known if Gravity is changed
        // later.
        m.OriginalGravity = env->Gravity;
        m.FallMaxSpeed = env->FallMaxSpeed;
    }
    const Data::SystemConstData* sys = data.SystemConsts();
    if (sys == nullptr)
    {
        return;
    }
    m.RotationSpeed = sys->RotationSpeed;
    m.SingleJumpInitVerticalSpeed = sys->SingleJumpInitVerticalSpeed;
    m.SingleJumpInitHorizontalSpeed = sys->SingleJumpInitHorizontalSpeed;
    m.DoubleJumpInitVerticalSpeed = sys->DoubleJumpInitVerticalSpeed;
    m.DoubleJumpInitHorizontalSpeed = sys->DoubleJumpInitHorizontalSpeed;
    m.JumpVerticalAccel = sys->JumpVerticalAccel;
    m.JumpHorizontalAccel = sys->JumpHorizontalAccel;
    m.WallJumpInitVerticalSpeed = sys->WallJumpInitVerticalSpeed;
    m.WallJumpInitHorizontalSpeed = sys->WallJumpInitHorizontalSpeed;
    m.WallJumpHorizontalMaxSpeed = sys->WallJumpHorizontalMaxSpeed;
    m.WallJumpVerticalAccel = sys->WallJumpVerticalAccel;
    m.WallJumpHorizontalAccel = sys->WallJumpHorizontalAccel;
    m.WallClimbingMaxSpeed = sys->WallClimbingMaxSpeed;
    m.SingleJumpMaxDuration = sys->SingleJumpMaxDuration;
    m.DoubleJumpMaxDuration = sys->DoubleJumpMaxDuration;
    m.JumpMaxCount = sys->JumpMaxCount;
    m.SlopeAngle = sys->SlopeAngle;
    m.FrictionEffectiveness = sys->FrictionEffectiveness;
    m.IdleHorizontalThreshold = sys->IdleHorizontalThreshold;
    m.SlideEndThreshold = sys->SlideEndThreshold;
    m.SlideBeginThreshold = sys->SlideBeginThreshold;
    m.WallSlideThreshold = sys->WallSlideThreshold;
    m.GroundToWallSpeed = sys->GroundToWallSpeed;
    m.WallToWallSpeedRatio = sys->WallToWallSpeedRatio;
    m.HorizontalSpeedMin = sys->HorizontalSpeedMin;
    m.SlopeBoostThreshold = sys->SlopeBoostThreshold;
    m.TrailRatio = sys->TrailRatio;
    m.GroundRollMotionRatio = sys->GroundRollMotionRatio;
    m.TimingBoostAdditionalSpeed = sys->TimingBoostAdditionalSpeed;
    m.BoostAdditionalSpeed = sys->BoostAdditionalSpeed;
    m.WindBoostAdditionalSpeed = sys->WindBoostAdditionalSpeed;
    m.BuffBoostAdditionalGroundMaxSpeed = sys->BuffBoostAdditionalGroundMaxSpeed;
    m.BuffBoostAdditionalAirMaxSpeed = sys->BuffBoostAdditionalAirMaxSpeed;
    m.BuffBoostAdditionalMaxSpeed = sys->BuffBoostAdditionalMaxSpeed;
    m.BuffBoostGroundAccel = sys->BuffBoostGroundAccel;
    m.BuffBoostAirAccel = sys->BuffBoostAirAccel;
    m.BuffBoostDuration = sys->BuffBoostDuration;
    m.SlopeBoostRatio = sys->SlopeBoostRatio;
    m.InstantBoostDuration = sys->InstantBoostDuration;
    m.FeverTimeGroundMaxAdditionalSpeed = sys->FeverTimeGroundMaxAdditionalSpeed;
    m.FeverTimeAirMaxAdditionalSpeed = sys->FeverTimeAirMaxAdditionalSpeed;
    m.FeverTimeSlopeAdditionalSpeed = sys->FeverTimeSlopeAdditionalSpeed;
}

void VTNetworkObjectController::SetPlayerRef(PlayerRefType value)
{
    _playerRef = value;
    if (_vtObject != nullptr)
    {
        // The model keeps its own player reference, so it is passed on here; writing _playerRef
        // directly would let the two drift apart.
        _vtObject->SetPlayerRef(value);
    }
}

Platform::Animator* VTNetworkObjectController::Animator() const
{
    return _animatorParameters.Animator();
}

Platform::Transform* VTNetworkObjectController::NmaTm() const
{
    Platform::Animator* animator = Animator();
    return animator != nullptr ? &animator->transform() : nullptr;
}

bool VTNetworkObjectController::IsGrounded() const
{
    // HasState() is asked before the networked value is read, so an object without network state
    // counts as not grounded. Velocity() uses the same check and returns zero.
    return _cc != nullptr && _cc->HasState() && _cc->IsGrounded.Get();
}

Platform::Vector3 VTNetworkObjectController::Velocity() const
{
    return _cc != nullptr && _cc->HasState() ? _cc->Velocity.Get() : Platform::Vector3();
}

bool VTNetworkObjectController::IsJumping() const
{
    const MovementStates state = MovementState();
    return state == MovementStates::Jumping || state == MovementStates::WallJumping;
}

bool VTNetworkObjectController::Flippable() const
{
    const MovementStates state = MovementState();
    // Facing is locked while the wire is shot or hooked; Turn() and the direction switch both rely
    // on this.
    return state != MovementStates::HookingWire && state != MovementStates::ShootingWire;
}

bool VTNetworkObjectController::IsHiddenFromThisPeer() const
{
    // The runner's own player still sees it under Stealth. HasState() comes before the buff query,
    // which reads networked data.
    return !IsLocal() && HasState() && HasNetworkBuff(Data::BuffType::Stealth);
}

Engine::OrbAcquireDelayTimer* VTNetworkObjectController::OrbAcquireDelayTimer()
{
    // Searched on first use and then kept; while nothing is found, each call searches again.
    if (_orbAcquireDelayTimer == nullptr && _vtObject != nullptr)
    {
        _orbAcquireDelayTimer = _vtObject->GetComponent<Engine::OrbAcquireDelayTimer>();
    }
    return _orbAcquireDelayTimer;
}

void VTNetworkObjectController::OnActiveAnimatorChanged()
{
    if (Platform::Animator* animator = Animator())
    {
        // The networked flag is applied to this peer's animator, so all peers switch it alike.
        animator->SetEnabled(ActiveAnimator.Get());
    }
}

} // namespace Vantrel::Engine
