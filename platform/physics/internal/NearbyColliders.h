#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <vector>

namespace Vantrel::Platform
{

class CollisionRules;
struct ColliderSlot;

// The solid colliders a moving capsule may meet within one move: looked up once in the broadphase around
// where the move can take it, then swept against one by one through Bullet's per-object query. Kept in
// creation order, so that the nearest of two equally near hits does not depend on the broadphase's
// layout. Lives for one move only.
class NearbyColliders
{
public:
    // Collects the colliders `self` may touch whose bounds meet the box [min, max].
    void Collect(btCollisionWorld& world, const CollisionRules& rules, const ColliderSlot& self,
                 const btVector3& min, const btVector3& max);
    void Clear() { _slots.clear(); }

    // Sweeps `shape` from `from` to `to` against the collected colliders except `ignored`; the callback
    // gets the hits as a world sweep would give them.
    void Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
               const ColliderSlot* ignored, btCollisionWorld::ConvexResultCallback& callback) const;

    // Whether the box [min, max] lies inside the collected region.
    bool Covers(const btVector3& min, const btVector3& max) const;

    const std::vector<ColliderSlot*>& Slots() const { return _slots; }

private:
    std::vector<ColliderSlot*> _slots;
    btVector3 _min{0, 0, 0};
    btVector3 _max{0, 0, 0};
};

} // namespace Vantrel::Platform
