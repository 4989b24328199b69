#pragma once

#include "platform/engine/math/Vector3.h"

#include <vector>

namespace Vantrel::Platform
{

class PhysicsWorld;
class Rigidbody;
struct ColliderSlot;

// Moves the bodies by one physics step: kinematic targets are applied, dynamic bodies get gravity, forces
// and drag, then move with their solid convex colliders sweeping ahead and sliding along what they meet.
class BodyIntegrator
{
public:
    explicit BodyIntegrator(PhysicsWorld& world) : _world(world) {}

    // Applies the MovePosition and MoveRotation targets of the bodies.
    void ApplyTargets(const std::vector<Rigidbody*>& bodies) const;
    // Moves the awake dynamic bodies; returns those that moved.
    std::vector<Rigidbody*> Integrate(const std::vector<Rigidbody*>& bodies, float step) const;

    static constexpr float kTimeToSleep = 0.5f;

private:
    // The part of `delta` the body can travel before its solid colliders meet something (and that
    // surface's normal through `normal`, zero when nothing is met).
    float Reach(Rigidbody& body, const Vector3& delta, Vector3& normal) const;
    void Move(Rigidbody& body, float step) const;

    PhysicsWorld& _world;
};

} // namespace Vantrel::Platform
