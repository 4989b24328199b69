/*
 * Runs ray, sweep and overlap queries on the Bullet world and turns what Bullet reports into
 * RaycastHit records or collider lists. A query prepares the scene, turns away unusable directions
 * and lengths, cuts the length to the world's bounds and builds a SlotFilter, which the callback
 * objects borrow for the length of the call. Rays go through RayProbe into a RayCollector, while
 * shape casts first gather the colliders the shape starts in and exclude them from the sweep. Hit
 * fractions become distances through the same cut length that placed the end point. RaycastOne
 * skips the broadphase and tests one object directly.
 */
#include "platform/physics/internal/PhysicsQueries.h"

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/BulletConvert.h"
#include "platform/physics/internal/BulletScene.h"
#include "platform/physics/internal/ColliderSlot.h"
#include "platform/physics/internal/NearestHits.h"
#include "platform/physics/internal/QueryShape.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Vantrel::Platform
{

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

namespace
{

// Which registered colliders a query looks at.
struct SlotFilter
{
    // The queries fill this struct by position, so the order of the fields matters.
    int mask = ~0;
    bool triggers = true;
    // Borrowed, so the list has to outlive the filter. Shape casts put the colliders here that the
    // shape starts in.
    const std::vector<ColliderSlot*>* excluded = nullptr;
    // The peer whose scope the query runs in (0: none).
    std::uint32_t peer = 0;

    bool Accepts(const ColliderSlot* slot) const
    {
        // An object without a slot, or with an unregistered one, is refused whatever the mask
        // says.
        if (slot == nullptr || !slot->registered || !LayerMask(mask).Contains(slot->layer) ||
            !slot->SeenBy(peer))
        {
            return false;
        }
        if (slot->trigger && !triggers)
        {
            return false;
        }
        if (excluded != nullptr && std::find(excluded->begin(), excluded->end(), slot) != excluded->end())
        {
            return false;
        }
        return true;
    }
};

// Bullet's collision world keeps the btCollisionObject in the proxy's client pointer, which is
// what makes this cast valid.
const ColliderSlot* SlotOfProxy(const btBroadphaseProxy* proxy)
{
    return SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Bullet gives some normals in the object's own frame. Those are turned by the rotation part of
// the transform alone, since a direction must not pick up the translation.
Vector3 WorldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject* object)
{
    const btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return FromBullet(world).Normalized();
}

// One ray hit, filled by position in RayCollector. The defaults stand for a miss: the queries test
// for a null slot.
struct RayHitData
{
    ColliderSlot* slot = nullptr;
    float fraction = 1.0f;
    Vector3 normal;
    // Stays -1 when Bullet sends no local shape info along with the hit.
    int triangle = -1;
};

// Receives hits from RayProbe or rayTestSingle and leaves it to NearestHits which ones are kept.
// The filter is held by reference and has to outlive the collector.
class RayCollector : public btCollisionWorld::RayResultCallback
{
public:
    RayCollector(const SlotFilter& filter, bool all, bool backfaces) : _filter(filter), _hits(all)
    {
        if (!backfaces)
        {
            // Matters for triangle shapes only: triangles that the ray meets from behind are then
            // not reported.
            m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
        }
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return _filter.Accepts(SlotOfProxy(proxy));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        ColliderSlot* slot = SlotOf(result.m_collisionObject);
        RayHitData data{slot, result.m_hitFraction,
                        WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, result.m_collisionObject),
                        result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1};
        // If only the closest hit is wanted, a farther one changes nothing: with 0.4 held, a hit
        // at 0.7 is dropped and 0.4 goes back to Bullet. If the hits of all colliders are wanted,
        // the value stays at 1, so that farther colliders are still reported.
        const float closest = _hits.Offer(data, m_closestHitFraction);
        if (closest < m_closestHitFraction)
        {
            m_closestHitFraction = closest;
            // The base class's hasHit() tests this pointer. It stays null when the hits of all
            // colliders are collected, so those are read through All().
            m_collisionObject = result.m_collisionObject;
        }
        return m_closestHitFraction;
    }

    const RayHitData& Closest() const { return _hits.Closest(); }
    const std::unordered_map<ColliderSlot*, RayHitData>& All() const { return _hits.All(); }

private:
    const SlotFilter& _filter;
    NearestHits<RayHitData> _hits;
};

// Walks the broadphase along a ray and tests the candidates: boxes with Bullet's ray-box routine in the box's
// own frame (a ray that starts inside a box does not hit it), every other shape with Bullet's single-object
// ray test. Results go to a RayCollector.
class RayProbe : public btBroadphaseRayCallback
{
public:
    // The two points must differ, or normalize() has no length to divide by. Raycast and
    // RaycastAll turn away zero directions and lengths beforehand.
    RayProbe(const btVector3& from, const btVector3& to, RayCollector& collector, const SlotFilter& filter)
        : _from(from), _to(to), _collector(collector), _filter(filter)
    {
        btVector3 direction = to - from;
        direction.normalize();
        for (int i = 0; i < 3; ++i)
        {
            // The tree walk multiplies by these inverses in its box test, so a zero component gets
            // a huge value in place of a division by zero. Direction (0.6, 0, -0.8) gives about
            // 1.67, BT_LARGE_FLOAT and -1.25, with the signs 0, 0 and 1.
            m_rayDirectionInverse[i] =
                direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < btScalar(0) ? 1u : 0u;
        }
        // The length of the ray, since direction is a unit vector by now; the walk does not look
        // beyond it.
        m_lambda_max = direction.dot(to - from);
    }

    // Called by the broadphase for a proxy whose bounds the ray meets. It returns true on every
    // path, as a hit here does not rule out a nearer one in a later proxy.
    bool process(const btBroadphaseProxy* proxy) override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!_filter.Accepts(SlotOf(object)))
        {
            return true;
        }
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        {
            // Moving the ray into the box's frame makes a turned box axis-aligned and centred on
            // the origin, so that it spans just -extents to extents.
            const btTransform& pose = object->getWorldTransform();
            const btTransform inverse = pose.inverse();
            const btVector3 extents = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            // Starts at the full ray, not at the closest hit so far. A box behind a nearer hit
            // therefore still reaches the collector, which drops it when only the closest is kept.
            btScalar fraction = 1;
            btVector3 normal(0, 0, 0);
            // A ray that starts inside crosses no face on its way in, which leaves the normal at
            // zero; the second test drops that hit.
            if (btRayAabb(inverse(_from), inverse(_to), -extents, extents, fraction, normal) &&
                !normal.isZero())
            {
                // The routine's normal points into the box.
                btCollisionWorld::LocalRayResult result(object, nullptr, pose.getBasis() * -normal, fraction);
                // The pose's basis has already turned the normal into world space, hence true.
                _collector.addSingleResult(result, true);
            }
            return true;
        }
        // A ray has no orientation, so only the origins of these transforms count.
        const btTransform from(btQuaternion::getIdentity(), _from);
        const btTransform to(btQuaternion::getIdentity(), _to);
        btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(object), shape,
                                        object->getWorldTransform(), _collector);
        return true;
    }

