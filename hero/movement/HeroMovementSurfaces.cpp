/*
 * Probes the ground and walls around the runner with rays and turns what they find into the ground
 * flag, movement state, jump count and velocity. OnSlope runs before the move and fills the slope
 * hit that GetSlopeDirection reads. After the move, UpdateGroundFlag settles landing or leaving
 * the ground, and HandleWallSlide then works from that flag and state. Both follow the velocity
 * Move has just stored, which is the speed covered, so the speed asked for is passed in separately
 * as motion.
 */
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/movement/IMovementBoostService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <cmath>
#include <limits>

namespace Vantrel::Engine
{
namespace
{

using MovementStates = ObjectStates::MovementStates;
using Platform::Vector3;

// The smallest positive float, so comparing with it is in effect a test for exactly zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr const char* kWallTag = "WallArea";

int GroundMask()
{
    return Platform::LayerMask::GetMask({"Ground"});
}

} // namespace

bool HeroMovementController::OnSlope(bool checkJumping)
{
    // Cleared first so that each early return reports no ground; Move presses the runner down only
    // when this is set.
    _slopeProbeHit = false;
    if (checkJumping && CurrentMovementState() == MovementStates::Jumping)
    {
        return false;
    }
    Platform::CharacterController* controller = Controller();
    if (controller == nullptr)
    {
        return false;
    }
    const int mask = GroundMask();
    const Vector3 position = transform().Position();
    const Vector3 down(0.0f, -1.0f, 0.0f);
    // The reach is half the height plus 0.5, so a controller 2 high probes 1.5 down. The side rays
    // start at the controller's centre height, one scaled radius to the left and right, and are
    // cast only if the middle ray misses.
    const float length = controller->Height() * 0.5f + 0.5f;
    const float r = controller->Radius() * transform().LossyScale().x;
    const Vector3 raised = position + Vector3(0.0f, controller->Center().y, 0.0f);
    const bool hit =
        Platform::Physics::Raycast(position, down, _slopeHit, length, mask) ||
        Platform::Physics::Raycast(raised + Vector3::Left() * r, down, _slopeHit, length, mask) ||
        Platform::Physics::Raycast(raised + Vector3::Right() * r, down, _slopeHit, length, mask);
    if (!hit)
    {
        return false;
    }
    _slopeProbeHit = true;
    // A zero normal has no angle and counts as flat. Flat ground returns false below but still
    // leaves the probe flag set.
    _slopeAngle =
        _slopeHit.normal.SqrMagnitude() > 0.0f ? Vector3::Angle(_slopeHit.normal, Vector3::Up()) : 0.0f;
    return _slopeAngle > SlopeAngle;
}

Vector3 HeroMovementController::GetSlopeDirection(const Vector3& direction) const
{
    Vector3 projected = direction;
    const Vector3 n = _slopeHit.normal;
    const float squared = n.SqrMagnitude();
    if (squared >= kEpsilon)
    {
        // Takes away the part of the direction along the normal; dividing by the squared length
        // lets the normal be of any length. Direction (1, 0, 0) on normal (-1, 1, 0) gives (0.5,
        // 0.5, 0), then about (0.71, 0.71, 0) at length 1. A positive y means uphill, a negative
        // one downhill.
        projected = direction - n * (Vector3::Dot(direction, n) / squared);
    }
    const float length = projected.Magnitude();
    // A direction straight into the surface leaves nothing to normalize, so the result is zero.
    return length > 1e-5f ? projected / length : Vector3();
}

void HeroMovementController::UpdateGroundFlag(Platform::CollisionFlags flags, const Vector3& motion,
                                              bool onSlope)
{
    const Platform::CharacterController* controller = Controller();
    bool grounded = true;
    if (controller != nullptr && controller->IsGrounded())
    {
        if (IsGrounded.Get())
        {
            return;
        }
    }
    else
    {
        // Without the controller's own ground contact, a slope still counts as ground when the
        // move touched sides and nothing else.
        grounded = onSlope && flags == Platform::CollisionFlags::Sides;
        if (grounded == IsGrounded.Get())
        {
            return;
        }
    }
    IsGrounded = grounded;
    if (_networkController != nullptr)
    {
        _networkController->SetBool("Grounded", grounded);
    }
    if (grounded)
    {
        ChangeGroundMotion(motion, onSlope);
    }
    else if (!onSlope || IsStartInstantBoost.Get())
    {
        ChangeAirMotion();
    }
}

void HeroMovementController::ChangeGroundMotion(const Vector3& motion, bool onSlope)
{
    if (!IsGrounded.Get())
    {
        return;
    }
    const MovementStates state = CurrentMovementState();
    if (state == MovementStates::WallSliding)
    {
        const Vector3 wall = WallDirection.Get();
        // WallDirection points into the wall, so its negative runs the runner away from it: a wall
        // on the right, (1, 0, 0), gives (-1, 0).
        AutoRunDirection = Platform::Vector2(-wall.x, -wall.y);
    }
    if (state != MovementStates::HookingWire && state != MovementStates::ShootingWire &&
        state != MovementStates::Parrying && state != MovementStates::Groggy)
    {
        // The next step reads this as a landing from a fall, and on a slope ApplyCap may then
        // grant its landing boost.
        _local.BeforeGroundState = MovementStates::Falling;
        SetMovementStateIfAgent(Velocity.Get().x != 0.0f ? MovementStates::Running : MovementStates::Idle);
    }
    JumpedCount = 0;
    if (onSlope)
    {
        // The stored velocity has lost the fall that the ground cut short. The vertical speed
        // asked for is put back because ApplyCap measures the landing boost from it in the next
        // step.
        Velocity = Vector3(Velocity.Get().x, motion.y, 0.0f);
    }
    else if (CurrentMovementState() == MovementStates::Running &&
             std::fabs(Velocity.Get().x) >= GroundRollMotionRatio * ReferenceSpeed() &&
             _networkController != nullptr)
    {
        _networkController->SetTrigger("GroundRoll");
    }
}

void HeroMovementController::ChangeAirMotion()
{
    if (IsGrounded.Get())
    {
        return;
    }
    const MovementStates state = CurrentMovementState();
    // Jumps, wall slides and other states are left as they are; only these three give way to
    // falling.
    if (state == MovementStates::Idle || state == MovementStates::Running || state == MovementStates::Turning)
    {
        SetMovementStateIfAgent(MovementStates::Falling);
        if (_networkController != nullptr)
        {
            _networkController->SetTrigger("JumpLoop");
        }
    }
}

void HeroMovementController::HandleWallSlide(Platform::CollisionFlags flags, const Vector3& motion)
{
    const MovementStates state = CurrentMovementState();
    const bool sliding = state == MovementStates::WallSliding;
    // A slide goes on without side contact so that the code below can notice where the wall ends.
    if (!Platform::HasFlags(flags, Platform::CollisionFlags::Sides) && !sliding)
    {
        return;
    }
    Platform::CharacterController* controller = Controller();
    if (controller == nullptr)
    {
        return;
    }
    const int mask = GroundMask();
    const Vector3 position = transform().Position();
    const Vector3 origin = position + controller->Center();
    const float length = controller->Radius() + 0.5f;
    // The right side is tried first, so with surfaces in reach on both sides the right one is
    // used.
    const bool hit = Platform::Physics::Raycast(origin, Vector3::Right(), _wallForwardHit, length, mask) ||
                     Platform::Physics::Raycast(origin, Vector3::Left(), _wallForwardHit, length, mask);
    if (hit)
    {
        const Platform::Collider* surface = _wallForwardHit.collider.Get();
        if (surface == nullptr || !surface->CompareTag(kWallTag))
        {
            if (sliding)
            {
                SetMovementStateIfAgent(MovementStates::Falling);
            }
            return;
        }
        if (!sliding)
        {
            SetMovementStateIfAgent(MovementStates::WallSliding);
            const float a = std::fabs(motion.x);
            float up = motion.y;
            // The entry speed along the wall comes from motion, as the wall has already cut the
            // stored velocity. From the ground it is at least GroundToWallSpeed. Rising in the
            // air, a run of 8 and a climb of 5 give 8 times the ratio; a falling runner keeps its
            // fall speed.
            if (IsGrounded.Get())
            {
                up = std::max(a, GroundToWallSpeed);
            }
            else if (motion.y > 0.0f)
            {
                up = std::max(a, motion.y) * WallToWallSpeedRatio;
            }
            Velocity = Vector3(0.0f, up, 0.0f);
        }
        Vector3 velocity = Velocity.Get();
        const float k = velocity.y > 0.0f ? WallClimbFriction : WallSlideFriction;
        // The brake is held to the current speed so that friction can stop the runner but not
        // reverse it: at 0.3 with a friction step of 0.5, the speed becomes 0.
        const float brake = std::min(std::fabs(velocity.y), k * DeltaTime());
        velocity.y -= std::copysign(brake, velocity.y);
        Velocity = velocity;
        // The normal points away from the wall, so this points into it; wall jumps and facing use
        // the opposite.
        WallDirection = -_wallForwardHit.normal;
        if (IMovementBoostService* boosts = IMovementBoostService::Instance())
        {
            boosts->CalcWallJumpState(CurrentMovementState(), *this);
        }
        return;
    }
    if (!sliding)
    {
        return;
    }
    // The centre rays miss once the runner's middle passes the wall's edge. This lower ray, cast
    // towards the last known wall, keeps the slide going while there is still a surface beside it.
    const Vector3 low(position.x, position.y - 0.5f, position.z);
    Platform::RaycastHit below;
    if (Platform::Physics::Raycast(low, WallDirection.Get(), below, length, mask))
    {
        return; // still on the wall
    }
    if (Velocity.Get().y > 0.0f)
    {
        const Vector3 wall = WallDirection.Get();
        Velocity = Vector3(wall.y * (wall.x >= 0.0f ? 1.0f : -1.0f), 0.0f, 0.0f);
        SetMovementStateIfAgent(MovementStates::Running);
    }
    else
    {
        SetMovementStateIfAgent(MovementStates::Falling);
    }
}

} // namespace Vantrel::Engine
