// The changes other subsystems make to the runner's motion (IRunnerMotion): each writes the state it names,
// and the next step moves on from there.
#include "hero/movement/HeroMovementController.h"

#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"

namespace Vantrel::Engine
{

using Platform::Vector2;
using Platform::Vector3;

void HeroMovementController::SetVelocity(const Vector3& velocity)
{
    Velocity = velocity;
}

void HeroMovementController::SetHorizontalSpeed(float speed)
{
    // The change is made on a local copy and assigned back whole, so the vertical and depth speeds
    // carry over.
    Vector3 velocity = Velocity.Get();
    velocity.x = speed;
    Velocity = velocity;
}

void HeroMovementController::SetVerticalSpeed(float speed)
{
    const Vector3 velocity = Velocity.Get();
    Velocity = Vector3(velocity.x, speed, velocity.z);
}

void HeroMovementController::Stop()
{
    // The steering goes too: with it left set, ApplyInput would speed the runner up again in the
    // next step.
    Velocity = Vector3();
    InputDirection = Vector2();
}

void HeroMovementController::Throw(const Vector3& velocity)
{
    InputDirection = Vector2();
    Velocity = velocity;
}

void HeroMovementController::DropSteering()
{
    InputDirection = Vector2();
}

void HeroMovementController::LaunchBoost(const Vector2& facing, const Vector3& direction)
{
    // InstantBoost comes first so that the launch velocity is the last one written. The direction
    // is not normalized here, so its length scales the speed: (0.6, 0.8, 0) at a boost speed of 10
    // gives (6, 8, 0).
    InstantBoost(facing);
    Velocity = direction * BoostAdditionalSpeed;
}

void HeroMovementController::LaunchWindBoost(const Vector2& facing, const Vector3& direction)
{
    InstantBoost(facing);
    Velocity = direction * WindBoostAdditionalSpeed;
}

void HeroMovementController::BoostBy(const Vector3& extra)
{
    InstantBoost(Vector2());
    // The velocity is read after InstantBoost, so the extra adds to whatever that call leaves.
    Velocity = Velocity.Get() + extra;
}

void HeroMovementController::BoostAt(const Vector3& velocity)
{
    InstantBoost(Vector2());
    Velocity = velocity;
}

void HeroMovementController::ClearBoostDirection()
{
    // With no boost direction, a boost flight in Move turns the runner by its steering instead.
    BoostDirection = Vector2();
}

void HeroMovementController::BeginForcedMotion()
{
    IsForcedMovement = true;
}

void HeroMovementController::EndForcedMotion()
{
    IsForcedMovement = false;
}

void HeroMovementController::ForceVelocity(const Vector3& velocity)
{
    Velocity = velocity;
    // While this flag is set, Move skips gravity, jump, speed cap and input. It stays set until
    // EndForcedMotion, though a blocked move still lowers the stored velocity to the speed
    // covered.
    IsForcedMovement = true;
}

void HeroMovementController::SetAutoRunDirection(const Vector2& direction)
{
    AutoRunDirection = direction;
}

void HeroMovementController::LeaveOneJump()
{
    // At a count of 1, ApplyJump gives the next jump off no wall the double-jump speeds and
    // duration; landing sets the count back to 0.
    JumpedCount = 1;
}

void HeroMovementController::SetGroundMaxSpeed(float speed)
{
    GroundMaxSpeed = speed;
}

void HeroMovementController::PlaceAt(const Vector3& position)
{
    transform().SetPosition(position);
}

void HeroMovementController::CarryBy(const Vector3& offset)
{
    transform().SetPosition(transform().Position() + offset);
}

void HeroMovementController::PushThrough(const Vector3& displacement)
{
    if (Platform::CharacterController* character = Controller())
    {
        // The displacement is a distance, not a speed, and goes through the character controller,
        // whereas PlaceAt and CarryBy write the position directly.
        character->Move(displacement);
    }
}

void HeroMovementController::TeleportTo(const Vector3& position)
{
    Teleport(position);
}

} // namespace Vantrel::Engine