private:
    btVector3 _from;
    btVector3 _to;
    RayCollector& _collector;
    const SlotFilter& _filter;
};

// One sweep hit, filled by position in CastCollector. Unlike a ray hit it carries its point,
// because the contact lies on the surface of the moving shape and cannot be worked out from the
// path of its centre.
struct CastHitData
{
    ColliderSlot* slot = nullptr;
    float fraction = 1.0f;
    Vector3 normal;
    Vector3 point;
    int triangle = -1;
};

// The counterpart of RayCollector for sweeps. Here Bullet's own world sweep picks the candidates,
// so needsCollision is the place where the filter takes effect.
class CastCollector : public btCollisionWorld::ConvexResultCallback
{
public:
    CastCollector(const SlotFilter& filter, bool all) : _filter(filter), _hits(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return _filter.Accepts(SlotOfProxy(proxy));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        ColliderSlot* slot = SlotOf(result.m_hitCollisionObject);
        CastHitData data{
            slot, result.m_hitFraction,
            WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, result.m_hitCollisionObject),
            FromBullet(result.m_hitPointLocal),
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1};
        m_closestHitFraction = _hits.Offer(data, m_closestHitFraction);
        return m_closestHitFraction;
    }

    const CastHitData& Closest() const { return _hits.Closest(); }
    const std::unordered_map<ColliderSlot*, CastHitData>& All() const { return _hits.All(); }

