/*
 * Computes where a character capsule ends up by sweeping it through the Bullet world and trimming
 * or redirecting the motion at each hit. Move first recovers from overlaps, then gathers the
 * colliders within reach, then runs Passes once or twice from the same start and writes the chosen
 * centre to the collision object. Passes builds its result in an Attempt and leaves the object
 * alone, so a rejected attempt needs no undoing. Sweep serves all passes from the gathered
 * colliders while they are ready and cover the path, and otherwise asks the whole world.
 */
#include "platform/physics/internal/ControllerMotor.h"

#include "platform/engine/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/BulletConvert.h"
#include "platform/physics/internal/BulletScene.h"
#include "platform/physics/internal/ColliderSlot.h"
#include "platform/physics/internal/CollisionRules.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

namespace
{

// Bounds the slides of one pass, so a capsule wedged between surfaces cannot loop for long; motion
// left after the last slide is dropped.
constexpr int kMaxSlides = 4;
constexpr float kTinyDistance = 1e-6f;
// Overlaps shallower than this are left alone by the recovery.
constexpr float kRecoverTolerance = 1e-4f;
constexpr int kRecoverIterations = 4;

// A null slot never blocks, nor do triggers, unregistered colliders or the one explicitly ignored.
// The rules come last because they read through the pointer.
bool Blocks(const CollisionRules& rules, const ColliderSlot& self, const ColliderSlot* other,
            const ColliderSlot* ignored)
{
    return other != nullptr && other != ignored && other->registered && !other->trigger &&
           rules.CanTouch(self, *other);
}

// Keeps the closest blocking hit of one sweep. A null hitSlot afterwards means that nothing
// stopped the move.
class MotorCast : public btCollisionWorld::ConvexResultCallback
{
public:
    MotorCast(const CollisionRules& rules, const ColliderSlot& self, const Vector3& direction,
              const ColliderSlot* ignored)
        : _rules(rules), _self(self), _direction(direction), _ignored(ignored)
    {
    }

    // Replaces Bullet's default group and mask test, so the collision rules alone decide which
    // objects are tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Blocks(_rules, _self, SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                      _ignored);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        // Bullet may report the normal in the hit object's own space; it must be rotated into
        // world space before it is compared with the direction.
        const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal;
        const Vector3 normal = FromBullet(n).Normalized();
        // Surfaces the move runs along or away from do not stop it.
        if (Vector3::Dot(normal, _direction) > -1e-4f)
        {
            return m_closestHitFraction;
        }
        // The strict comparison lets the first of two equally near hits win, so the order in which
        // colliders are tested settles ties.
        if (result.m_hitFraction < m_closestHitFraction)
        {
            m_closestHitFraction = result.m_hitFraction;
            hitSlot = SlotOf(result.m_hitCollisionObject);
            hitNormal = normal;
            // Despite its name the point is in world space; SidePass compares its height with a
            // world height.
            hitPoint = FromBullet(result.m_hitPointLocal);
        }
        return m_closestHitFraction;
    }

    ColliderSlot* hitSlot = nullptr;
    Vector3 hitNormal;
    Vector3 hitPoint;

private:
    const CollisionRules& _rules;
    const ColliderSlot& _self;
    Vector3 _direction;
    const ColliderSlot* _ignored;
};

// Finds the deepest overlap of one object with the solid colliders it may touch.
class DeepestContact : public btCollisionWorld::ContactResultCallback
{
public:
    DeepestContact(const CollisionRules& rules, const ColliderSlot& self, const ColliderSlot* only)
        : _rules(rules), _self(self), _only(only)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const ColliderSlot* other = SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (_only != nullptr)
        {
            return other == _only;
        }
        return Blocks(_rules, _self, other, nullptr);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        const btScalar distance = point.getDistance();
        // Overlaps have negative distances, so smaller is deeper: -0.02 replaces -0.005.
        if (distance >= depth)
        {
            return 0;
        }
        const bool selfIsFirst = wrap0->getCollisionObject() == &_self.object;
        // Bullet's normal points from the second object towards the first. Flipping it when the
        // controller is second makes it always point the way the controller must leave.
        const btVector3 n = selfIsFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        depth = distance;
        normal = FromBullet(n).Normalized();
        return 0;
    }

    // Starting at the tolerance means shallower contacts are never recorded; the normal is
    // meaningful only once depth has dropped below this value.
    btScalar depth = -kRecoverTolerance;
    Vector3 normal;

