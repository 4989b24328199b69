/*
 * Keeps a body's settings and motion state, which BodyIntegrator reads and writes as a friend
 * during the step. Velocity changes pass through the frozen axes at once, while continuous forces
 * and move targets are stored until a step uses them up. Sleeping bodies are skipped by the
 * integrator, so the methods that give a body new motion also wake it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace Vantrel::Platform
{

Rigidbody::Rigidbody() = default;

// Members left out start from their defaults: the copy of a sleeping body is awake, and it joins a
// world only through its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable<Rigidbody>(other), _mass(other._mass), _drag(other._drag), _angularDrag(other._angularDrag),
      _useGravity(other._useGravity), _isKinematic(other._isKinematic), _constraints(other._constraints),
      _velocity(other._velocity), _angularVelocity(other._angularVelocity),
      _sleepThreshold(other._sleepThreshold)
{
}

Rigidbody::~Rigidbody()
{
    if (auto world = _world.lock())
    {
        world->Drop(*this);
    }
}

void Rigidbody::OnEnable()
{
    if (auto world = PhysicsWorld::CurrentWeak().lock())
    {
        // Remembered so that OnDisable and the destructor address the world that registered this
        // body, even if another one is current by then.
        _world = world;
        world->Register(*this);
    }
}

void Rigidbody::OnDisable()
{
    if (auto world = _world.lock())
    {
        world->Unregister(*this);
    }
}

void Rigidbody::SetMass(float mass)
{
    // Written as a negation so that NaN is refused too; Move and AddForce divide by the mass.
    if (!(mass > 0.0f))
    {
        Debug::LogWarning("Rigidbody: the mass must be greater than zero");
        return;
    }
    _mass = mass;
}

void Rigidbody::SetUseGravity(bool useGravity)
{
    _useGravity = useGravity;
    WakeUp();
}

void Rigidbody::SetIsKinematic(bool isKinematic)
{
    if (_isKinematic == isKinematic)
    {
        return;
    }
    _isKinematic = isKinematic;
    // Force gathered while dynamic would otherwise wait through the kinematic time and act when
    // the body turns dynamic again.
    _force = Vector3::Zero();
    WakeUp();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints)
{
    _constraints = constraints;
    _velocity = Constrained(_velocity);
    _angularVelocity = ConstrainedRotation(_angularVelocity);
}

void Rigidbody::SetVelocity(const Vector3& velocity)
{
    _velocity = Constrained(velocity);
    // Tested after the constraints: with FreezePositionX, a velocity of (3, 0, 0) becomes zero and
    // a sleeping body stays asleep.
    if (_velocity.SqrMagnitude() > 0.0f)
    {
        WakeUp();
    }
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity)
{
    _angularVelocity = ConstrainedRotation(velocity);
    if (_angularVelocity.SqrMagnitude() > 0.0f)
    {
        WakeUp();
    }
}

Vector3 Rigidbody::Position() const
{
    return transform().Position();
}

void Rigidbody::SetPosition(const Vector3& position)
{
    transform().SetPosition(position);
    // A target still pending from MovePosition would override this position at the next step.
    _targetPosition.reset();
    WakeUp();
}

Quaternion Rigidbody::Rotation() const
{
    return transform().Rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation)
{
    transform().SetRotation(rotation);
    _targetRotation.reset();
    WakeUp();
}

void Rigidbody::MovePosition(const Vector3& position)
{
    _targetPosition = position;
    WakeUp();
}

void Rigidbody::MoveRotation(const Quaternion& rotation)
{
    _targetRotation = rotation;
    WakeUp();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    if (_isKinematic)
    {
        return;
    }
    switch (mode)
    {
    case ForceMode::Force:
        _force += force;
        break;
    case ForceMode::Acceleration:
        // Move divides the summed force by the mass, so the factor cancels there: acceleration 3
        // at mass 2 is stored as 6.
        _force += force * _mass;
        break;
    case ForceMode::Impulse:
        // Acts on the velocity at once, independent of the step length: impulse 6 at mass 2 adds
        // 3.
        _velocity = Constrained(_velocity + force / _mass);
        break;
    case ForceMode::VelocityChange:
        _velocity = Constrained(_velocity + force);
        break;
    }
    WakeUp();
}

void Rigidbody::Sleep()
{
    _sleeping = true;
    _velocity = Vector3::Zero();
    _angularVelocity = Vector3::Zero();
    _force = Vector3::Zero();
}

void Rigidbody::WakeUp()
{
    _sleeping = false;
    // A woken body must be still for the full time again before it can fall asleep.
    _stillTime = 0.0f;
}

Vector3 Rigidbody::Constrained(const Vector3& velocity) const
{
    Vector3 v = velocity;
    if (HasFlags(_constraints, RigidbodyConstraints::FreezePositionX))
        v.x = 0.0f;
    if (HasFlags(_constraints, RigidbodyConstraints::FreezePositionY))
        v.y = 0.0f;
    if (HasFlags(_constraints, RigidbodyConstraints::FreezePositionZ))
        v.z = 0.0f;
    return v;
}

Vector3 Rigidbody::ConstrainedRotation(const Vector3& angular) const
{
    Vector3 w = angular;
    if (HasFlags(_constraints, RigidbodyConstraints::FreezeRotationX))
        w.x = 0.0f;
    if (HasFlags(_constraints, RigidbodyConstraints::FreezeRotationY))
        w.y = 0.0f;
    if (HasFlags(_constraints, RigidbodyConstraints::FreezeRotationZ))
        w.z = 0.0f;
    return w;
}

} // namespace Vantrel::Platform
