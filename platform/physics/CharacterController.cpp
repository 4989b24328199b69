/*
 * Holds the settings of a capsule moved by code and leaves the movement itself to the current
 * PhysicsWorld. SimpleMove builds up _fallSpeed from gravity and goes through Move, which reaches
 * the world only while the controller is registered, active and enabled. Setters that alter the
 * capsule call ShapeChanged, while those for slope and step just store a clamped value.
 */
#include "platform/physics/CharacterController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

// _flags, _velocity and _fallSpeed are left out, so a copy starts ungrounded and with no fall
// speed.
CharacterController::CharacterController(const CharacterController& other)
    : Cloneable<CharacterController, Collider>(other), _center(other._center), _height(other._height),
      _radius(other._radius), _slopeLimit(other._slopeLimit), _stepOffset(other._stepOffset),
      _skinWidth(other._skinWidth), _minMoveDistance(other._minMoveDistance),
      _enableOverlapRecovery(other._enableOverlapRecovery)
{
}

CollisionFlags CharacterController::Move(const Vector3& motion)
{
    PhysicsWorld* world = IsRegistered() ? PhysicsWorld::Current() : nullptr;
    if (world == nullptr || !IsActiveAndEnabled())
    {
        Debug::LogWarning("CharacterController.Move called on an inactive controller");
        return CollisionFlags::None;
    }
    return world->Move(*this, motion);
}

void CharacterController::PlaceAtTransform()
{
    if (PhysicsWorld* world = IsRegistered() ? PhysicsWorld::Current() : nullptr)
    {
        world->Place(*this);
    }
}

bool CharacterController::SimpleMove(const Vector3& speed)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    const float dt = Time::DeltaTime();
    // Still the result of the previous Move. Resetting before gravity is added leaves a small
    // downward motion: gravity -10 and dt 0.02 give a speed of -0.2 and a motion of -0.004.
    if (IsGrounded())
    {
        _fallSpeed = 0.0f;
    }
    if (world != nullptr)
    {
        _fallSpeed += world->Gravity().y * dt;
    }
    Move(Vector3(speed.x * dt, _fallSpeed * dt, speed.z * dt));
    return IsGrounded();
}

void CharacterController::SetCenter(const Vector3& center)
{
    _center = center;
    ShapeChanged();
}

void CharacterController::SetHeight(float height)
{
    _height = std::fabs(height);
    ShapeChanged();
}

void CharacterController::SetRadius(float radius)
{
    _radius = std::fabs(radius);
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees)
{
    _slopeLimit = std::clamp(degrees, 0.0f, 180.0f);
}

void CharacterController::SetStepOffset(float offset)
{
    // The upper bound uses the height and radius of this moment, so set those first.
    _stepOffset = std::clamp(offset, 0.0f, _height + 2.0f * _radius);
}

void CharacterController::SetSkinWidth(float width)
{
    _skinWidth = std::max(width, 0.0001f);
    ShapeChanged();
}

float CharacterController::ScaledRadius() const
{
    const Vector3 scale = transform().LossyScale();
    return _radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
}

float CharacterController::ScaledHeight() const
{
    // Never below two radii: height 1 and radius 0.5 at scale (2, 1, 2) give radius 1 and height
    // 2.
    return std::max(_height * std::fabs(transform().LossyScale().y), 2.0f * ScaledRadius());
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3& lossyScale) const
{
    // Same formulas as ScaledRadius and ScaledHeight, on the scale passed in; keep them in step.
    const float radius = _radius * std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.z));
    const float height = std::max(_height * std::fabs(lossyScale.y), 2.0f * radius);
    // The skin counts once in the radius and twice in the height: 0.5 and 2 with skin 0.08 give
    // 0.58 and 2.16.
    return ShapeFactory::MakeCapsule(radius + _skinWidth, height + 2.0f * _skinWidth, 1);
}

} // namespace Vantrel::Platform