private:
    const CollisionRules& _rules;
    const ColliderSlot& _self;
    const ColliderSlot* _only;
};

// The capsule is always placed upright, whatever rotation its object had.
btTransform At(const Vector3& center)
{
    return btTransform(btQuaternion::getIdentity(), ToBullet(center));
}

} // namespace

ControllerMotor::SweepHit ControllerMotor::Sweep(ColliderSlot& slot, const Vector3& from,
                                                 const Vector3& direction, float length,
                                                 const ColliderSlot* ignored) const
{
    SweepHit result;
    // Also keeps zero-length sweeps away from Bullet; the caller sees them as free of hits.
    if (length <= kTinyDistance)
    {
        return result;
    }
    MotorCast cast(_world.Rules(), slot, direction, ignored);
    const auto* shape = static_cast<const btConvexShape*>(slot.object.getCollisionShape());
    const btTransform start = At(from);
    const btTransform end = At(from + direction * length);
    bool covered = false;
    btVector3 min, max;
    if (_nearbyReady)
    {
        // The shape does not turn during the sweep, so the box around its start and end poses
        // encloses the whole path.
        btVector3 endMin, endMax;
        shape->getAabb(start, min, max);
        shape->getAabb(end, endMin, endMax);
        min.setMin(endMin);
        max.setMax(endMax);
        // The gathered list is complete only inside its own box. A path that leaves it must use
        // the world query, or colliders outside would be missed.
        covered = _nearby.Covers(min, max);
    }
    if (covered)
    {
        _nearby.Sweep(*shape, start, end, min, max, ignored, cast);
    }
    else
    {
        _world.Scene().World().convexSweepTest(shape, start, end, cast, 0.0f);
    }
    if (cast.hitSlot != nullptr)
    {
        result.hit = true;
        result.distance = cast.m_closestHitFraction * length;
        result.normal = cast.hitNormal;
        result.point = cast.hitPoint;
        result.slot = cast.hitSlot;
    }
    return result;
}

void ControllerMotor::CollectNearby(ColliderSlot& slot, const Vector3& center, float reach) const
{
    btVector3 min, max;
    slot.object.getCollisionShape()->getAabb(At(center), min, max);
    const btVector3 room(reach, reach, reach);
    _nearby.Collect(_world.Scene().World(), _world.Rules(), slot, min - room, max + room);
    _nearbyReady = true;
}

float ControllerMotor::Advance(const SweepHit& hit, const Vector3& direction)
{
    const float facing = std::max(-Vector3::Dot(direction, hit.normal), 0.1f);
    return std::max(0.0f, hit.distance - kContactOffset / facing);
}

// Resolves the deepest overlap first and tests again, since leaving one collider may press the
// capsule into another. Without an overlap the centre comes back unchanged, which Move relies on
// for pushedOut.
Vector3 ControllerMotor::Recover(ColliderSlot& slot, const Vector3& center) const
{
    Vector3 position = center;
    btCollisionWorld& world = _world.Scene().World();
    for (int i = 0; i < kRecoverIterations; ++i)
    {
        // The contact test reads the pose from the object, so it has to be updated before each
        // round.
        slot.object.setWorldTransform(At(position));
        DeepestContact contact(_world.Rules(), slot, nullptr);
        world.contactTest(&slot.object, contact);
        if (contact.depth >= -kRecoverTolerance)
        {
            break;
        }
        // An overlap of depth -0.02 moves the capsule 0.021 along the normal, leaving the usual
        // gap.
        position += contact.normal * (-contact.depth + kContactOffset);
    }
    slot.object.setWorldTransform(At(position));
    return position;
}

// Does one sweep without sliding and leaves the object's transform to the caller.
Vector3 ControllerMotor::MoveStraight(ColliderSlot& slot, const Vector3& center, const Vector3& delta,
                                      const ColliderSlot* ignored) const
{
    const float length = delta.Magnitude();
    if (length <= kTinyDistance)
    {
        return center;
    }
    const Vector3 direction = delta / length;
    const SweepHit hit = Sweep(slot, center, direction, length, ignored);
    return center + direction * (hit.hit ? Advance(hit, direction) : length);
}

