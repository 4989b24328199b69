#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace Vantrel::Platform
{

// An upright capsule moved by code: Move(motion) moves it by `motion`, stopping at and sliding along the
// solid colliders in its way (static ones, bodies and other controllers; never triggers, colliders of its own
// object or below it, colliders on layers that do not collide with its layer, or colliders it was told to
// ignore with Physics::IgnoreCollision), and returns where it touched (CollisionFlags).
//
// Shape: `Height` (end spheres included) and `Radius` around `Center` (local, turned and scaled with the
// object); the height follows the object's y scale, the radius the larger of its x and z scales. The capsule
// keeps `SkinWidth` of room to everything it touches: to other objects (queries, triggers, other controllers)
// the controller is the capsule grown by the skin.
//
// Stepping and slopes: while it moves sideways the controller climbs steps up to `StepOffset` high; it walks
// on surfaces up to `SlopeLimit` degrees steep, and treats steeper ones as walls (it does not climb them,
// and slides down them when it falls onto them).
//
// Writing the transform directly moves the controller: Move starts from wherever the transform is. Switching
// the controller off (SetEnabled(false)) takes it out of the world (exit callbacks of its triggers included)
// until it is switched on again. PlaceAtTransform puts it where its transform was written as switching it off
// around the write would, without taking it out of the world. After a Move, the IControllerColliderHitHandler
// components of its object hear about every contact.
class CharacterController : public Cloneable<CharacterController, Collider>
{
public:
    CharacterController() = default;
    CharacterController(const CharacterController& other);

    // Moves the controller by `motion` (world units). A disabled controller does not move (warning).
    CollisionFlags Move(const Vector3& motion);
    // Moves by `speed` per second over the frame's delta time, ignoring its y, plus gravity; true when
    // grounded afterwards.
    bool SimpleMove(const Vector3& speed);
    // Takes the pose its transform was given as a placement, now: the world has the controller there as if it
    // had been switched off while the transform was written and on again after (nothing is pushed or swept
    // on the way, no contact is reported; its next move first pushes it out of what it overlaps there; its
    // trigger contacts are looked at again at the next step; the colliders below it are carried by it). It
    // stays in the world meanwhile, so this is cheap. Nothing happens while it is not in the world.
    void PlaceAtTransform();

    // Touched the ground during the last Move.
    bool IsGrounded() const { return HasFlags(_flags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return _flags; }
    // The displacement of the last Move divided by the frame's delta time (zero when it is zero).
    const Vector3& Velocity() const { return _velocity; }

    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);
    VANTREL_SETTER_FIELD(CharacterController, "center", SetCenter);
    float Height() const { return _height; }
    void SetHeight(float height);
    VANTREL_SETTER_FIELD(CharacterController, "height", SetHeight);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    VANTREL_SETTER_FIELD(CharacterController, "radius", SetRadius);
    float SlopeLimit() const { return _slopeLimit; }
    // Clamped to [0, 180].
    void SetSlopeLimit(float degrees);
    VANTREL_SETTER_FIELD(CharacterController, "slopeLimit", SetSlopeLimit);
    float StepOffset() const { return _stepOffset; }
    // Clamped to [0, height + 2 x radius].
    void SetStepOffset(float offset);
    VANTREL_SETTER_FIELD(CharacterController, "stepOffset", SetStepOffset);
    float SkinWidth() const { return _skinWidth; }
    // Values below 0.0001 are raised to it.
    void SetSkinWidth(float width);
    VANTREL_SETTER_FIELD(CharacterController, "skinWidth", SetSkinWidth);
    // Moves shorter than this are not made.
    float MinMoveDistance() const { return _minMoveDistance; }
    void SetMinMoveDistance(float distance) { _minMoveDistance = distance < 0.0f ? 0.0f : distance; }
    VANTREL_SETTER_FIELD(CharacterController, "minMoveDistance", SetMinMoveDistance);
    // Whether Move first pushes the capsule out of colliders it overlaps.
    bool EnableOverlapRecovery() const { return _enableOverlapRecovery; }
    void SetEnableOverlapRecovery(bool enable) { _enableOverlapRecovery = enable; }
    VANTREL_SETTER_FIELD(CharacterController, "enableOverlapRecovery", SetEnableOverlapRecovery);

    // The capsule's world radius and height (with the object's scale, without the skin).
    float ScaledRadius() const;
    float ScaledHeight() const;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 ShapeCenter() const override { return _center; }
    bool KeepsUpright() const override { return true; }

private:
    friend class PhysicsWorld;

    Vector3 _center;
    float _height = 2.0f;
    float _radius = 0.5f;
    float _slopeLimit = 45.0f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.08f;
    float _minMoveDistance = 0.001f;
    bool _enableOverlapRecovery = true;
    CollisionFlags _flags = CollisionFlags::None;
    Vector3 _velocity;
    float _fallSpeed = 0.0f;
};

} // namespace Vantrel::Platform
