#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/internal/NearbyColliders.h"

#include <vector>

namespace Vantrel::Platform
{

class CharacterController;
class PhysicsWorld;
struct ColliderSlot;

// What a character controller touched during one move, in the order it happened.
struct MotorContact
{
    ColliderSlot* slot = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 direction;
    float length = 0.0f;
};

// Moves a character controller's capsule through the world: a move is split into an up pass (the upward
// part of the motion plus the step offset), a side pass that slides along what it meets, and a down pass
// (the downward part plus the step taken back). Sweeps use the capsule grown by the skin width, so the
// capsule itself stays a skin width away from everything it touches. Surfaces steeper than the slope limit
// are walls: the side pass slides along them horizontally, and a step that would end on one is not taken.
// The step is only tried when the side pass without it met something (a step, a slope, a wall). The solid
// colliders within reach are collected once per move; every sweep of the move runs against those alone.
class ControllerMotor
{
public:
    struct Settings
    {
        float slopeLimit = 45.0f;
        float stepOffset = 0.3f;
        bool recoverOverlaps = true;
    };

    explicit ControllerMotor(PhysicsWorld& world) : _world(world) {}

    // Moves the capsule centre of `slot` by `motion`; returns the new centre. `contacts` receives the hits;
    // `pushedOut` tells whether the overlap recovery moved the capsule before the move.
    Vector3 Move(ColliderSlot& slot, const Vector3& center, const Vector3& motion, const Settings& settings,
                 CollisionFlags& flags, std::vector<MotorContact>& contacts, bool& pushedOut) const;

    // Pushes the capsule out of whatever it overlaps (at most a few iterations); returns the new centre.
    Vector3 Recover(ColliderSlot& slot, const Vector3& center) const;

    // Moves the capsule centre by `delta` in a straight line, stopping before anything solid except
    // `ignored`; returns the new centre.
    Vector3 MoveStraight(ColliderSlot& slot, const Vector3& center, const Vector3& delta,
                         const ColliderSlot* ignored) const;

    // Distance kept between the grown capsule and the surfaces it stops at.
    static constexpr float kContactOffset = 0.001f;

private:
    struct SweepHit
    {
        bool hit = false;
        float distance = 0.0f;
        Vector3 normal;
        Vector3 point;
        ColliderSlot* slot = nullptr;
    };
    struct Attempt
    {
        Vector3 center;
        CollisionFlags flags = CollisionFlags::None;
        std::vector<MotorContact> contacts;
        bool steep = false;
        // The side pass met something.
        bool sideHit = false;
    };

    SweepHit Sweep(ColliderSlot& slot, const Vector3& from, const Vector3& direction, float length,
                   const ColliderSlot* ignored) const;
    static float Advance(const SweepHit& hit, const Vector3& direction);
    Attempt Passes(ColliderSlot& slot, const Vector3& center, const Vector3& motion, float step,
                   float walkable, const Settings& settings) const;
    // Ground met above `stepTop` (a world height) counts as a wall.
    void SidePass(ColliderSlot& slot, Attempt& attempt, const Vector3& side, float walkable,
                  float stepTop) const;
    void DownPass(ColliderSlot& slot, Attempt& attempt, float distance, float walkable) const;

    void CollectNearby(ColliderSlot& slot, const Vector3& center, float reach) const;

    PhysicsWorld& _world;
    // The colliders of the move under way (empty outside a move: sweeps then ask the whole world).
    mutable NearbyColliders _nearby;
    mutable bool _nearbyReady = false;
};

} // namespace Vantrel::Platform