private:
    const SlotFilter& _filter;
    NearestHits<CastHitData> _hits;
};

// Gathers the slots that touch the query object and appends them to the caller's vector. The
// filter runs in needsCollision, before Bullet spends time on computing contacts.
class OverlapCollector : public btCollisionWorld::ContactResultCallback
{
public:
    OverlapCollector(const SlotFilter& filter, const btCollisionObject& query,
                     std::vector<ColliderSlot*>& out, bool firstOnly)
        : _filter(filter), _query(query), _out(out), _firstOnly(firstOnly)
    {
        // Makes Bullet also report pairs that are still apart by up to the tolerance, not just
        // those that penetrate.
        m_closestDistanceThreshold = PhysicsQueries::kTouchTolerance;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        // Once a slot has been found, the remaining candidates are refused, which spares their
        // contact tests.
        if (_firstOnly && !_out.empty())
        {
            return false;
        }
        return _filter.Accepts(SlotOfProxy(proxy));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override
    {
        // Distances are negative for penetration, so -0.02 and 0.00005 count as touching while
        // 0.001 does not.
        if (point.getDistance() > PhysicsQueries::kTouchTolerance)
        {
            return 0;
        }
        // Bullet may pass the two objects in either order, so the query object is told apart by
        // its address.
        const btCollisionObject* other = wrap0->getCollisionObject() == &_query ? wrap1->getCollisionObject()
                                                                                : wrap0->getCollisionObject();
        ColliderSlot* slot = SlotOf(other);
        // One pair can yield several contact points, as a box resting on a face does, but its slot
        // is listed once.
        if (slot != nullptr && std::find(_out.begin(), _out.end(), slot) == _out.end())
        {
            _out.push_back(slot);
        }
        return 0;
    }

private:
    const SlotFilter& _filter;
    const btCollisionObject& _query;
    std::vector<ColliderSlot*>& _out;
    bool _firstOnly;
};

RaycastHit MakeHit(ColliderSlot& slot, const Vector3& point, const Vector3& normal, float distance,
                   int triangle)
{
    RaycastHit hit;
    hit.collider = Ref<Collider>(slot.collider);
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.triangleIndex = triangle;
    return hit;
}

// Each hit's collider needs an entry in `order`, as at() throws without one. The creation sequence
// settles equal distances; the hits come partly or wholly out of an unordered map, so ties would
// otherwise have no dependable order.
void SortByDistance(std::vector<RaycastHit>& hits,
                    const std::unordered_map<const Collider*, std::uint64_t>& order)
{
    std::sort(hits.begin(), hits.end(),
              [&order](const RaycastHit& a, const RaycastHit& b)
              {
                  if (a.distance != b.distance)
                  {
                      return a.distance < b.distance;
                  }
                  return order.at(a.collider.Get()) < order.at(b.collider.Get());
              });
}

} // namespace

bool PhysicsQueries::HitsTriggers(QueryTriggerInteraction triggers) const
{
    switch (triggers)
    {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    // A value outside the enumerators is treated like UseGlobal.
    case QueryTriggerInteraction::UseGlobal:
    default:
        return _world.QueriesHitTriggers();
    }
}

float PhysicsQueries::CastLength(const Vector3& origin, float maxDistance) const
{
    btVector3 low;
    btVector3 high;
    _world.Scene().World().getBroadphase()->getBroadphaseAabb(low, high);
    const Vector3 lo = FromBullet(low);
    const Vector3 hi = FromBullet(high);
    // Takes the farther of the two sides on each axis: with bounds from -10 to 10 and an origin at
    // 2, that is 12. The length of the vector is then the distance to the farthest corner, even
    // for an origin outside the bounds.
    const Vector3 far{std::max(std::fabs(origin.x - lo.x), std::fabs(origin.x - hi.x)),
                      std::max(std::fabs(origin.y - lo.y), std::fabs(origin.y - hi.y)),
                      std::max(std::fabs(origin.z - lo.z), std::fabs(origin.z - hi.z))};
    const float reach = far.Magnitude() + 1.0f;
    // An infinite length must not get through: multiplied by a zero direction component it gives
    // NaN, and the end point would be useless.
    if (!std::isfinite(maxDistance) || maxDistance > reach)
    {
        return reach;
    }
    return maxDistance;
}

