/*
 * Forwards settings, collision rules, stepping and queries to the physics world of the current
 * engine; it keeps no state of its own. Calls that change settings or rules, and Simulate, obtain
 * the world through RequireWorld, while getters and queries accept that there is none and return a
 * fallback. Queries fetch their world through QueryWorld, which runs BeforeQuery first. Sphere,
 * box and capsule queries differ only in the QueryShape they build, then share the same few
 * helpers. The NonAlloc forms run the matching list query and copy what fits into the caller's
 * span.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/PhysicsQueries.h"
#include "platform/physics/internal/QueryShape.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{

// Returns a reference, so callers have no null case to handle. It serves calls that have no
// meaningful fallback without a world.
PhysicsWorld& RequireWorld()
{
    return PhysicsWorld::Of(Engine::Require());
}

// The current world ready for a query, or null without an engine.
PhysicsWorld* QueryWorld()
{
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world != nullptr)
    {
        // Must come before the world is asked anything. A new query should get its world from this
        // function too, since PhysicsWorld::Current() alone skips this step.
        world->BeforeQuery();
    }
    return world;
}

// Copies from the front of the list: with five hits and a span of three, the first three are
// copied and 3 is returned. A result equal to the span's size can therefore mean that more was
// hit.
int CopyHits(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results)
{
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

// Follows the same rule as CopyHits. With four colliders and a span of ten it returns 4 and leaves
// the last six entries as they were, so callers must read only up to the returned count.
int CopyColliders(const std::vector<Collider*>& colliders, std::span<Collider*> results)
{
    const std::size_t count = std::min(colliders.size(), results.size());
    std::copy_n(colliders.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool Cast(const QueryShape& shape, const Vector3& direction, RaycastHit* hit, float maxDistance,
          int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld* world = QueryWorld();
    // The world's query takes the hit last, unlike this helper. Without a world the query is not
    // reached and the hit keeps its old contents.
    return world != nullptr && world->Queries().Cast(shape, direction, maxDistance, layerMask, triggers, hit);
}

std::vector<RaycastHit> CastAll(const QueryShape& shape, const Vector3& direction, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers)
{
    // Stays empty without a world, so callers cannot tell that case from a cast that hit nothing.
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = QueryWorld())
    {
        world->Queries().CastAll(shape, direction, maxDistance, layerMask, triggers, hits);
    }
    return hits;
}

// The list holds plain pointers, which do not keep the colliders alive; an entry dangles once its
// collider is destroyed.
std::vector<Collider*> Overlap(const QueryShape& shape, int layerMask, QueryTriggerInteraction triggers)
{
    std::vector<Collider*> colliders;
    if (PhysicsWorld* world = QueryWorld())
    {
        world->Queries().Overlap(shape, layerMask, triggers, colliders);
    }
    return colliders;
}

// Answers yes or no only, so no list of colliders is gathered here.
bool Check(const QueryShape& shape, int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld* world = QueryWorld();
    return world != nullptr && world->Queries().Check(shape, layerMask, triggers);
}

} // namespace

// ---- settings
// -----------------------------------------------------------------------------------------------

Vector3 Physics::Gravity()
{
    PhysicsWorld* world = PhysicsWorld::Current();
    // The fallback is only returned, not stored: a world that exists answers with its own value.
    return world != nullptr ? world->Gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& gravity)
{
    // Unlike the getter this needs an engine, because the value is kept in the world and has no
    // other place to go.
    RequireWorld().SetGravity(gravity);
}

bool Physics::QueriesHitTriggers()
{
    PhysicsWorld* world = PhysicsWorld::Current();
    // Without a world the left side is already true, so the answer is true and the pointer is not
    // used. QueriesHitBackfaces has the opposite fallback, false.
    return world == nullptr || world->QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit)
{
    RequireWorld().SetQueriesHitTriggers(hit);
}

bool Physics::QueriesHitBackfaces()
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->QueriesHitBackfaces();
}

void Physics::SetQueriesHitBackfaces(bool hit)
{
    RequireWorld().SetQueriesHitBackfaces(hit);
}

bool Physics::AutoSimulation()
{
    PhysicsWorld* world = PhysicsWorld::Current();
    // Counts as on while there is no world, whereas AutoSyncTransforms counts as off.
    return world == nullptr || world->AutoSimulation();
}

void Physics::SetAutoSimulation(bool automatic)
{
    RequireWorld().SetAutoSimulation(automatic);
}

bool Physics::AutoSyncTransforms()
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->AutoSyncTransforms();
}

void Physics::SetAutoSyncTransforms(bool automatic)
{
    RequireWorld().SetAutoSyncTransforms(automatic);
}

// ---- rules and stepping
// ---------------------------------------------------------------------------------------

void Physics::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore)
{
    RequireWorld().IgnoreCollision(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    // Without a world there are no rules, so no pair counts as ignored.
    return world != nullptr && world->GetIgnoreCollision(collider1, collider2);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    // These are layer numbers, not mask bits: "Player" is passed as 6, not as 64.
    RequireWorld().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms()
{
    // Having no world is fine here, as there is then nothing to bring up to date. The world is
    // fetched directly because this is not a query and needs no BeforeQuery.
    if (PhysicsWorld* world = PhysicsWorld::Current())
    {
        world->SyncTransforms();
    }
}

void Physics::Simulate(float step)
{
    // The step goes to the world unchanged, and the AutoSimulation setting is not consulted here.
    RequireWorld().Simulate(step);
}

// ---- rays
// -----------------------------------------------------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    PhysicsWorld* world = QueryWorld();
    // The null hit asks only whether something was struck. Rays have their own functions in the
    // query object and do not pass through Cast or QueryShape.
    return world != nullptr &&
           world->Queries().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld* world = QueryWorld();
    // Without a world hitInfo is left untouched, so read it only after a true result.
    return world != nullptr &&
           world->Queries().Raycast(origin, direction, maxDistance, layerMask, triggers, &hitInfo);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = QueryWorld())
    {
        world->Queries().RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
    }
    return hits;
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    // The whole list is gathered first, so a small span limits what is handed back but not the
    // search.
    return CopyHits(RaycastAll(origin, direction, maxDistance, layerMask, triggers), results);
}

// ---- shape casts
// ------------------------------------------------------------------------------------------------

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    // The start position is part of the shape, which is why Cast receives only a direction and a
    // distance.
    return Cast(QueryShape::Sphere(origin, radius), direction, &hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers)
{
    return CastAll(QueryShape::Sphere(origin, radius), direction, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers)
{
    return CopyHits(SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers), results);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    // The rotation goes into the shape as well. Half extents count from the centre, so a box of
    // size (2, 4, 2) is given as (1, 2, 1).
    return Cast(QueryShape::Box(center, halfExtents, orientation), direction, &hitInfo, maxDistance,
                layerMask, triggers);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers)
{
    return CastAll(QueryShape::Box(center, halfExtents, orientation), direction, maxDistance, layerMask,
                   triggers);
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers)
{
    // The span stands before the orientation in this signature, while BoxCastAll takes the
    // orientation right after the direction; keep the two orders apart when editing.
    return CopyHits(BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers),
                    results);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers)
{
    // The two points and the radius describe the capsule where it starts. They are not the two
    // ends of the sweep, which come from direction and maxDistance.
    return Cast(QueryShape::Capsule(point1, point2, radius), direction, &hitInfo, maxDistance, layerMask,
                triggers);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers)
{
    return CastAll(QueryShape::Capsule(point1, point2, radius), direction, maxDistance, layerMask, triggers);
}

int Physics::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                 const Vector3& direction, std::span<RaycastHit> results, float maxDistance,
                                 int layerMask, QueryTriggerInteraction triggers)
{
    return CopyHits(CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask, triggers),
                    results);
}

// ---- overlaps
// -------------------------------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers)
{
    // An overlap has no direction or distance: the shape is tested where it stands.
    return Overlap(QueryShape::Sphere(center, radius), layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction triggers)
{
    return CopyColliders(OverlapSphere(center, radius, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers)
{
    return Overlap(QueryShape::Box(center, halfExtents, orientation), layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation, int layerMask,
                                QueryTriggerInteraction triggers)
{
    // The orientation moves ahead of the mask here because OverlapBox has no span parameter.
    return CopyColliders(OverlapBox(center, halfExtents, orientation, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers)
{
    // These two points play the same part as point1 and point2 in CapsuleCast, and both go to the
    // same shape builder.
    return Overlap(QueryShape::Capsule(point0, point1, radius), layerMask, triggers);
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, int layerMask,
                                    QueryTriggerInteraction triggers)
{
    return CopyColliders(OverlapCapsule(point0, point1, radius, layerMask, triggers), results);
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask,
                          QueryTriggerInteraction triggers)
{
    // False means either that nothing overlaps or that there is no world.
    return Check(QueryShape::Sphere(center, radius), layerMask, triggers);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                       int layerMask, QueryTriggerInteraction triggers)
{
    // The mask is a set of bits, not a layer number: to test against "Ground", layer 7, pass 1 <<
    // 7, which is 128.
    return Check(QueryShape::Box(center, halfExtents, orientation), layerMask, triggers);
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction triggers)
{
    // Here start and end are the capsule's own two points, not a path it travels.
    return Check(QueryShape::Capsule(start, end, radius), layerMask, triggers);
}

} // namespace Vantrel::Platform
