#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/physics/internal/WorldPose.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{

class CharacterController;
class Collider;
class Component;
class Rigidbody;
class Transform;

// The physics world's record of one collider: its Bullet object and shape, the pose and layer it was last
// synchronised with, and the body that carries it. Owned by the collider, kept across disable and enable.
struct ColliderSlot
{
    explicit ColliderSlot(Collider& owner);
    ColliderSlot(const ColliderSlot&) = delete;
    ColliderSlot& operator=(const ColliderSlot&) = delete;

    Collider& collider;
    // Set when the collider is a character controller.
    CharacterController* controller = nullptr;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    // The collider's transform and the change stamp it had when its pose was last read.
    const Transform& transform;
    std::uint64_t seenStamp = 0;
    // The transform's pose at the last synchronisation and the scale the shape was built for.
    WorldPose pose;
    Vector3 shapeScale = Vector3::One();
    // The Bullet pose before the last synchronisation that moved it (for pushing controllers).
    btTransform previous = btTransform::getIdentity();
    bool moved = false;
    // The world's change count when this collider's place, shape or filter last changed.
    std::uint64_t changedAt = 0;
    // For a controller: something may have come into its capsule since its last move (it was put
    // somewhere, reshaped, or a solid collider changed where the capsule is), so the next move first
    // pushes it out of overlaps.
    bool mustRecover = true;
    int layer = 0;
    bool trigger = false;
    // The component that moves this collider as a whole: the Rigidbody or CharacterController on its object
    // or the nearest one above it; null for a static collider.
    Component* carrier = nullptr;
    Rigidbody* rigidbody = nullptr;
    bool registered = false;
    // Waiting to enter the Bullet world (the scene adds new objects in batches) / in it.
    bool pending = false;
    bool inScene = false;
    std::size_t index = 0;
    std::uint64_t sequence = 0;
    int instanceId = 0;
    // How many ignored pairs name this collider (skips the lookup when zero).
    int ignoredPairs = 0;
    // The peer it belongs to (see PhysicsPeer); 0 for none.
    std::uint32_t peer = 0;

    bool IsStatic() const { return carrier == nullptr; }
    // Whether the two share a carrier (parts of one body never touch each other).
    bool SameBody(const ColliderSlot& other) const { return carrier != nullptr && carrier == other.carrier; }
    // Whether the two stand in one peer's world: either belongs to no peer, or both to the same one.
    bool SharesWorldWith(const ColliderSlot& other) const
    {
        return peer == 0 || other.peer == 0 || peer == other.peer;
    }
    // Whether a query made in the peer's scope (0: none, which sees every collider) finds this one.
    bool SeenBy(std::uint32_t queryPeer) const { return queryPeer == 0 || peer == 0 || peer == queryPeer; }
};

inline ColliderSlot* SlotOf(const btCollisionObject* object)
{
    return object != nullptr ? static_cast<ColliderSlot*>(object->getUserPointer()) : nullptr;
}

} // namespace Vantrel::Platform
