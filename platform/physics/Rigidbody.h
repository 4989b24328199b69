#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vantrel::Platform
{

class PhysicsWorld;
struct ColliderSlot;

// A body that the physics step moves. The colliders on its object and on the objects below it (down to the
// next Rigidbody) move with it as one body and never touch each other.
//
// Dynamic (not kinematic): each step adds gravity (when UseGravity), the forces given since the last step
// and the drag, then moves the body by its velocity with its solid colliders sweeping ahead; on a contact
// the velocity loses its part into the surface (no bounce, no friction) and the body slides on. Rotation
// follows the angular velocity (radians per second) without collisions. Frozen axes (Constraints) neither
// move nor turn. A body slower than the sleep threshold for half a second falls asleep until woken by a new
// velocity, a force, MovePosition or WakeUp.
//
// Kinematic: only code moves it (its transform, or MovePosition and MoveRotation, applied at the next step);
// its solid colliders then push the character controllers they run into. A Rigidbody also makes contacts of
// its trigger colliders with static colliders count. Its enabled flag takes it out of the simulation.
//
// On an object with a CharacterController the controller moves the object and carries its colliders; the body
// keeps its values (velocity, settings) but is not moved by the step.
class Rigidbody : public Cloneable<Rigidbody>
{
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    // Values at or below zero are refused.
    void SetMass(float mass);
    VANTREL_SETTER_FIELD(Rigidbody, "mass", SetMass);
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0.0f ? 0.0f : drag; }
    VANTREL_SETTER_FIELD(Rigidbody, "drag", SetDrag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0.0f ? 0.0f : drag; }
    VANTREL_SETTER_FIELD(Rigidbody, "angularDrag", SetAngularDrag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    VANTREL_SETTER_FIELD(Rigidbody, "useGravity", SetUseGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    VANTREL_SETTER_FIELD(Rigidbody, "isKinematic", SetIsKinematic);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    VANTREL_SETTER_FIELD(Rigidbody, "constraints", SetConstraints);

    const Vector3& Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each axis.
    const Vector3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& velocity);

    Vector3 Position() const;
    // Moves the body (and its colliders) there at once.
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body there at the next physics step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return _sleeping; }
    // Kinetic energy per unit of mass below which the body falls asleep.
    float SleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float threshold) { _sleepThreshold = threshold < 0.0f ? 0.0f : threshold; }
    VANTREL_SETTER_FIELD(Rigidbody, "sleepThreshold", SetSleepThreshold);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class BodyIntegrator;

    Vector3 Constrained(const Vector3& velocity) const;
    Vector3 ConstrainedRotation(const Vector3& angular) const;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    float _sleepThreshold = 0.005f;

    // Simulation state, not copied.
    bool _sleeping = false;
    float _stillTime = 0.0f;
    Vector3 _force;
    bool _registered = false;
    std::optional<Vector3> _targetPosition;
    std::optional<Quaternion> _targetRotation;
    std::vector<ColliderSlot*> _slots;
    std::weak_ptr<PhysicsWorld> _world;
};

} // namespace Vantrel::Platform
