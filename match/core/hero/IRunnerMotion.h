#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine
{

// The changes skills, items and level objects make to a runner's motion. The runner's movement is the one
// writer of its motion state: everyone else pushes, stops, boosts, holds, places or retunes the runner
// through these operations, and the movement step carries the result on from its next tick. Each operation
// is a plain write of the state it names; only the placing operations move the runner by themselves.
class IRunnerMotion
{
public:
    virtual ~IRunnerMotion() = default;

    // The runner's velocity, in units per second.
    virtual Platform::Vector3 CurrentVelocity() const = 0;
    // The runner stood on the ground at its last movement step.
    virtual bool OnGround() const = 0;

    // ---- speeds
    // The runner goes on at `velocity`.
    virtual void SetVelocity(const Platform::Vector3& velocity) = 0;
    // Only the horizontal part of the velocity changes.
    virtual void SetHorizontalSpeed(float speed) = 0;
    // Only the vertical part of the velocity changes.
    virtual void SetVerticalSpeed(float speed) = 0;
    // No speed and no steering: the runner stands where it is.
    virtual void Stop() = 0;
    // The steering is dropped and the runner is thrown at `velocity`.
    virtual void Throw(const Platform::Vector3& velocity) = 0;
    // The steering of this tick is dropped; the speed stays.
    virtual void DropSteering() = 0;
    // The runner keeps only the endurance's share of its speed.
    virtual void Stumble() = 0;

    // ---- boosts
    // A short raise of the speed caps and accelerations.
    virtual void BuffBoost() = 0;
    // A boost flight along `direction` at the boost speed, the runner turned to `facing`.
    virtual void LaunchBoost(const Platform::Vector2& facing, const Platform::Vector3& direction) = 0;
    // A boost flight along `direction` at the wind boost speed, the runner turned to `facing`.
    virtual void LaunchWindBoost(const Platform::Vector2& facing, const Platform::Vector3& direction) = 0;
    // A boost flight with `extra` added to the velocity the runner has.
    virtual void BoostBy(const Platform::Vector3& extra) = 0;
    // A boost flight at `velocity`.
    virtual void BoostAt(const Platform::Vector3& velocity) = 0;
    // The direction of a boost flight is forgotten.
    virtual void ClearBoostDirection() = 0;

    // ---- holds
    // Gravity, jumps, caps and steering stop acting: the runner moves only at the velocity it is given.
    virtual void BeginForcedMotion() = 0;
    virtual void EndForcedMotion() = 0;
    // The runner is held in forced motion at `velocity`.
    virtual void ForceVelocity(const Platform::Vector3& velocity) = 0;

    // ---- running on
    // The direction the runner runs in when it auto-runs or turns.
    virtual void SetAutoRunDirection(const Platform::Vector2& direction) = 0;
    // One jump is left in the air.
    virtual void LeaveOneJump() = 0;
    // The ground speed cap, as the runner's stats now give it.
    virtual void SetGroundMaxSpeed(float speed) = 0;

    // ---- placing (these move the runner at once; the speed and steering stay)
    // The runner is put at `position`, where every peer sees it as it moved.
    virtual void PlaceAt(const Platform::Vector3& position) = 0;
    // The runner's place moves by `offset`, through anything in the way (a carrying platform's motion).
    virtual void CarryBy(const Platform::Vector3& offset) = 0;
    // The runner's character controller moves it by `displacement`, stopped by what is in the way.
    virtual void PushThrough(const Platform::Vector3& displacement) = 0;
    // The runner jumps to `position`: the other peers show it there at once instead of moving it there.
    virtual void TeleportTo(const Platform::Vector3& position) = 0;
};

} // namespace Vantrel::Engine
