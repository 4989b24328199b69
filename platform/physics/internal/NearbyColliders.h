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
    void Clear()
    {
        _slots.clear();
        _entries.clear();
    }

    // Sweeps `shape` from `from` to `to` (whose bounds over the sweep are [min, max]) against the collected
    // colliders except `ignored`; the callback gets the hits as a world sweep would give them.
    void Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
               const btVector3& min, const btVector3& max, const ColliderSlot* ignored,
               btCollisionWorld::ConvexResultCallback& callback) const;

    // Whether the box [min, max] lies inside the collected region.
    bool Covers(const btVector3& min, const btVector3& max) const;

    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry
    {
        ColliderSlot* slot;
        // The collider's own bounds (the broadphase's are grown by a contact margin).
        btVector3 min;
        btVector3 max;
    };

    std::vector<ColliderSlot*> _slots;
    std::vector<Entry> _entries;
    btVector3 _min{0, 0, 0};
    btVector3 _max{0, 0, 0};
};

} // namespace Vantrel::Platform
