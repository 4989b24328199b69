#pragma once

#include "hero/movement/IPlatformRide.h"
#include "hero/movement/MovementLocalState.h"
#include "hero/movement/NetworkCharacterTransform.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/items/BoostEffectParam.h"
#include "match/core/levelobjects/model/ObjectStates.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/LocalStateHistory.h"
#include "platform/net/NetworkArray.h"
#include "platform/net/NetworkLinkedList.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine
{

class IAgent;
class VTNetworkObjectController;

// A runner's movement component: it moves the runner's character controller along the level once per tick,
// driven by the runner class, and carries the movement state every peer needs. Its tuning values are plain
// settings the agent overwrites from the runner's stats and the game constants; the defaults below hold until
// then. It is the one writer of the runner's motion: other subsystems change it through IRunnerMotion.
class HeroMovementController : public Platform::Cloneable<HeroMovementController, NetworkCharacterTransform>,
                               public IRunnerMotion
{
public:
    enum class MaxSpeedType : std::int32_t
    {
        Ground = 0,
        Air = 1,
        Slope = 2,
    };
    using CollisionAction =
        std::function<void(Platform::CollisionFlags flags, const Platform::Vector3& speed)>;

    // ---- settings from the runner's stats
    float MaxSpeed = 10.0f;
    float Endurance = 50.0f;
    float WireShootingSpeed = 60.0f;
    float WireStartMovingSpeed = 7.0f;
    float WireMovingAccel = 2.0f;
    float GroundMaxSpeed = 15.0f;
    float AirMaxSpeed = 15.0f;
    float SlopeMaxSpeed = 15.0f;
    float GroundFriction = 0.0f;
    float AirFriction = 0.0f;
    float SlopeFriction = 0.0f;
    float WallSlideFriction = 0.0f;
    float WallClimbFriction = 0.0f;
    float GravityRatio = 1.0f;
    float GroundAccel = 10.0f;
    float AirAccel = 10.0f;
    float SlideBrake = 0.0f;
    float GroundDeceleration = 40.0f;
    float AirDeceleration = 40.0f;
    float GroundMaxSpeedLerpSpeed = 1.0f;
    float AirMaxSpeedLerpSpeed = 1.0f;
    float SlopeMaxSpeedLerpSpeed = 1.0f;
    // ---- settings from the environment constants
    float Gravity = 20.0f;
    float OriginalGravity = 20.0f;
    float FallMaxSpeed = 10.0f;
    // ---- settings from the system constants
    float RotationSpeed = 100.0f;
    float SingleJumpInitVerticalSpeed = 10.0f;
    float SingleJumpInitHorizontalSpeed = 0.0f;
    float DoubleJumpInitVerticalSpeed = 10.0f;
    float DoubleJumpInitHorizontalSpeed = 0.0f;
    float JumpVerticalAccel = 10.0f;
    float JumpHorizontalAccel = 0.0f;
    float WallJumpInitVerticalSpeed = 10.0f;
    float WallJumpInitHorizontalSpeed = 10.0f;
    float WallJumpHorizontalMaxSpeed = 8.0f;
    float WallJumpVerticalAccel = 10.0f;
    float WallJumpHorizontalAccel = 10.0f;
    float WallClimbingMaxSpeed = 5.0f;
    float SingleJumpMaxDuration = 1.0f;
    float DoubleJumpMaxDuration = 0.5f;
    std::int32_t JumpMaxCount = 2;
    float SlopeAngle = 20.0f;
    float FrictionEffectiveness = 1.0f;
    float IdleHorizontalThreshold = 3.0f;
    float SlideEndThreshold = 3.0f;
    float SlideBeginThreshold = 5.0f;
    float WallSlideThreshold = 0.2f;
    float GroundToWallSpeed = 8.0f;
    float WallToWallSpeedRatio = 1.0f;
    float HorizontalSpeedMin = 0.1f;
    float SlopeBoostThreshold = 0.0f;
    float TrailRatio = 0.5f;
    float GroundRollMotionRatio = 0.5f;
    float SlopeBoostRatio = 0.5f;
    float TimingBoostAdditionalSpeed = 0.5f;
    float BoostAdditionalSpeed = 0.5f;
    float WindBoostAdditionalSpeed = 0.5f;
    float BuffBoostAdditionalGroundMaxSpeed = 0.5f;
    float BuffBoostAdditionalAirMaxSpeed = 0.5f;
    float BuffBoostAdditionalMaxSpeed = 0.5f;
    float BuffBoostGroundAccel = 0.5f;
    float BuffBoostAirAccel = 0.5f;
    float BuffBoostDuration = 0.5f;
    float InstantBoostDuration = 1.0f;
    float FeverTimeGroundMaxAdditionalSpeed = 0.0f;
    float FeverTimeAirMaxAdditionalSpeed = 0.0f;
    float FeverTimeSlopeAdditionalSpeed = 0.0f;

    // ---- networked state, after the networked transform's own
    Platform::Net::Networked<bool> IsGrounded{this, "IsGrounded"};
    Platform::Net::Networked<bool> IsForcedMovement{this, "IsForcedMovement"};
    Platform::Net::Networked<Platform::Vector3> SlideDirection{this, "SlideDirection"};
    Platform::Net::Networked<Platform::Vector3> JumpDirection{this, "JumpDirection"};
    // Points from the runner into the wall.
    Platform::Net::Networked<Platform::Vector3> WallDirection{this, "WallDirection"};
    Platform::Net::Networked<std::int32_t> JumpedCount{this, "JumpedCount"};
    Platform::Net::Networked<Platform::Net::TickTimer> JumpTimer{this, "JumpTimer"};
    // The steering direction of this tick.
    Platform::Net::Networked<Platform::Vector2> InputDirection{this, "InputDirection"};
    Platform::Net::Networked<bool> IsStartInstantBoost{this, "IsStartInstantBoost"};
    Platform::Net::Networked<Platform::Net::TickTimer> InstantBoostTimer{this, "InstantBoostTimer"};
    Platform::Net::Networked<Platform::Vector2> BoostDirection{this, "BoostDirection"};
    // Units per second.
    Platform::Net::Networked<Platform::Vector3> Velocity{this, "Velocity",
                                                         &HeroMovementController::OnVelocityChanged};
    Platform::Net::NetworkLinkedList<Item::BoostEffectParam, 6> BoostEffectParam{
        this, "BoostEffectParam", &HeroMovementController::OnBoostEffect};
    // The stat-fed settings (MaxSpeed to SlopeMaxSpeedLerpSpeed, in declaration order) as the state
    // authority last used them, so that a predicting peer steps with the buffs only the authority knows.
    // Every peer, the authority too, steps with these values once they are published.
    Platform::Net::NetworkArray<float, MovementLocalState::StatSettingCount> StatSettings{this,
                                                                                          "StatSettings"};
    Platform::Net::Networked<bool> HasStatSettings{this, "HasStatSettings"};

    // ---- per peer
    // The direction the runner runs in when it auto-runs or turns.
    Platform::Vector2 AutoRunDirection;
    // Called with the new velocity whenever it changes.
    std::vector<std::function<void(const Platform::Vector3&)>> VelocityChangedCallback;

    HeroMovementController() = default;
    HeroMovementController(const HeroMovementController& other) = default;

    VTNetworkObjectController* NetworkController() const { return _networkController; }
    // The current reference speed: MaxSpeed with the buff boost's extra.
    float CurMaxSpeed() const { return MaxSpeed + _local.BuffAdditionalMaxSpeed; }
    // Debug text of the step (nothing writes into it).
    const std::string& DebugMsg() const { return _debugText; }

    // The per-tick step, on every peer that simulates the runner: gravity, jumps, caps, steering, slides and
    // walls decide the speed; the character controller moves by it, and the speed really covered is kept.
    void Move();
    // Whether a jump may start; it then starts in the next step.
    bool BeginJump();
    // Leaves the ground at once, counting one more jump.
    void ForceJump();
    // The jump has ended: only gravity acts from now on.
    void EndJump();
    // Whether the runner is fast enough for a ground slide.
    bool BeginSlide();
    // Keeps the endurance's share of the speed (at most 99 %).
    void Stumble() override;
    // A short raise of the caps and accelerations; a new one restarts its timer.
    void BuffBoost() override;
    // The runner flies on with the velocity the boost service set, in the boost's direction.
    void InstantBoost(const Platform::Vector2& boostDirection);
    // Raised caps until the next reset.
    void FeverTimeBoost();
    // ---- IRunnerMotion
    Platform::Vector3 CurrentVelocity() const override { return Velocity.Get(); }
    bool OnGround() const override { return IsGrounded.Get(); }
    void SetVelocity(const Platform::Vector3& velocity) override;
    void SetHorizontalSpeed(float speed) override;
    void SetVerticalSpeed(float speed) override;
    void Stop() override;
    void Throw(const Platform::Vector3& velocity) override;
    void DropSteering() override;
    void LaunchBoost(const Platform::Vector2& facing, const Platform::Vector3& direction) override;
    void LaunchWindBoost(const Platform::Vector2& facing, const Platform::Vector3& direction) override;
    void BoostBy(const Platform::Vector3& extra) override;
    void BoostAt(const Platform::Vector3& velocity) override;
    void ClearBoostDirection() override;
    void BeginForcedMotion() override;
    void EndForcedMotion() override;
    void ForceVelocity(const Platform::Vector3& velocity) override;
    void SetAutoRunDirection(const Platform::Vector2& direction) override;
    void LeaveOneJump() override;
    void SetGroundMaxSpeed(float speed) override;
    void PlaceAt(const Platform::Vector3& position) override;
    void CarryBy(const Platform::Vector3& offset) override;
    void PushThrough(const Platform::Vector3& displacement) override;
    void TeleportTo(const Platform::Vector3& position) override;

    // Back to the state of a fresh spawn: no speed, no jump, no boost, no item.
    void Reset();
    // The ground below the runner is steeper than SlopeAngle (false without measuring while jumping, when
    // checkJumping is set).
    bool OnSlope(bool checkJumping);
    // The direction projected onto the ground of the last slope probe, normalised (zero when too short).
    Platform::Vector3 GetSlopeDirection(const Platform::Vector3& direction) const;
    // The speed cap of the kind; a current speed above the limit keeps a cap that comes down to it at
    // `lerpSpeed` per second. `startAction` runs when the kind changes.
    float CalcMaxSpeed(MaxSpeedType type, float& currentSpeed, float speedLimit, float lerpSpeed,
                       const std::function<void()>& startAction = {});
    // The ground angle of the last slope probe, in degrees.
    float LastSlopeAngle() const { return _slopeAngle; }
    MaxSpeedType LastMaxSpeedType() const { return static_cast<MaxSpeedType>(_local.CapKindValue); }
    // The per-peer extras, timers and directions the step reads.
    const MovementLocalState& LocalState() const { return _local; }
    // Distance moved since spawn, in world units.
    float MoveDistance() const { return _moveDistance; }
    // The level objects that move this runner in its step (see IPlatformRide); adding one twice keeps one.
    void AddRide(IPlatformRide& ride);
    void RemoveRide(IPlatformRide& ride);
    bool HasRide(const IPlatformRide& ride) const;
    // A one-shot reaction run once at the end of the next step.
    void SetOnCollisionAction(CollisionAction action) { _onCollisionAction = std::move(action); }

    void Awake() override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    // The component tick: ends expired boosts and updates the catch-up by rank.
    void FixedUpdateNetwork() override;

protected:
    void SaveLocalState(Platform::Net::Tick tick) override;
    void RestoreLocalState(Platform::Net::Tick tick) override;

private:
    struct StepSpeeds;

    void OnVelocityChanged();
    void OnBoostEffect();
    float DeltaTime() const;
    // The runner's agent, or null before one is found.
    IAgent* Agent() const;
    // Sets an animator switch through the agent (nothing without one).
    void SetAgentBool(std::string_view name, bool value);
    ObjectStates::MovementStates CurrentMovementState() const;
    void SetMovementStateIfAgent(ObjectStates::MovementStates state);
    float ReferenceSpeed() const
    {
        return (MaxSpeed + _local.BuffAdditionalMaxSpeed) * 2.0f - GroundFriction;
    }
    float FacingX() const;

    // ---- step parts
    void ApplyJump(StepSpeeds& speeds);
    float ApplyCap(StepSpeeds& speeds);
    void ApplyInput(StepSpeeds& speeds, float cap);
    void ApplySlide(StepSpeeds& speeds);
    void Face(const Platform::Vector3& direction);
    void UpdateGroundFlag(Platform::CollisionFlags flags, const Platform::Vector3& motion, bool onSlope);
    void UpdateLooks(bool onSlope, const Platform::Vector3& slopeDirection);
    void ChangeGroundMotion(const Platform::Vector3& motion, bool onSlope);
    void ChangeAirMotion();
    void HandleWallSlide(Platform::CollisionFlags flags, const Platform::Vector3& motion);
    void BoostByRank();
    // The state authority publishes its stat-fed settings; every peer then takes the published values.
    void FollowStatSettings();
    void WriteJumpMetric(const char* name, std::int32_t value) const;
    void MoveWithRides(Platform::Net::Tick tick);

    VTNetworkObjectController* _networkController = nullptr;
    MovementLocalState _local;
    Platform::Net::LocalStateHistory<MovementLocalState> _localHistory;
    CollisionAction _onCollisionAction;
    std::vector<Platform::Ref<IPlatformRide>> _rides;
    float _moveDistance = 0.0f;
    Platform::RaycastHit _slopeHit;
    Platform::RaycastHit _wallForwardHit;
    float _slopeAngle = 0.0f;
    // The slope probe of the last OnSlope hit ground.
    bool _slopeProbeHit = false;
    std::string _debugText;
};

} // namespace Vantrel::Engine
