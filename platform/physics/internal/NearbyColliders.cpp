/*
 * Takes a snapshot of the solid colliders in a box and sweeps shapes against those alone, sparing
 * a world query for each sweep. Collect has to run first and fixes the box; Covers then tells
 * whether a path lies within it, and Sweep tests the stored entries in order. The entries hold
 * pointers and boxes from the time of collection, so colliders must neither move nor go away while
 * they are in use.
 */
#include "platform/physics/internal/NearbyColliders.h"

#include "platform/physics/internal/ColliderSlot.h"
#include "platform/physics/internal/CollisionRules.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{

class Collector final : public btBroadphaseAabbCallback
{
public:
    Collector(const CollisionRules& rules, const ColliderSlot& self, std::vector<ColliderSlot*>& out)
        : _rules(rules), _self(self), _out(out)
    {
    }

    bool process(const btBroadphaseProxy* proxy) override
    {
        ColliderSlot* other = SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (other != nullptr && other != &_self && other->registered && !other->trigger &&
            _rules.CanTouch(_self, *other))
        {
            _out.push_back(other);
        }
        // Returning true keeps the broadphase query going to the next object.
        return true;
    }

private:
    const CollisionRules& _rules;
    const ColliderSlot& _self;
    std::vector<ColliderSlot*>& _out;
};

bool Overlap(const btVector3& min1, const btVector3& max1, const btVector3& min2, const btVector3& max2)
{
    // Boxes that merely touch count as overlapping, so contact at the boundary is not lost.
    return min1.x() <= max2.x() && max1.x() >= min2.x() && min1.y() <= max2.y() && max1.y() >= min2.y() &&
           min1.z() <= max2.z() && max1.z() >= min2.z();
}

} // namespace

void NearbyColliders::Collect(btCollisionWorld& world, const CollisionRules& rules, const ColliderSlot& self,
                              const btVector3& min, const btVector3& max)
{
    _slots.clear();
    _min = min;
    _max = max;
    Collector collector(rules, self, _slots);
    world.getBroadphase()->aabbTest(min, max, collector);
    // The broadphase reports objects in no promised order. Sorting by sequence makes ties between
    // equally near hits come out the same each time.
    std::sort(_slots.begin(), _slots.end(),
              [](const ColliderSlot* a, const ColliderSlot* b) { return a->sequence < b->sequence; });
    _entries.clear();
    for (ColliderSlot* slot : _slots)
    {
        Entry entry{slot, {}, {}};
        slot->object.getCollisionShape()->getAabb(slot->object.getWorldTransform(), entry.min, entry.max);
        _entries.push_back(entry);
    }
}

bool NearbyColliders::Covers(const btVector3& min, const btVector3& max) const
{
    return min.x() >= _min.x() && min.y() >= _min.y() && min.z() >= _min.z() && max.x() <= _max.x() &&
           max.y() <= _max.y() && max.z() <= _max.z();
}

// The box given by min and max must enclose the shape along the whole path, or colliders it meets
// would be skipped.
void NearbyColliders::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                            const btVector3& min, const btVector3& max, const ColliderSlot* ignored,
                            btCollisionWorld::ConvexResultCallback& callback) const
{
    for (const Entry& entry : _entries)
    {
        if (entry.slot == ignored || !Overlap(min, max, entry.min, entry.max))
        {
            continue;
        }
        btCollisionObject& other = entry.slot->object;
        btCollisionWorld::objectQuerySingle(&shape, from, to, &other, other.getCollisionShape(),
                                            other.getWorldTransform(), callback, 0.0f);
        // No later collider can be nearer than a hit at the very start, so the rest need no test.
        if (callback.m_closestHitFraction == btScalar(0))
        {
            return;
        }
    }
}

} // namespace Vantrel::Platform
