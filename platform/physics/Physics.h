#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

#include <span>
#include <vector>

namespace Vantrel::Platform
{

class Collider;

// The physics of the current engine (see PhysicsWorld): settings, collision rules, stepping and queries.
// Without a running engine the queries find nothing and the setters throw std::logic_error.
//
// Queries see colliders as they were at the last SyncTransforms() or physics step. Layer masks select the
// colliders by their object's layer (bit n = layer n); QueryTriggerInteraction decides about triggers.
// Rays (every form) and single shape casts do not report colliders they start inside; the *All and *NonAlloc
// shape casts report those at distance 0 with a zero point and the normal against the cast direction. The
// *All and *NonAlloc forms order their results by distance (the *NonAlloc forms keep the nearest that fit).
// Overlaps report each collider once, in creation order; colliders that only touch the shape count. Collider
// pointers stay valid until the end of the frame.
class Physics
{
public:
    Physics() = delete;

    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = Mathf::Infinity;

    // ---- settings
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool QueriesHitBackfaces();
    static void SetQueriesHitBackfaces(bool hit);
    static bool AutoSimulation();
    static void SetAutoSimulation(bool automatic);
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool automatic);

    // ---- collision rules
    static void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // ---- stepping
    // Takes every collider's transform over now (moved solid colliders push controllers out of the way).
    static void SyncTransforms();
    // One physics step of `step` seconds (see PhysicsWorld::Simulate).
    static void Simulate(float step);

    // ---- rays
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
               int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- sphere casts
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                  float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = kInfinity,
                                  int layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- box casts
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hitInfo, const Quaternion& orientation = Quaternion::Identity(),
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
               const Quaternion& orientation = Quaternion::Identity(), float maxDistance = kInfinity,
               int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                               std::span<RaycastHit> results,
                               const Quaternion& orientation = Quaternion::Identity(),
                               float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- capsule casts (point1 and point2 are the centres of the end spheres)
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hitInfo, float maxDistance = kInfinity,
                            int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                   float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                   const Vector3& direction, std::span<RaycastHit> results,
                                   float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- overlaps
    static std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     int layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*>
    OverlapBox(const Vector3& center, const Vector3& halfExtents,
               const Quaternion& orientation = Quaternion::Identity(), int layerMask = kAllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion::Identity(),
                                  int layerMask = kAllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*>
    OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, int layerMask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, int layerMask = kAllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- checks: whether anything overlaps the shape
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::Identity(),
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace Vantrel::Platform