ControllerMotor::Attempt ControllerMotor::Passes(ColliderSlot& slot, const Vector3& center,
                                                 const Vector3& motion, float step, float walkable,
                                                 const Settings& settings) const
{
    Attempt attempt;
    attempt.center = center;
    const float up = std::max(motion.y, 0.0f);
    const float down = std::max(-motion.y, 0.0f);
    const Vector3 side{motion.x, 0.0f, motion.z};

    // Up: the upward motion and the room for a step.
    float stepTaken = 0.0f;
    const float rise = up + step;
    if (rise > kTinyDistance)
    {
        const SweepHit hit = Sweep(slot, attempt.center, Vector3::Up(), rise, nullptr);
        const float moved = hit.hit ? Advance(hit, Vector3::Up()) : rise;
        attempt.center.y += moved;
        if (hit.hit)
        {
            attempt.contacts.push_back(MotorContact{hit.slot, hit.point, hit.normal, Vector3::Up(), moved});
            // Only a cut in the upward motion itself counts as hitting the head. With up 0.1 and
            // step 0.3, a rise stopped at 0.25 sets no flag and leaves stepTaken at 0.15.
            if (up > 0.0f && moved < up - 1e-5f)
            {
                attempt.flags |= CollisionFlags::Above;
            }
        }
        stepTaken = std::clamp(moved - up, 0.0f, step);
    }

    if (side.SqrMagnitude() > kTinyDistance * kTinyDistance)
    {
        // Ground higher than a step above the feet is a wall, whatever its slope.
        const auto* capsule = static_cast<const btCapsuleShape*>(slot.object.getCollisionShape());
        // Measured from the original centre, because attempt.center may already have been raised
        // by the up pass. Taking the larger of step and stepOffset gives the attempt without a
        // step the same wall limit.
        const float feet = center.y - (capsule->getHalfHeight() + capsule->getRadius());
        SidePass(slot, attempt, side, walkable, feet + std::max(step, settings.stepOffset) + 1e-4f);
    }

    // Down: the downward motion and the step given back.
    const float fall = down + stepTaken;
    if (fall > kTinyDistance)
    {
        DownPass(slot, attempt, fall, walkable);
    }
    return attempt;
}

void ControllerMotor::SidePass(ColliderSlot& slot, Attempt& attempt, const Vector3& side, float walkable,
                               float stepTop) const
{
    // The original heading is kept so that slides can be checked against it below.
    const Vector3 wanted = side.Normalized();
    Vector3 remaining = side;
    for (int i = 0; i < kMaxSlides; ++i)
    {
        const float length = remaining.Magnitude();
        if (length <= kTinyDistance)
        {
            break;
        }
        const Vector3 direction = remaining / length;
        const SweepHit hit = Sweep(slot, attempt.center, direction, length, nullptr);
        if (!hit.hit)
        {
            attempt.center += remaining;
            break;
        }
        attempt.sideHit = true;
        const float moved = Advance(hit, direction);
        attempt.center += direction * moved;
        attempt.contacts.push_back(MotorContact{hit.slot, hit.point, hit.normal, direction, moved});
        Vector3 left = direction * (length - moved);
        // With a 45 degree limit, a remainder of (1, 0, 0) meeting normal (-0.6, 0.8, 0) becomes
        // (0.64, 0.48, 0) and climbs the slope. The height check keeps the capsule's round side
        // from riding up an edge that is too high.
        if (hit.normal.y >= walkable && hit.point.y <= stepTop)
        {
            // Walkable ground met from the side: follow its surface.
            left -= hit.normal * Vector3::Dot(left, hit.normal);
        }
        else
        {
            attempt.flags |= CollisionFlags::Sides;
            Vector3 across{hit.normal.x, 0.0f, hit.normal.z};
            // A vertical normal has no horizontal part to slide along, and normalising it would be
            // meaningless.
            if (across.SqrMagnitude() < 1e-8f)
            {
                break;
            }
            across.Normalize();
            left -= across * Vector3::Dot(left, across);
            // Clears any climb left over from an earlier slide on walkable ground, so a wall is
            // not scaled.
            left.y = 0.0f;
        }
        // Stops in corners, where the remainder turns sideways or back and further slides would
        // make the capsule jitter.
        if (Vector3::Dot(left, wanted) <= kTinyDistance)
        {
            break;
        }
        remaining = left;
    }
}