bool PhysicsQueries::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) const
{
    _world.Scene().Prepare();
    const Vector3 dir = direction.Normalized();
    // The negated comparison turns away NaN together with zero and negative lengths; `maxDistance
    // <= 0` would let NaN pass.
    if (dir.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f))
    {
        return false;
    }
    const float length = CastLength(origin, maxDistance);
    const SlotFilter filter{layerMask, HitsTriggers(triggers), nullptr, _world.CurrentPeer()};
    RayCollector collector(filter, false, _world.QueriesHitBackfaces());
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + dir * length);
    RayProbe probe(from, to, collector, filter);
    // The probe tests the shapes during this call, so the collector is complete when it returns.
    _world.Scene().World().getBroadphase()->rayTest(from, to, probe);
    const RayHitData& best = collector.Closest();
    if (best.slot == nullptr)
    {
        return false;
    }
    if (hit != nullptr)
    {
        // The fraction refers to the cut length, not to maxDistance: 0.25 on a ray cut to 40 means
        // a distance of 10.
        const float distance = best.fraction * length;
        *hit = MakeHit(*best.slot, origin + dir * distance, best.normal, distance, best.triangle);
    }
    return true;
}

void PhysicsQueries::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers,
                                std::vector<RaycastHit>& hits) const
{
    _world.Scene().Prepare();
    hits.clear();
    const Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f))
    {
        return;
    }
    const float length = CastLength(origin, maxDistance);
    const SlotFilter filter{layerMask, HitsTriggers(triggers), nullptr, _world.CurrentPeer()};
    // With true, the nearest hit of each collider is kept, so a mesh that the ray crosses twice
    // appears once.
    RayCollector collector(filter, true, _world.QueriesHitBackfaces());
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + dir * length);
    RayProbe probe(from, to, collector, filter);
    _world.Scene().World().getBroadphase()->rayTest(from, to, probe);
    std::unordered_map<const Collider*, std::uint64_t> order;
    for (const auto& [slot, data] : collector.All())
    {
        const float distance = data.fraction * length;
        hits.push_back(MakeHit(*slot, origin + dir * distance, data.normal, distance, data.triangle));
        // MakeHit does not put the sequence into the hit, so it is noted here for the sort.
        order[&slot->collider] = slot->sequence;
    }
    SortByDistance(hits, order);
}

bool PhysicsQueries::Cast(const QueryShape& shape, const Vector3& direction, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers, RaycastHit* hit) const
{
    _world.Scene().Prepare();
    const Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f))
    {
        return false;
    }
    // Settled once, so that the overlap pass and the sweep agree about triggers.
    const bool withTriggers = HitsTriggers(triggers);
    // Colliders the shape starts in are not reported by a single cast.
    std::vector<ColliderSlot*> inside;
    Overlapping(shape, layerMask, withTriggers, inside, false);
    const float length = CastLength(shape.Center(), maxDistance);
    // The filter points at `inside`, which therefore has to be filled before the sweep and stay
    // alive until it ends.
    const SlotFilter filter{layerMask, withTriggers, &inside, _world.CurrentPeer()};
    CastCollector collector(filter, false);
    btTransform to = shape.Pose();
    // Only the origin moves; the shape keeps its orientation over the whole sweep.
    to.setOrigin(to.getOrigin() + ToBullet(dir * length));
    _world.Scene().World().convexSweepTest(&shape.Shape(), shape.Pose(), to, collector, 0.0f);
    const CastHitData& best = collector.Closest();
    if (best.slot == nullptr)
    {
        return false;
    }
    if (hit != nullptr)
    {
        *hit = MakeHit(*best.slot, best.point, best.normal, best.fraction * length, best.triangle);
    }
    return true;
}

