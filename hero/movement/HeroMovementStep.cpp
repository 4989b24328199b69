#include "framework/sound/SoundManager.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/movement/IMovementBoostService.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantrel::Engine
{
namespace
{

using MovementStates = ObjectStates::MovementStates;
using Platform::Vector2;
using Platform::Vector3;

constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr int kRampSound = 68;
constexpr int kRampSoundOthers = 69;

bool IsZero(const Vector3& v)
{
    return v.SqrMagnitude() < 1e-10f;
}

bool IsZero(const Vector2& v)
{
    return v.SqrMagnitude() < 1e-10f;
}

float Clamp(float h, float max)
{
    return std::clamp(h, -max, max);
}

// The steering direction as the step may use it: a non-finite part reads as zero, and it is at most 1 long.
Vector2 SafeDirection(Vector2 d)
{
    d.x = std::isfinite(d.x) ? d.x : 0.0f;
    d.y = std::isfinite(d.y) ? d.y : 0.0f;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 1.0f)
    {
        d = Vector2(d.x / length, d.y / length);
    }
    return d;
}

float Finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

// The values the parts of one step share.
struct HeroMovementController::StepSpeeds
{
    Vector3 v;
    Vector2 d;
    MovementStates s = MovementStates::Null;
    float h = 0.0f;
    float vy = 0.0f;
    float vz = 0.0f;
    float dt = 0.0f;
    bool grounded = false;
    bool onSlope = false;
    bool slopeLanding = false;
    bool jumping = false;
    bool wallJump = false;
    bool parrying = false;
    Vector3 slopeDirection;
};

void HeroMovementController::Move()
{
    Platform::Net::NetworkRunner* runner = Runner();
    Platform::CharacterController* controller = Controller();
    if (runner == nullptr || controller == nullptr || !controller->Enabled() || !HasState())
    {
        return;
    }
    FollowStatSettings();
    StepSpeeds step;
    step.dt = runner->DeltaTime();
    step.v = Velocity.Get();
    step.d = SafeDirection(InputDirection.Get());
    step.s = CurrentMovementState();
    step.grounded = IsGrounded.Get();

    // The platforms under the runner move it first; the speed the step keeps is its own.
    MoveWithRides(runner->Tick());
    // The speeds the step starts from: non-finite parts read as zero, and a grounded runner does not keep
    // falling.
    const Vector3 p0 = transform().Position();
    step.h = Finite(step.v.x);
    step.vz = Finite(step.v.z);
    step.vy = step.grounded && step.v.y < 0.0f ? 0.0f : Finite(step.v.y);
    // The ground below: whether it is a slope, the facing projected onto it, and whether the runner lands on
    // a slope from a fall.
    step.onSlope = OnSlope(true);
    step.slopeDirection = GetSlopeDirection(transform().Forward());
    step.slopeLanding = step.onSlope && step.grounded && _local.BeforeGroundState == MovementStates::Falling;

    if (!IsForcedMovement.Get() && (!IsStartInstantBoost.Get() || step.slopeLanding))
    {
        // Gravity pulls the runner down, and the fall is held to its top speed.
        step.vy -= step.dt * Gravity * GravityRatio;
        if (Gravity * step.vy < 0.0f)
        {
            step.vy = std::copysign(std::min(std::fabs(step.vy), FallMaxSpeed), step.vy);
        }
        ApplyJump(step);
        const float cap = ApplyCap(step);
        ApplyInput(step, cap);
        // On a wall the runner does not move sideways; on the ground it is pressed down by its run speed so
        // that it keeps to the ground.
        if (step.s == MovementStates::WallSliding)
        {
            step.h = 0.0f;
        }
        else if (step.grounded && !step.jumping && _slopeProbeHit)
        {
            step.vy -= std::fabs(step.h);
        }
        // The runner turns towards the wall it leaves, its jump, its slide or its steering, in that order.
        Vector3 facing;
        if (step.s == MovementStates::WallSliding || step.s == MovementStates::WallJumping)
        {
            facing = -WallDirection.Get();
        }
        else if (step.jumping && !IsZero(JumpDirection.Get()))
        {
            facing = JumpDirection.Get();
        }
        else if (step.parrying && step.grounded)
        {
            facing = SlideDirection.Get();
        }
        else if (!IsZero(step.d))
        {
            facing = Vector3(step.d.x, step.d.y, 0.0f);
        }
        Face(Vector3(facing.x, 0.0f, 0.0f));
    }
    else if (IsStartInstantBoost.Get())
    {
        // In a boost flight the speeds stay as the boost set them; the runner turns towards the boost.
        const Vector2 boost = BoostDirection.Get();
        const Vector2 direction = IsZero(boost) ? step.d : boost;
        const float x = Finite(direction.x);
        if (x * x >= 1e-10f)
        {
            Face(Vector3(x, 0.0f, 0.0f));
            AutoRunDirection = Vector2(x, 0.0f);
        }
    }

    // The character controller moves by this tick's share of the speed and reports what it touched.
    const Vector3 motion(step.h, step.vy, step.vz);
    Platform::CollisionFlags flags = Platform::CollisionFlags::None;
    if (motion.SqrMagnitude() > kEpsilon && std::isfinite(motion.SqrMagnitude()))
    {
        flags = controller->Move(motion * step.dt);
    }
    // The speed kept is the one really covered (never more than asked), and the runner stays on the plane
    // z = 0.
    Vector3 p1 = transform().Position();
    _moveDistance += (p1 - p0).Magnitude();
    Vector3 covered = (p1 - p0) * static_cast<float>(runner->TickRate());
    if (covered.Magnitude() > motion.Magnitude())
    {
        covered = motion;
    }
    Velocity = covered;
    if (p1.z != 0.0f)
    {
        p1.z = 0.0f;
        transform().SetPosition(p1);
    }
    // Then the ground flag, the looks and the wall slide follow the move, and the one-shot collision reaction
    // runs.
    UpdateGroundFlag(flags, motion, step.onSlope);
    UpdateLooks(step.onSlope, step.slopeDirection);
    HandleWallSlide(flags, motion);
    if (_onCollisionAction)
    {
        CollisionAction action = std::move(_onCollisionAction);
        _onCollisionAction = nullptr;
        action(flags, motion);
    }
    // The boost service shows the slope dust when the runner runs on a slope at its ground top speed.
    if (IMovementBoostService* boosts = IMovementBoostService::Instance();
        boosts != nullptr && Agent() != nullptr)
    {
        boosts->TrySlopeEffect(*Agent());
    }
}

void HeroMovementController::ApplyJump(StepSpeeds& step)
{
    step.jumping = step.s == MovementStates::Jumping || step.s == MovementStates::WallJumping;
    step.wallJump = step.s == MovementStates::WallJumping;
    if (!step.jumping)
    {
        return;
    }
    const Platform::Net::NetworkRunner& runner = *Runner();
    if (!JumpTimer.Get().IsRunning())
    {
        const std::int32_t n = JumpedCount.Get();
        if (step.wallJump)
        {
            JumpDirection = -WallDirection.Get();
        }
        else
        {
            const float k =
                std::fabs(step.v.x) > kEpsilon ? Platform::Mathf::Round(step.v.x) : std::trunc(FacingX());
            JumpDirection = Vector3(k, 0.0f, 0.0f);
        }
        JumpTimer = Platform::Net::TickTimer::CreateFromSeconds(runner, n == 0 ? SingleJumpMaxDuration
                                                                               : DoubleJumpMaxDuration);
        float up = 0.0f;
        float side = 0.0f;
        if (step.wallJump)
        {
            up = WallJumpInitVerticalSpeed;
            side = std::min(WallJumpHorizontalMaxSpeed,
                            std::max(WallJumpInitHorizontalSpeed, std::fabs(step.v.y)));
        }
        else if (n == 0)
        {
            up = SingleJumpInitVerticalSpeed;
            side = SingleJumpInitHorizontalSpeed;
        }
        else
        {
            up = DoubleJumpInitVerticalSpeed;
        }
        step.vy = up;
        step.h += side * JumpDirection.Get().x;
        if (!step.wallJump && n > 0 && std::fabs(step.d.x) > kEpsilon &&
            (std::fabs(step.v.x) < DoubleJumpInitHorizontalSpeed || step.v.x * step.d.x <= 0.0f))
        {
            JumpDirection = Vector3(step.d.x >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
            step.h = JumpDirection.Get().x * DoubleJumpInitHorizontalSpeed;
        }
        JumpedCount = step.wallJump || step.onSlope || step.grounded ? n + 1 : JumpMaxCount;
    }
    if (JumpTimer.Get().Expired(runner))
    {
        EndJump();
        return;
    }
    // The pushes are added once in every tick the jump lasts, whatever the tick rate.
    const float ah = step.wallJump ? WallJumpHorizontalAccel : JumpHorizontalAccel;
    const float av = step.wallJump ? WallJumpVerticalAccel : JumpVerticalAccel;
    step.h += ah * JumpDirection.Get().x;
    step.vy += av;
}

float HeroMovementController::ApplyCap(StepSpeeds& step)
{
    float current = std::fabs(step.h);
    if (step.slopeLanding)
    {
        _local.BeforeGroundState = step.s;
        const float limit =
            SlopeMaxSpeed + _local.FeverSlopeAdditionalSpeed + _local.RankSlopeMaxAdditionalSpeed;
        // The slope-landing boost: part of the landing speed becomes run speed.
        auto landingBoost = [this, &step, &current]
        {
            const float a = std::fabs(step.v.y);
            if (a <= SlopeBoostThreshold)
            {
                return;
            }
            if (step.slopeDirection.y < 0.0f)
            {
                current = std::min(current + a * SlopeBoostRatio, CurMaxSpeed());
                step.h = FacingX() * current;
            }
            else if (step.slopeDirection.y > 0.0f && std::fabs(step.h) < kEpsilon)
            {
                current = std::min(current + a * SlopeBoostRatio, CurMaxSpeed());
                const float c = step.slopeDirection.x >= 0.0f ? -1.0f : 1.0f;
                step.h = c * current;
                step.d = Vector2(c, 0.0f);
            }
        };
        return CalcMaxSpeed(MaxSpeedType::Slope, current, limit, SlopeMaxSpeedLerpSpeed, landingBoost);
    }
    if (step.grounded)
    {
        const float limit = GroundMaxSpeed + _local.BuffAdditionalGroundMaxSpeed +
                            _local.FeverGroundMaxAdditionalSpeed + _local.RankGroundMaxAdditionalSpeed;
        return CalcMaxSpeed(MaxSpeedType::Ground, current, limit, GroundMaxSpeedLerpSpeed);
    }
    const float limit = AirMaxSpeed + _local.BuffAdditionalAirMaxSpeed + _local.FeverAirMaxAdditionalSpeed +
                        _local.RankAirMaxAdditionalSpeed;
    return CalcMaxSpeed(MaxSpeedType::Air, current, limit, AirMaxSpeedLerpSpeed);
}

void HeroMovementController::ApplyInput(StepSpeeds& step, float cap)
{
    step.parrying = step.s == MovementStates::Parrying;
    if (IsZero(step.d))
    {
        if (!step.parrying)
        {
            const float t = std::clamp(step.dt * (step.grounded ? GroundFriction : AirFriction), 0.0f, 1.0f);
            step.h *= 1.0f - t;
            if (std::fabs(step.h) < IdleHorizontalThreshold)
            {
                step.h = 0.0f;
            }
            step.h = Clamp(step.h, cap);
            SlideDirection = Vector3();
            return;
        }
        step.h = Clamp(step.h, cap);
        ApplySlide(step);
        return;
    }
    if (!step.parrying || !step.grounded)
    {
        const float along = step.v.x * step.d.x;
        if (along >= 0.0f && std::fabs(step.h) < cap)
        {
            const float a =
                step.grounded ? GroundAccel + _local.BuffGroundAccel : AirAccel + _local.BuffAirAccel;
            step.h += step.dt * a * step.d.x;
        }
        else if (along < 0.0f)
        {
            step.h += step.dt * step.d.x * (step.grounded ? GroundDeceleration : AirDeceleration);
        }
    }
    if (std::fabs(step.h) < HorizontalSpeedMin)
    {
        step.h = step.h < 0.0f ? -HorizontalSpeedMin : HorizontalSpeedMin;
    }
    step.h = Clamp(step.h, cap);
    if (!step.parrying)
    {
        SlideDirection = Vector3();
        return;
    }
    ApplySlide(step);
}

void HeroMovementController::ApplySlide(StepSpeeds& step)
{
    if (!step.grounded)
    {
        SlideDirection = Vector3();
        return;
    }
    Vector3 slide = SlideDirection.Get();
    if (IsZero(slide))
    {
        slide = Vector3(step.d.x, step.d.y, 0.0f);
    }
    if (std::fabs(slide.x) <= kEpsilon)
    {
        slide = Vector3(FacingX() >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    }
    SlideDirection = slide;
    step.h -= step.dt * slide.x * SlideBrake;
    step.h = slide.x * std::max(0.0f, step.h * slide.x);
    if (std::fabs(step.h) < SlideEndThreshold)
    {
        step.h = 0.0f;
    }
}

void HeroMovementController::Face(const Vector3& direction)
{
    if (IsZero(direction))
    {
        return;
    }
    const Platform::Quaternion target = Platform::Quaternion::LookRotation(direction);
    const float t = DeltaTime() * RotationSpeed;
    transform().SetRotation(t >= 1.0f ? target
                                      : Platform::Quaternion::Slerp(transform().Rotation(), target, t));
}

float HeroMovementController::CalcMaxSpeed(MaxSpeedType type, float& currentSpeed, float speedLimit,
                                           float lerpSpeed, const std::function<void()>& startAction)
{
    if (static_cast<std::int32_t>(type) != _local.CapKindValue)
    {
        _local.CapKindValue = static_cast<std::int32_t>(type);
        if (startAction)
        {
            startAction();
        }
    }
    if (currentSpeed - speedLimit <= 0.001f)
    {
        return speedLimit;
    }
    const float cap = std::max(speedLimit, currentSpeed - DeltaTime() * lerpSpeed);
    currentSpeed = cap;
    return cap;
}

void HeroMovementController::UpdateLooks(bool onSlope, const Vector3& slopeDirection)
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (_networkController == nullptr || runner == nullptr || !runner->IsForward())
    {
        return;
    }
    const float u = Velocity.Get().Magnitude();
    const float reference = ReferenceSpeed();
    const bool ramp = onSlope && u >= 0.5f * reference && IsGrounded.Get() &&
                      CurrentMovementState() == MovementStates::Running && slopeDirection.y < 0.0f;
    SetAgentBool("Ramp", ramp);
    SetAgentBool("TrailEffect", u >= TrailRatio * reference);
    if (ramp)
    {
        const int sound = HasInputAuthority() ? kRampSound : kRampSoundOthers;
        Core::SoundManager::Instance().Play(sound, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
}

} // namespace Vantrel::Engine
