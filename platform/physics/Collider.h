#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"

#include <memory>

class btCollisionShape;

namespace Vantrel::Platform
{

struct ColliderSlot;
struct RaycastHit;
class PhysicsWorld;
class Rigidbody;

// Base of every collider. A collider takes part in the physics world of its engine while it is enabled and
// its object is active in the hierarchy: it registers on enable and leaves on disable or destroy. Its layer
// is its object's layer. Its position, rotation and scale follow the object's transform; they are taken over
// by Physics::SyncTransforms() and at every physics step (a moved collider is not seen by queries before
// that).
//
// A trigger collider does not block anything; it reports the colliders overlapping it to the ITriggerHandler
// components of both objects (see ITriggerHandler). A collider that is switched off ends its contacts at the
// next physics step (so switching it off and on again in between keeps them); one that is destroyed ends them
// at once. Contacts between two colliders that neither belongs to a
// Rigidbody or a CharacterController (two static colliders) are never reported.
class Collider : public Behaviour
{
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    VANTREL_SETTER_FIELD(Collider, "isTrigger", SetIsTrigger);

    // The world-space box around the collider as the physics world has it (an empty box at the object's
    // position while the collider is not in the world).
    Platform::Bounds Bounds() const;
    // The Rigidbody that carries this collider: one on its object or the nearest one above it.
    Rigidbody* AttachedRigidbody() const;
    // Whether the collider is in the physics world now.
    bool IsRegistered() const;

    // A ray against this collider alone (layers and trigger flag ignored); false when it misses or the
    // collider is not in the world.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const;

protected:
    Collider();
    Collider(const Collider& other);

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // The collision shape for the given world scale (sizes already multiplied by it).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const = 0;
    // The shape's centre in the object's local space, before scaling.
    virtual Vector3 ShapeCenter() const = 0;
    // True for shapes that stay upright whatever the object's rotation (the character controller's capsule).
    virtual bool KeepsUpright() const { return false; }
    // Subclasses call this after a size, centre or mesh change; the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    std::unique_ptr<ColliderSlot> _slot;
    std::weak_ptr<PhysicsWorld> _world;
};

} // namespace Vantrel::Platform