void PhysicsQueries::CastAll(const QueryShape& shape, const Vector3& direction, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers,
                             std::vector<RaycastHit>& hits) const
{
    _world.Scene().Prepare();
    hits.clear();
    const Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f))
    {
        return;
    }
    const bool withTriggers = HitsTriggers(triggers);
    std::vector<ColliderSlot*> inside;
    Overlapping(shape, layerMask, withTriggers, inside, false);
    std::unordered_map<const Collider*, std::uint64_t> order;
    // The sweep below excludes these colliders, so none of them is listed a second time.
    for (ColliderSlot* slot : inside)
    {
        hits.push_back(MakeHit(*slot, Vector3::Zero(), -dir, 0.0f, -1));
        order[&slot->collider] = slot->sequence;
    }
    const float length = CastLength(shape.Center(), maxDistance);
    const SlotFilter filter{layerMask, withTriggers, &inside, _world.CurrentPeer()};
    CastCollector collector(filter, true);
    btTransform to = shape.Pose();
    to.setOrigin(to.getOrigin() + ToBullet(dir * length));
    _world.Scene().World().convexSweepTest(&shape.Shape(), shape.Pose(), to, collector, 0.0f);
    for (const auto& [slot, data] : collector.All())
    {
        hits.push_back(MakeHit(*slot, data.point, data.normal, data.fraction * length, data.triangle));
        order[&slot->collider] = slot->sequence;
    }
    SortByDistance(hits, order);
}

// Relies on the caller having run Prepare(). It appends to `out` without clearing it, and with
// firstOnly a vector that is not empty on entry would make the collector refuse every candidate.
void PhysicsQueries::Overlapping(const QueryShape& shape, int layerMask, bool triggers,
                                 std::vector<ColliderSlot*>& out, bool firstOnly) const
{
    // A temporary object that is never added to the world. It borrows the shape, which the
    // QueryShape goes on owning.
    btCollisionObject query;
    query.setCollisionShape(&shape.Shape());
    query.setWorldTransform(shape.Pose());
    const SlotFilter filter{layerMask, triggers, nullptr, _world.CurrentPeer()};
    OverlapCollector collector(filter, query, out, firstOnly);
    _world.Scene().World().contactTest(&query, collector);
}

void PhysicsQueries::Overlap(const QueryShape& shape, int layerMask, QueryTriggerInteraction triggers,
                             std::vector<Collider*>& colliders) const
{
    _world.Scene().Prepare();
    colliders.clear();
    std::vector<ColliderSlot*> found;
    Overlapping(shape, layerMask, HitsTriggers(triggers), found, false);
    // Sorted while the entries are still slots, because the sequence is read from there.
    std::sort(found.begin(), found.end(),
              [](const ColliderSlot* a, const ColliderSlot* b) { return a->sequence < b->sequence; });
    colliders.reserve(found.size());
    for (ColliderSlot* slot : found)
    {
        colliders.push_back(&slot->collider);
    }
}

bool PhysicsQueries::Check(const QueryShape& shape, int layerMask, QueryTriggerInteraction triggers) const
{
    _world.Scene().Prepare();
    std::vector<ColliderSlot*> found;
    // One touching collider settles the answer, hence firstOnly.
    Overlapping(shape, layerMask, HitsTriggers(triggers), found, true);
    return !found.empty();
}

bool PhysicsQueries::RaycastOne(const ColliderSlot& slot, const Vector3& origin, const Vector3& direction,
                                float maxDistance, RaycastHit& hit) const
{
    _world.Scene().Prepare();
    const Vector3 dir = direction.Normalized();
    if (!slot.registered || dir.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f))
    {
        return false;
    }
    const float length = CastLength(origin, maxDistance);
    // rayTestSingle goes straight to the given object without asking needsCollision. The filter is
    // there for the collector's constructor; layer, trigger setting and peer play no part in this
    // query.
    const SlotFilter filter{~0, true, nullptr};
    RayCollector collector(filter, false, _world.QueriesHitBackfaces());
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + dir * length));
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&slot.object),
                                    slot.object.getCollisionShape(), slot.object.getWorldTransform(),
                                    collector);
    const RayHitData& best = collector.Closest();
    if (best.slot == nullptr)
    {
        return false;
    }
    const float distance = best.fraction * length;
    hit = MakeHit(*best.slot, origin + dir * distance, best.normal, distance, best.triangle);
    return true;
}

} // namespace Vantrel::Platform
