#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact of a CharacterController with a collider during Move.
struct ControllerColliderHit
{
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    // The contact point on the collider's surface, in world space.
    Vector3 point;
    // The surface normal at the contact, pointing towards the controller.
    Vector3 normal;
    // The direction of the part of the move that made the contact (unit length).
    Vector3 moveDirection;
    // How far that part of the move went before the contact.
    float moveLength = 0.0f;

    // The collider's object and transform; null once the collider has been destroyed.
    GameObject* gameObject() const;
    Platform::Transform* transform() const;
    Platform::Rigidbody* rigidbody() const;
};

} // namespace Vantrel::Platform
