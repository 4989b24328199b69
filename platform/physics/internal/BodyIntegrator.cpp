/*
 * Advances bodies by sweeping and sliding them rather than by solving contacts. Integrate picks
 * the bodies to simulate and hands each to Move, which works out a velocity, asks Reach how far
 * the colliders can go and slides the rest of the path along the surface met. The Bullet objects
 * shift after each slide so that the next sweep starts from the right place; the transform's
 * position is written once, after the last slide.
 */
#include "platform/physics/internal/BodyIntegrator.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletConvert.h"
#include "platform/physics/internal/BulletScene.h"
#include "platform/physics/internal/ColliderSlot.h"
#include "platform/physics/internal/CollisionRules.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

namespace
{

// Bounds the sweeps for a body wedged in a corner; path still left after the fourth is dropped.
constexpr int kMaxSlides = 4;
// Gap kept to a surface, so that the next sweep doesn't start in contact with it.
constexpr float kContactOffset = 0.001f;

// Collects the nearest blocking hit of one collider's sweep. The rules and the slot are held by
// reference and must outlive the cast.
class BodyCast : public btCollisionWorld::ConvexResultCallback
{
public:
    BodyCast(const CollisionRules& rules, const ColliderSlot& self, const Vector3& direction)
        : _rules(rules), _self(self), _direction(direction)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const ColliderSlot* other = SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other != nullptr && other->registered && !other->trigger && _rules.CanTouch(_self, *other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        // Bullet may report the normal in the hit object's local space; it is then rotated into
        // world space.
        const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal;
        const Vector3 normal = FromBullet(n).Normalized();
        // Surfaces the sweep runs along or away from don't block: moving along x over a floor with
        // normal (0, 1, 0) gives a dot product of 0. Returning the unchanged fraction lets the
        // sweep go on as if nothing was hit.
        if (Vector3::Dot(normal, _direction) > -1e-4f)
        {
            return m_closestHitFraction;
        }
        if (result.m_hitFraction < m_closestHitFraction)
        {
            m_closestHitFraction = result.m_hitFraction;
            hitNormal = normal;
            hit = true;
        }
        return m_closestHitFraction;
    }

    bool hit = false;
    Vector3 hitNormal;

private:
    const CollisionRules& _rules;
    const ColliderSlot& _self;
    Vector3 _direction;
};

} // namespace

// Targets are set without a sweep, for dynamic bodies as well; clearing each one makes it act only
// once.
void BodyIntegrator::ApplyTargets(const std::vector<Rigidbody*>& bodies) const
{
    for (Rigidbody* body : bodies)
    {
        if (body->_targetPosition)
        {
            body->transform().SetPosition(*body->_targetPosition);
            body->_targetPosition.reset();
        }
        if (body->_targetRotation)
        {
            body->transform().SetRotation(*body->_targetRotation);
            body->_targetRotation.reset();
        }
    }
}

float BodyIntegrator::Reach(Rigidbody& body, const Vector3& delta, Vector3& normal) const
{
    normal = Vector3::Zero();
    const float length = delta.Magnitude();
    if (length <= 1e-7f)
    {
        return 0.0f;
    }
    const Vector3 direction = delta / length;
    float best = length;
    for (ColliderSlot* slot : body._slots)
    {
        // The cast to btConvexShape below is valid only for convex shapes, so colliders with other
        // shapes don't hold the body back.
        if (slot->trigger || !slot->registered || !slot->object.getCollisionShape()->isConvex())
        {
            continue;
        }
        const auto* shape = static_cast<const btConvexShape*>(slot->object.getCollisionShape());
        const btTransform from = slot->object.getWorldTransform();
        btTransform to = from;
        to.setOrigin(from.getOrigin() + ToBullet(delta));
        BodyCast cast(_world.Rules(), *slot, direction);
        _world.Scene().World().convexSweepTest(shape, from, to, cast, 0.0f);
        if (cast.hit)
        {
            // Dividing by the facing turns the gap from a distance along the normal into one along
            // the path: at facing 0.5 the body stops 0.002 short. The lower bound of 0.1 limits
            // this to 0.01 at grazing angles.
            const float facing = std::max(-Vector3::Dot(direction, cast.hitNormal), 0.1f);
            const float distance =
                std::max(0.0f, cast.m_closestHitFraction * length - kContactOffset / facing);
            if (distance < best)
            {
                best = distance;
                normal = cast.hitNormal;
            }
        }
    }
    return best;
}