// Ends at the first walkable surface without sliding, so a controller standing on a gentle slope
// does not creep down it.
void ControllerMotor::DownPass(ColliderSlot& slot, Attempt& attempt, float distance, float walkable) const
{
    Vector3 remaining{0.0f, -distance, 0.0f};
    for (int i = 0; i < kMaxSlides; ++i)
    {
        const float length = remaining.Magnitude();
        if (length <= kTinyDistance)
        {
            break;
        }
        const Vector3 direction = remaining / length;
        const SweepHit hit = Sweep(slot, attempt.center, direction, length, nullptr);
        if (!hit.hit)
        {
            attempt.center += remaining;
            break;
        }
        const float moved = Advance(hit, direction);
        attempt.center += direction * moved;
        attempt.contacts.push_back(MotorContact{hit.slot, hit.point, hit.normal, direction, moved});
        if (hit.normal.y >= walkable)
        {
            attempt.flags |= CollisionFlags::Below;
            break;
        }
        // Too steep to stand on: slide down along it.
        attempt.flags |= CollisionFlags::Sides;
        // Vertical walls and overhangs are left out: only a surface that faces upwards can make a
        // step count as climbing something steep.
        if (hit.normal.y > 0.0f)
        {
            attempt.steep = true;
        }
        Vector3 left = direction * (length - moved);
        left -= hit.normal * Vector3::Dot(left, hit.normal);
        // Between two slopes the remainder can turn level or upwards; a down pass must not go on
        // from there.
        if (left.y >= -kTinyDistance)
        {
            break;
        }
        remaining = left;
    }
}

// Although const, this fills and clears the shared collider list, so two moves on one motor must
// not run at the same time.
Vector3 ControllerMotor::Move(ColliderSlot& slot, const Vector3& center, const Vector3& motion,
                              const Settings& settings, CollisionFlags& flags,
                              std::vector<MotorContact>& contacts, bool& pushedOut) const
{
    const Vector3 start = settings.recoverOverlaps ? Recover(slot, center) : center;
    pushedOut = !start.ExactlyEquals(center);
    // The limit becomes a smallest normal height: 45 degrees gives about 0.7070. The small margin
    // keeps a slope exactly at the limit walkable despite rounding.
    const float walkable = std::cos(std::clamp(settings.slopeLimit, 0.0f, 180.0f) * Mathf::Deg2Rad) - 1e-4f;
    // Purely vertical moves get no step.
    const bool sideways = motion.x * motion.x + motion.z * motion.z > kTinyDistance * kTinyDistance;
    const float step = sideways ? std::max(settings.stepOffset, 0.0f) : 0.0f;

    // Every pass stays within the motion's length plus the step up and back from the start (slides only
    // shorten what is left), so the colliders within that reach are all a move can meet.
    CollectNearby(slot, start, 1.5f * motion.Magnitude() + 2.0f * step + 4.0f * kContactOffset);
    Attempt attempt = Passes(slot, start, motion, 0.0f, walkable, settings);
    if (step > 0.0f && attempt.sideHit)
    {
        // Something stood in the way: try again with the room for a step. A step that ends on a surface too
        // steep to stand on would let the controller climb it: then the move without the step holds.
        Attempt stepped = Passes(slot, start, motion, step, walkable, settings);
        // The allowed upward motion is not held against the step. Starting at height 1 with level
        // motion, a stepped result at 1.2 that touched a steep surface is discarded.
        if (!(stepped.steep && stepped.center.y > start.y + std::max(motion.y, 0.0f) + 1e-4f))
        {
            attempt = std::move(stepped);
        }
    }
    // The list holds for this move only; later calls such as MoveStraight must query the world as
    // it then is.
    _nearby.Clear();
    _nearbyReady = false;
    flags = attempt.flags;
    contacts = std::move(attempt.contacts);
    slot.object.setWorldTransform(At(attempt.center));
    return attempt.center;
}

} // namespace Vantrel::Platform
