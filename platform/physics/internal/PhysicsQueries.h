#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

namespace Vantrel::Platform
{

class Collider;
class PhysicsWorld;
class QueryShape;
struct ColliderSlot;

// Ray casts, shape casts and overlaps against the registered colliders, with a layer mask and a choice about
// triggers. Rays and single shape casts ignore colliders they start inside; CastAll reports those at distance
// 0 with a zero point and the normal against the cast direction. Results of the *All forms are ordered by
// distance, overlaps by the colliders' creation order.
class PhysicsQueries
{
public:
    explicit PhysicsQueries(PhysicsWorld& world) : _world(world) {}

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit) const;
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) const;

    bool Cast(const QueryShape& shape, const Vector3& direction, float maxDistance, int layerMask,
              QueryTriggerInteraction triggers, RaycastHit* hit) const;
    void CastAll(const QueryShape& shape, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) const;

    void Overlap(const QueryShape& shape, int layerMask, QueryTriggerInteraction triggers,
                 std::vector<Collider*>& colliders) const;
    bool Check(const QueryShape& shape, int layerMask, QueryTriggerInteraction triggers) const;

    // A ray against one collider alone.
    bool RaycastOne(const ColliderSlot& slot, const Vector3& origin, const Vector3& direction,
                    float maxDistance, RaycastHit& hit) const;

    // Objects touching within this distance count as overlapping.
    static constexpr float kTouchTolerance = 1e-4f;

private:
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    // A finite length for a cast: maxDistance, cut to a little past the farthest corner of the world.
    float CastLength(const Vector3& origin, float maxDistance) const;
    void Overlapping(const QueryShape& shape, int layerMask, bool triggers, std::vector<ColliderSlot*>& out,
                     bool firstOnly) const;

    PhysicsWorld& _world;
};

} // namespace Vantrel::Platform