void BodyIntegrator::Move(Rigidbody& body, float step) const
{
    Vector3 velocity = body._velocity;
    if (body._useGravity)
    {
        velocity += _world.Gravity() * step;
    }
    velocity += body._force / body._mass * step;
    body._force = Vector3::Zero();
    // This form of drag can't reverse the velocity, however large the step: drag 2 over 0.5
    // seconds halves it.
    velocity *= 1.0f / (1.0f + body._drag * step);
    velocity = body.Constrained(velocity);

    Vector3 remaining = velocity * step;
    Vector3 travelled;
    for (int i = 0; i < kMaxSlides && remaining.SqrMagnitude() > 1e-14f; ++i)
    {
        Vector3 normal;
        const float length = remaining.Magnitude();
        const float reach = Reach(body, remaining, normal);
        const Vector3 direction = remaining / length;
        const Vector3 moved = direction * reach;
        travelled += moved;
        if (moved.SqrMagnitude() > 0.0f)
        {
            for (ColliderSlot* slot : body._slots)
            {
                btTransform pose = slot->object.getWorldTransform();
                pose.setOrigin(pose.getOrigin() + ToBullet(moved));
                slot->object.setWorldTransform(pose);
            }
        }
        // A zero normal means that Reach met nothing, so the whole remaining path has been
        // travelled.
        if (normal.SqrMagnitude() == 0.0f)
        {
            break;
        }
        // Only the part into the surface is removed: (3, -4, 0) on a floor with normal (0, 1, 0)
        // gives -4 and leaves (3, 0, 0).
        const float into = Vector3::Dot(velocity, normal);
        if (into < 0.0f)
        {
            velocity -= normal * into;
        }
        Vector3 left = direction * (length - reach);
        left -= normal * Vector3::Dot(left, normal);
        // Sliding along a slanted surface can turn the path towards a frozen axis, so the
        // constraints are applied again.
        remaining = body.Constrained(left);
    }
    body._velocity = body.Constrained(velocity);

    Transform& transform = body.transform();
    if (travelled.SqrMagnitude() > 0.0f)
    {
        transform.SetPosition(transform.Position() + travelled);
    }

    Vector3 angular = body.ConstrainedRotation(body._angularVelocity);
    angular *= 1.0f / (1.0f + body._angularDrag * step);
    body._angularVelocity = angular;
    const float speed = angular.Magnitude();
    if (speed > 1e-7f)
    {
        // AngleAxis takes degrees, hence the conversion. Multiplying from the left turns about
        // world axes, and normalizing keeps rounding errors from building up over many steps.
        const Quaternion turn = Quaternion::AngleAxis(speed * step * Mathf::Rad2Deg, angular / speed);
        transform.SetRotation((turn * transform.Rotation()).Normalized());
    }

    // Uses the velocity left after contacts, so a body whose fall is stopped by the floor counts
    // as still. At the default threshold of 0.005, a body that doesn't turn must be slower than
    // 0.1 units per second.
    const float energy = 0.5f * (body._velocity.SqrMagnitude() + body._angularVelocity.SqrMagnitude());
    if (energy < body._sleepThreshold)
    {
        body._stillTime += step;
        if (body._stillTime >= kTimeToSleep)
        {
            body.Sleep();
        }
    }
    else
    {
        body._stillTime = 0.0f;
    }
}

std::vector<Rigidbody*> BodyIntegrator::Integrate(const std::vector<Rigidbody*>& bodies, float step) const
{
    std::vector<Rigidbody*> moved;
    // Refuses zero, negative and NaN steps.
    if (!(step > 0.0f))
    {
        return moved;
    }
    for (Rigidbody* body : bodies)
    {
        if (body->_isKinematic || body->_sleeping)
        {
            continue;
        }
        // A character controller on the same object moves it; the body only stores its values.
        if (auto* controller = body->GetComponent<CharacterController>();
            controller != nullptr && controller->IsRegistered())
        {
            continue;
        }
        Move(*body, step);
        // Listed even if contacts blocked all its travel or Move has just put it to sleep.
        moved.push_back(body);
    }
    return moved;
}

} // namespace Vantrel::Platform
