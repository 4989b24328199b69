/*
 * Replays the motion of each moved collider against each controller it may touch and shifts the
 * controller out of the way. PushOne bounds the travel, rejects distant pairs by their boxes, then
 * poses the mover part by part and lets the motor carry out each push. Both collision objects are
 * moved temporarily during the replay and get their final poses before the Transform is changed.
 */
#include "platform/physics/internal/KinematicPusher.h"

#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/BulletConvert.h"
#include "platform/physics/internal/BulletScene.h"
#include "platform/physics/internal/ColliderSlot.h"
#include "platform/physics/internal/CollisionRules.h"
#include "platform/physics/internal/ControllerMotor.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

namespace
{

// Records the deepest overlap of a single pair, with the normal turned so that it points from the
// other object towards self. Contacts no deeper than the starting depth are ignored.
class PairDepth : public btCollisionWorld::ContactResultCallback
{
public:
    explicit PairDepth(const btCollisionObject& self) : _self(self) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        const btScalar distance = point.getDistance();
        if (distance < depth)
        {
            depth = distance;
            const btVector3 n =
                wrap0->getCollisionObject() == &_self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            normal = FromBullet(n).Normalized();
        }
        return 0;
    }

    btScalar depth = -1e-4f;
    Vector3 normal;

private:
    const btCollisionObject& _self;
};

btTransform Interpolate(const btTransform& from, const btTransform& to, float t)
{
    const btVector3 origin = from.getOrigin().lerp(to.getOrigin(), t);
    const btQuaternion rotation = from.getRotation().slerp(to.getRotation(), t);
    return btTransform(rotation, origin);
}

bool Overlap(const btVector3& min1, const btVector3& max1, const btVector3& min2, const btVector3& max2)
{
    return min1.x() <= max2.x() && max1.x() >= min2.x() && min1.y() <= max2.y() && max1.y() >= min2.y() &&
           min1.z() <= max2.z() && max1.z() >= min2.z();
}

} // namespace

void KinematicPusher::Push(const std::vector<ColliderSlot*>& movers,
                           const std::vector<ColliderSlot*>& controllers) const
{
    if (movers.empty() || controllers.empty())
    {
        return;
    }
    for (ColliderSlot* mover : movers)
    {
        for (ColliderSlot* controller : controllers)
        {
            if (controller->registered && mover->registered && !controller->trigger &&
                _world.Rules().CanTouch(*mover, *controller))
            {
                PushOne(*mover, *controller);
            }
        }
    }
}

void KinematicPusher::PushOne(ColliderSlot& mover, ColliderSlot& controller) const
{
    // The object already stands at its new pose; the old one comes from the slot.
    const btTransform from = mover.previous;
    const btTransform to = mover.object.getWorldTransform();
    const btCollisionShape& shape = *mover.object.getCollisionShape();

    btVector3 center;
    btScalar reach = 0;
    shape.getBoundingSphere(center, reach);
    // Adding the sphere centre's offset bounds the distance from the object's origin to its
    // farthest point, which is what a rotation swings around.
    reach += center.length();
    const btScalar angle = from.getRotation().angleShortestPath(to.getRotation());
    // An upper bound for any point of the shape: moving 0.1 while turning 0.5 radians at reach 1
    // gives 0.6.
    const float travel = (to.getOrigin() - from.getOrigin()).length() + std::fabs(angle) * reach;

    // Quick reject: the controller is nowhere near the space the mover swept (or, for a teleport, the place
    // where it ended up).
    const bool teleported = travel > kTeleport;
    btVector3 min1, max1, min2, max2, cmin, cmax;
    shape.getAabb(to, min1, max1);
    btScalar slack = 0;
    if (!teleported)
    {
        shape.getAabb(from, min2, max2);
        min1.setMin(min2);
        max1.setMax(max2);
        // A turning shape can bulge out of the boxes at both ends of its motion, so they are
        // widened by the travel.
        slack = travel;
    }
    const btVector3 room(slack, slack, slack);
    controller.object.getCollisionShape()->getAabb(controller.object.getWorldTransform(), cmin, cmax);
    if (!Overlap(min1 - room, max1 + room, cmin, cmax))
    {
        return;
    }

    const float radius =
        controller.controller != nullptr ? std::max(controller.controller->ScaledRadius(), 0.05f) : 0.25f;
    // A radius of 0.4 makes parts of 0.1, so a travel of 0.55 takes 6. The lower bound of 1 still
    // tests a mover with no travel, and a teleport's single part lands directly on the end pose.
    const int parts =
        teleported ? 1 : std::clamp(static_cast<int>(std::ceil(travel / (0.25f * radius))), 1, kMaxParts);
    const Vector3 start = FromBullet(controller.object.getWorldTransform().getOrigin());
    Vector3 position = start;
    btCollisionWorld& world = _world.Scene().World();
    for (int i = 1; i <= parts; ++i)
    {
        mover.object.setWorldTransform(
            Interpolate(from, to, static_cast<float>(i) / static_cast<float>(parts)));
        // The position carries over from part to part, so each test sees the pushes made so far.
        controller.object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
        PairDepth contact(controller.object);
        world.contactPairTest(&controller.object, &mover.object, contact);
        if (contact.depth < -1e-4f)
        {
            const Vector3 push = contact.normal * (-contact.depth + ControllerMotor::kContactOffset);
            // The mover must be ignored here: the capsule starts inside it, and the sweep could
            // stop against the very collider it is escaping.
            position = _motor.MoveStraight(controller, position, push, &mover);
        }
    }
    // Puts back the exact end pose rather than the interpolated one, also when nothing was pushed.
    mover.object.setWorldTransform(to);
    controller.object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    const Vector3 delta = position - start;
    if (delta.SqrMagnitude() > 0.0f)
    {
        Transform& transform = controller.collider.transform();
        // Applied as a difference, because the capsule's centre need not coincide with the
        // Transform's position.
        transform.SetPosition(transform.Position() + delta);
        _world.SyncSlot(controller);
    }
}

} // namespace Vantrel::Platform
