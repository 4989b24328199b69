/*
 * Ties a collider to a physics world as its component is enabled, disabled and destroyed, and
 * passes changes of trigger flag or shape on to that world. The world is held through a weak
 * pointer, so the collider does not own it; each use locks the pointer first and skips the call
 * when the world is gone. The slot is the record shared with the world, and bounds, body lookup
 * and rays trust its contents only while it is marked as registered.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletConvert.h"
#include "platform/physics/internal/ColliderSlot.h"
#include "platform/physics/internal/PhysicsQueries.h"

namespace Vantrel::Platform
{

// Defined here, where ColliderSlot is a complete type, because the unique_ptr member needs that to
// delete it.
Collider::Collider() = default;

// A copy is made in its original's engine, so it starts from the original's physics world.
Collider::Collider(const Collider& other)
    : Behaviour(other), _isTrigger(other._isTrigger), _world(other._world)
{
}

Collider::~Collider()
{
    if (auto world = _world.lock())
    {
        world->Drop(*this);
    }
}

void Collider::OnEnable()
{
    std::shared_ptr<PhysicsWorld> world = _world.lock();
    // A remembered world is kept only if it belongs to the current engine. Otherwise the current
    // world takes its place, and if there is none, the collider stays out and _world keeps its old
    // value.
    if (!world || &world->GetEngine() != Engine::Current())
    {
        world = PhysicsWorld::CurrentWeak().lock();
    }
    if (world)
    {
        _world = world;
        world->Register(*this);
    }
}

void Collider::OnDisable()
{
    if (auto world = _world.lock())
    {
        world->Unregister(*this);
    }
}

void Collider::OnDestroy()
{
    if (auto world = _world.lock())
    {
        world->EndContacts(*this);
    }
}

void Collider::SetIsTrigger(bool isTrigger)
{
    if (_isTrigger == isTrigger)
    {
        return;
    }
    _isTrigger = isTrigger;
    if (auto world = _world.lock())
    {
        world->RefreshFilter(*this);
    }
}

void Collider::ShapeChanged()
{
    if (auto world = _world.lock())
    {
        world->RefreshShape(*this);
    }
}

bool Collider::IsRegistered() const
{
    return _slot != nullptr && _slot->registered;
}

Platform::Bounds Collider::Bounds() const
{
    if (!IsRegistered())
    {
        return Platform::Bounds(transform().Position(), Vector3::Zero());
    }
    btVector3 low;
    btVector3 high;
    _slot->object.getCollisionShape()->getAabb(_slot->object.getWorldTransform(), low, high);
    Platform::Bounds bounds;
    bounds.SetMinMax(BulletConvert::FromBullet(low), BulletConvert::FromBullet(high));
    return bounds;
}

Rigidbody* Collider::AttachedRigidbody() const
{
    if (IsRegistered() && _slot->rigidbody != nullptr)
    {
        return _slot->rigidbody;
    }
    // Also reached when the slot names no body. The search starts at the collider's own object and
    // climbs, so the nearest body wins.
    for (const GameObject* object = &gameObject(); object != nullptr; object = object->ParentObject())
    {
        if (Rigidbody* body = object->GetComponent<Rigidbody>())
        {
            return body;
        }
    }
    return nullptr;
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                       float maxDistance) const
{
    auto world = _world.lock();
    if (!world || !IsRegistered())
    {
        return false;
    }
    return world->Queries().RaycastOne(*_slot, origin, direction, maxDistance, hit);
}

} // namespace Vantrel::Platform
