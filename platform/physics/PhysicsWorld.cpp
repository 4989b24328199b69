/*
 * Keeps a slot for each collider and mirrors its pose, layer and peer into a Bullet scene.
 * Registering a collider adds its slot and finds the controller or body that carries it;
 * SyncTransforms later takes over what has moved and lets moving solid colliders push controllers.
 * A step applies body targets, synchronises, integrates the bodies and then updates the trigger
 * contacts, in that order. A running change count stamps each altered slot, so that trigger pairs
 * that stayed as they were and controllers with nothing new around them are not tested again.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/IControllerColliderHitHandler.h"
#include "platform/physics/PhysicsPeers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BodyIntegrator.h"
#include "platform/physics/internal/BulletConvert.h"
#include "platform/physics/internal/BulletScene.h"
#include "platform/physics/internal/ColliderSlot.h"
#include "platform/physics/internal/CollisionRules.h"
#include "platform/physics/internal/ControllerMotor.h"
#include "platform/physics/internal/KinematicPusher.h"
#include "platform/physics/internal/PhysicsQueries.h"
#include "platform/physics/internal/TriggerTracker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vantrel::Platform
{

using BulletConvert::FromBullet;
using BulletConvert::MakeTransform;

namespace
{

// The most fixed steps one frame may run. Without a limit, a slow frame would ask for more steps,
// which would make the next frame slower still.
constexpr int kMaxAutoSteps = 8;

} // namespace

// ---- the world of an engine
// -----------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Of(Engine& engine)
{
    return engine.Services().Get<PhysicsWorld>();
}

std::weak_ptr<PhysicsWorld> PhysicsWorld::WeakOf(Engine& engine)
{
    Of(engine);
    return engine.Services().WeakOf<PhysicsWorld>();
}

std::weak_ptr<PhysicsWorld> PhysicsWorld::CurrentWeak()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? WeakOf(*engine) : std::weak_ptr<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? &Of(*engine) : nullptr;
}

// The pusher is given *_motor, so the class has to declare _motor before _pusher: members are
// initialised in the order of their declaration, not of this list.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : _engine(engine), _peers(engine.Services().Get<PhysicsPeers>()), _scene(std::make_unique<BulletScene>()),
      _rules(std::make_unique<CollisionRules>()), _triggers(std::make_unique<TriggerTracker>()),
      _queries(std::make_unique<PhysicsQueries>(*this)), _motor(std::make_unique<ControllerMotor>(*this)),
      _pusher(std::make_unique<KinematicPusher>(*this, *_motor)),
      _bodies(std::make_unique<BodyIntegrator>(*this))
{
    _stageHook = engine.AddStageCallback(FrameStage::FixedNetwork, [this] { AutoStep(); });
    // The broadphase keeps only the pairs that can make trigger contacts.
    _scene->SetPairFilter(
        [rules = _rules.get()](const ColliderSlot& a, const ColliderSlot& b)
        {
            // The answer depends on the slots' trigger flag, carrier, peer and layer. Code that
            // changes one of these on a registered slot therefore calls Refilter afterwards, or
            // the scene would go on with pairs chosen by the old values.
            return (a.trigger || b.trigger) && !(a.IsStatic() && b.IsStatic()) && !a.SameBody(b) &&
                   a.SharesWorldWith(b) && rules->LayersCollide(a.layer, b.layer);
        });
}

// The slots belong to their colliders and the bodies are components, so both can outlive the
// world. They are only marked as out of it, which makes a later Leave or Drop return before it
// touches lists that no longer exist.
PhysicsWorld::~PhysicsWorld()
{
    for (ColliderSlot* slot : _slots)
    {
        slot->registered = false;
        slot->pending = false;
        slot->inScene = false;
    }
    for (Rigidbody* body : _rigidbodies)
    {
        body->_registered = false;
        body->_slots.clear();
    }
}

PhysicsQueries& PhysicsWorld::Queries()
{
    return *_queries;
}

// ---- settings
// ---------------------------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& gravity)
{
    _gravity = gravity;
    // Bodies at rest are woken so that the new gravity acts on them too.
    for (Rigidbody* body : _rigidbodies)
    {
        body->WakeUp();
    }
}

void PhysicsWorld::SetAutoSimulation(bool automatic)
{
    _autoSimulation = automatic;
    // Time saved up before the switch must not turn into steps after it.
    _accumulator = 0.0f;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    // A layer out of range is refused before anything is changed.
    if (!_rules->SetLayersCollide(layer1, layer2, !ignore))
    {
        Debug::LogError("Physics.IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    // Only colliders on one of the two layers can be in a pair whose answer changes.
    for (ColliderSlot* slot : _slots)
    {
        if (slot->layer == layer1 || slot->layer == layer2)
        {
            _scene->Refilter(*slot);
            NoteChange(*slot);
        }
    }
    ++_changes;
    // Colliders that may collide from now on can already overlap, so every controller looks for
    // overlaps on its next move.
    MarkAllControllers();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const
{
    return !_rules->LayersCollide(layer1, layer2);
}

// Makes the slot on first need, which lets an ignore rule be set for a collider that was never
// registered. The slot stays with its collider when that leaves the world, so the rule is still
// there when it comes back; only Forget ends it.
ColliderSlot& PhysicsWorld::SlotFor(Collider& collider)
{
    if (!collider._slot)
    {
        collider._slot = std::make_unique<ColliderSlot>(collider);
        collider._slot->controller = dynamic_cast<CharacterController*>(&collider);
    }
    return *collider._slot;
}

void PhysicsWorld::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore)
{
    _rules->SetIgnored(SlotFor(collider1), SlotFor(collider2), ignore);
    ++_changes;
    MarkAllControllers();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const
{
    // Setting a rule makes both slots, so a collider without one cannot have a rule.
    if (!collider1._slot || !collider2._slot)
    {
        return false;
    }
    return _rules->IsIgnored(*collider1._slot, *collider2._slot);
}

// ---- colliders
// --------------------------------------------------------------------------------------------------

void PhysicsWorld::BuildShape(ColliderSlot& slot)
{
    // Builds for the scale in slot.pose, so the pose has to be up to date before the call. The
    // scale is kept in shapeScale, and the pose updates compare against it to rebuild only when
    // the scale has really changed.
    slot.shape = slot.collider.CreateShape(slot.pose.scale);
    slot.shapeScale = slot.pose.scale;
    slot.object.setCollisionShape(slot.shape.get());
}

void PhysicsWorld::PlaceObject(ColliderSlot& slot)
{
    // Bullet places an object by the origin of its shape, so the collider's centre is taken
    // through the pose first. A collider that keeps upright gets no rotation of its own, but its
    // centre still follows the whole pose.
    const Vector3 center = slot.pose.TransformPoint(slot.collider.ShapeCenter());
    const Quaternion rotation = slot.collider.KeepsUpright() ? Quaternion::Identity() : slot.pose.rotation;
    slot.object.setWorldTransform(MakeTransform(center, rotation));
}

void PhysicsWorld::Register(Collider& collider)
{
    ColliderSlot& slot = SlotFor(collider);
    if (slot.registered)
    {
        return;
    }
    slot.trigger = collider._isTrigger;
    slot.layer = collider.gameObject().Layer();
    // The stamp is taken along with the pose, so the next synchronisation reads this transform
    // again only if it has changed since.
    slot.seenStamp = slot.transform.ChangeStamp();
    slot.pose = WorldPose::Of(slot.transform);
    if (!slot.shape || !slot.shapeScale.ExactlyEquals(slot.pose.scale))
    {
        BuildShape(slot);
    }
    PlaceObject(slot);
    // Appearing is not moving: a collider that comes back somewhere else must not push controllers
    // along the way from its old place.
    slot.moved = false;
    // This has to come before the choice of the peer and before the slot enters the scene, since
    // PeerOfCarrier and the pair filter both depend on the carrier.
    FindCarrier(slot, slot.carrier, slot.rigidbody);
    // Enabled again in another peer's scope (a pooled object taken by another peer), it joins that peer; a
    // collider of a peer that has ended belongs to no peer.
    const std::uint32_t currentPeer = _peers.CurrentPeer();
    if (currentPeer != 0)
    {
        slot.peer = currentPeer;
    }
    else if (slot.peer != 0 && !_peers.IsLive(slot.peer))
    {
        slot.peer = 0;
    }
    // Outside every scope, a part of a body (a collider below a peer's runner) is that body's peer's.
    if (currentPeer == 0 && slot.peer == 0)
    {
        slot.peer = PeerOfCarrier(slot);
    }
    _scene->Add(slot);
    slot.registered = true;
    // Comes after registered is set, because NoteChange marks the controllers nearby only for a
    // registered slot.
    NoteChange(slot);
    if (slot.trigger)
    {
        ++_triggerCount;
    }
    // The slot remembers its place in _slots, so that Leave can take it out without a search.
    slot.index = _slots.size();
    _slots.push_back(&slot);
    _registered.emplace(&collider, &slot);
    if (slot.rigidbody != nullptr)
    {
        slot.rigidbody->_slots.push_back(&slot);
    }
    if (slot.controller != nullptr)
    {
        _controllers.push_back(&slot);
        // Colliders below this controller may so far have had no carrier, or a body further up;
        // from now on the controller carries them.
        UpdateCarriersBelow(collider);
    }
}

// Unregister walks the hierarchy to find new carriers for the colliders below a controller. Drop
// does not, and leaves them without one.
void PhysicsWorld::Leave(Collider& collider, bool walkHierarchy)
{
    if (!collider._slot || !collider._slot->registered)
    {
        return;
    }
    ColliderSlot& slot = *collider._slot;
    _scene->Remove(slot);
    slot.registered = false;
    // With registered already false this marks no controllers nearby, which is right, as taking a
    // collider away cannot create an overlap.
    NoteChange(slot);
    if (slot.trigger)
    {
        --_triggerCount;
    }
    // The last slot fills the gap, so removal takes constant time but changes the order of _slots.
    // With five slots, removing index 1 moves the slot at 4 to 1 and gives it that index. If the
    // slot is itself the last, it is written over itself and then popped.
    ColliderSlot* last = _slots.back();
    _slots[slot.index] = last;
    last->index = slot.index;
    _slots.pop_back();
    _registered.erase(&collider);
    if (slot.rigidbody != nullptr)
    {
        std::erase(slot.rigidbody->_slots, &slot);
    }
    slot.carrier = nullptr;
    slot.rigidbody = nullptr;
    if (slot.controller != nullptr)
    {
        std::erase(_controllers, &slot);
        DetachFrom(collider);
        if (walkHierarchy)
        {
            // Colliders below may now belong to a body further up.
            UpdateCarriersBelow(collider);
        }
    }
    // A collider that is going away ends its trigger contacts now; one that is only switched off ends them
    // at the next step, unless it is back by then (switching a controller off around a position write).
    if (!walkHierarchy || collider.IsBeingDestroyed() || collider.gameObject().IsBeingDestroyed())
    {
        _triggers->Drop(slot);
    }
}

void PhysicsWorld::EndContacts(Collider& collider)
{
    if (collider._slot)
    {
        _triggers->Drop(*collider._slot);
    }
}

void PhysicsWorld::Unregister(Collider& collider)
{
    Leave(collider, true);
}

void PhysicsWorld::Drop(Collider& collider)
{
    // Leave returns early for a collider that is already switched off, but contacts may remain
    // from before that. EndContacts is therefore called in every case, and the ignore rules go
    // last.
    Leave(collider, false);
    EndContacts(collider);
    Forget(collider);
}

void PhysicsWorld::Forget(Collider& collider)
{
    if (collider._slot)
    {
        _rules->Forget(*collider._slot);
    }
}

void PhysicsWorld::RefreshShape(Collider& collider)
{
    if (!collider._slot)
    {
        return;
    }
    ColliderSlot& slot = *collider._slot;
    // Outside the world the old shape is only thrown away. Register finds no shape and builds one
    // from the values that hold by then.
    if (!slot.registered)
    {
        slot.shape.reset();
        slot.object.setCollisionShape(nullptr);
        return;
    }
    BuildShape(slot);
    PlaceObject(slot);
    _scene->UpdateBounds(slot);
    NoteChange(slot);
}

std::uint32_t PhysicsWorld::CurrentPeer() const
{
    return _peers.CurrentPeer();
}

void PhysicsWorld::SetCurrentPeer(std::uint32_t peer)
{
    _peers.SetCurrentPeer(peer);
}

void PhysicsWorld::ReleaseColliders(std::uint32_t peer)
{
    if (peer == 0)
    {
        return;
    }
    // Only registered colliders are in this list. One that is switched off keeps the number of the
    // ended peer until Register finds that it is not live and sets it to 0.
    for (ColliderSlot* slot : _slots)
    {
        if (slot->peer == peer)
        {
            slot->peer = 0;
            _scene->Refilter(*slot);
            NoteChange(*slot);
        }
    }
}

// Reads the peer from the controller that carries the slot, or else from another collider of its
// body. It gives 0 without a carrier, and for a controller, which is its own carrier.
std::uint32_t PhysicsWorld::PeerOfCarrier(const ColliderSlot& slot) const
{
    if (slot.carrier == nullptr)
    {
        return 0;
    }
    if (const auto* collider = dynamic_cast<const Collider*>(slot.carrier);
        collider != nullptr && collider != &slot.collider && collider->_slot && collider->_slot->registered)
    {
        return collider->_slot->peer;
    }
    // A body has no peer number of its own, so the first other registered collider in its list
    // decides.
    if (slot.rigidbody != nullptr)
    {
        for (const ColliderSlot* part : slot.rigidbody->_slots)
        {
            if (part != &slot && part->registered)
            {
                return part->peer;
            }
        }
    }
    return 0;
}

std::uint32_t PhysicsWorld::PeerOf(const Collider& collider) const
{
    return collider._slot && collider._slot->registered ? collider._slot->peer : 0;
}

void PhysicsWorld::RefreshFilter(Collider& collider)
{
    if (!collider._slot || !collider._slot->registered)
    {
        return;
    }
    ColliderSlot& slot = *collider._slot;
    // Has to come before slot.trigger is overwritten, since the old value tells whether the count
    // changes. UpdateTriggers looks at no pairs while the count is 0, so a wrong count would lose
    // contacts or cost needless work.
    if (slot.trigger != collider._isTrigger)
    {
        _triggerCount += collider._isTrigger ? 1 : -1;
    }
    slot.trigger = collider._isTrigger;
    _scene->Refilter(slot);
    NoteChange(slot);
}

// Walks from the collider's own object up to the root and takes the first registered controller or
// body, so the nearest one wins. A controller is its own carrier. The rigidbody result is set only
// when the carrier is a body; with a controller as carrier it stays null.
void PhysicsWorld::FindCarrier(const ColliderSlot& slot, Component*& carrier, Rigidbody*& rigidbody) const
{
    carrier = nullptr;
    rigidbody = nullptr;
    if (slot.controller != nullptr)
    {
        carrier = slot.controller;
        return;
    }
    if (_controllers.empty() && _rigidbodies.empty())
    {
        return;
    }
    // Only an object that holds a registered controller or body can carry: the others are passed over
    // without looking through their components.
    auto holdsCarrier = [this](const GameObject* object)
    {
        for (const ColliderSlot* controller : _controllers)
        {
            if (&controller->collider.gameObject() == object)
            {
                return true;
            }
        }
        for (const Rigidbody* body : _rigidbodies)
        {
            if (&body->gameObject() == object)
            {
                return true;
            }
        }
        return false;
    };
    // A controller moves its object even when a body sits on the same object.
    for (const GameObject* object = &slot.collider.gameObject(); object != nullptr;
         object = object->ParentObject())
    {
        if (!holdsCarrier(object))
        {
            continue;
        }
        if (auto* controller = object->GetComponent<CharacterController>();
            controller != nullptr && controller->IsRegistered())
        {
            carrier = controller;
            return;
        }
        if (Rigidbody* body = object->GetComponent<Rigidbody>(); body != nullptr && body->_registered)
        {
            carrier = body;
            rigidbody = body;
            return;
        }
    }
}

// The slot's rigidbody and that body's _slots list describe the same link from both ends, so they
// are changed together. If the carrier is still the same, nothing is touched and no change is
// noted.
void PhysicsWorld::UpdateCarrier(ColliderSlot& slot)
{
    Component* carrier = nullptr;
    Rigidbody* rigidbody = nullptr;
    FindCarrier(slot, carrier, rigidbody);
    if (carrier == slot.carrier && rigidbody == slot.rigidbody)
    {
        return;
    }
    if (slot.rigidbody != nullptr)
    {
        std::erase(slot.rigidbody->_slots, &slot);
    }
    slot.carrier = carrier;
    slot.rigidbody = rigidbody;
    if (rigidbody != nullptr)
    {
        rigidbody->_slots.push_back(&slot);
    }
    if (slot.registered)
    {
        _scene->Refilter(slot);
        NoteChange(slot);
    }
}

void PhysicsWorld::UpdateCarriersBelow(const Component& root)
{
    // The registered colliders of the hierarchy (inactive objects included) in its depth-first order, each
    // object's in component order, found by address rather than by testing every component's type.
    std::vector<GameObject*> objects;
    root.gameObject().CollectHierarchy(objects, true);
    std::vector<ColliderSlot*> below;
    for (const GameObject* object : objects)
    {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        {
            const auto found = _registered.find(&object->ComponentAt(i));
            // Controllers are passed over, as they carry themselves wherever they are in the
            // hierarchy.
            if (found != _registered.end() && found->second->controller == nullptr)
            {
                below.push_back(found->second);
            }
        }
    }
    for (ColliderSlot* slot : below)
    {
        UpdateCarrier(*slot);
    }
}

// Goes through all slots instead of the hierarchy, so that none keeps a pointer to the carrier,
// even if its object has been moved elsewhere. No new carrier is looked for here; that is left to
// UpdateCarriersBelow.
void PhysicsWorld::DetachFrom(const Component& carrier)
{
    for (ColliderSlot* slot : _slots)
    {
        if (slot->carrier == &carrier)
        {
            if (slot->rigidbody != nullptr)
            {
                std::erase(slot->rigidbody->_slots, slot);
            }
            slot->carrier = nullptr;
            slot->rigidbody = nullptr;
            _scene->Refilter(*slot);
            NoteChange(*slot);
        }
    }
}

// ---- bodies
// -----------------------------------------------------------------------------------------------------

void PhysicsWorld::Register(Rigidbody& body)
{
    if (body._registered)
    {
        return;
    }
    // The flag and the list entry both have to be set before the carriers are updated, because
    // FindCarrier accepts only registered bodies that it finds in _rigidbodies.
    body._registered = true;
    body._slots.clear();
    _rigidbodies.push_back(&body);
    UpdateCarriersBelow(body);
}

void PhysicsWorld::Unregister(Rigidbody& body)
{
    if (!body._registered)
    {
        return;
    }
    Drop(body);
    // Colliders below the body may now belong to a body or controller further up.
    UpdateCarriersBelow(body);
}

// Leaves the body's colliders without a carrier. Unregister finds them a new one afterwards.
void PhysicsWorld::Drop(Rigidbody& body)
{
    if (!body._registered)
    {
        return;
    }
    body._registered = false;
    std::erase(_rigidbodies, &body);
    DetachFrom(body);
    body._slots.clear();
}

// ---- stepping
// ---------------------------------------------------------------------------------------------------

void PhysicsWorld::SyncSlot(ColliderSlot& slot)
{
    SyncLayer(slot);
    SyncPose(slot);
}

void PhysicsWorld::SyncLayer(ColliderSlot& slot)
{
    const int layer = slot.collider.gameObject().Layer();
    if (layer != slot.layer)
    {
        slot.layer = layer;
        _scene->Refilter(slot);
        NoteChange(slot);
    }
}

void PhysicsWorld::SyncPose(ColliderSlot& slot)
{
    const std::uint64_t stamp = slot.transform.ChangeStamp();
    // The stamp is the cheap test that spares reading the pose. The comparison of poses below then
    // catches writes that left the collider where it was, so that these do not count as changes.
    if (stamp == slot.seenStamp)
    {
        return;
    }
    slot.seenStamp = stamp;
    ++_poseReads;
    const WorldPose pose = WorldPose::Of(slot.transform);
    if (pose.SameAs(slot.pose))
    {
        return;
    }
    // Read before PlaceObject overwrites it.
    const btTransform before = slot.object.getWorldTransform();
    slot.pose = pose;
    if (!slot.shapeScale.ExactlyEquals(pose.scale))
    {
        BuildShape(slot);
    }
    PlaceObject(slot);
    _scene->UpdateBounds(slot);
    NoteChange(slot);
    // If the slot moves again before the flag is cleared, the first start is kept, so that
    // previous covers the whole way: from x = 0 to 1 and then to 3, it stays at 0.
    if (!slot.moved)
    {
        slot.previous = before;
        slot.moved = true;
    }
}

void PhysicsWorld::NoteChange(ColliderSlot& slot)
{
    // The new count is later than the one UpdateTriggers noted at its last look, so pairs with
    // this slot are tested again. If the last look was at 7, the slot gets 8 or more.
    slot.changedAt = ++_changes;
    if (slot.controller != nullptr)
    {
        slot.mustRecover = true;
        if (!_ownMove && slot.registered)
        {
            // Put somewhere from outside: it may now stand in another controller.
            MarkControllersNear(slot);
        }
    }
    else if (!slot.trigger && slot.registered)
    {
        MarkControllersNear(slot);
    }
}

// Compares bounding boxes only, so it can mark a controller that overlaps nothing. That costs one
// needless search for overlaps, whereas a missed controller would stay stuck in the collider.
void PhysicsWorld::MarkControllersNear(const ColliderSlot& slot)
{
    if (_controllers.empty() || slot.object.getCollisionShape() == nullptr)
    {
        return;
    }
    btVector3 min, max;
    slot.object.getCollisionShape()->getAabb(slot.object.getWorldTransform(), min, max);
    // The box grows by four contact offsets on each side, so that controllers resting close to the
    // collider without touching it are marked too.
    const btVector3 room(ControllerMotor::kContactOffset * 4.0f, ControllerMotor::kContactOffset * 4.0f,
                         ControllerMotor::kContactOffset * 4.0f);
    min -= room;
    max += room;
    for (ColliderSlot* controller : _controllers)
    {
        if (controller == &slot || controller->mustRecover)
        {
            continue;
        }
        btVector3 cmin, cmax;
        controller->object.getCollisionShape()->getAabb(controller->object.getWorldTransform(), cmin, cmax);
        // Two boxes meet only if their ranges overlap on all three axes; ranges that just touch
        // count as well.
        if (min.x() <= cmax.x() && max.x() >= cmin.x() && min.y() <= cmax.y() && max.y() >= cmin.y() &&
            min.z() <= cmax.z() && max.z() >= cmin.z())
        {
            controller->mustRecover = true;
        }
    }
}

void PhysicsWorld::MarkAllControllers()
{
    for (ColliderSlot* controller : _controllers)
    {
        controller->mustRecover = true;
    }
}

void PhysicsWorld::BeforeQuery()
{
    if (_autoSyncTransforms)
    {
        SyncTransforms();
    }
}

void PhysicsWorld::SyncTransforms()
{
    // Only transforms whose change stamp moved are read again; when no transform and no layer of the engine
    // changed since the last pass, none is looked at.
    const World& objects = _engine.GetWorld();
    const std::uint64_t stamp = objects.LastTransformStamp();
    const std::uint64_t layers = objects.LayerChanges();
    const bool posesChanged = stamp != _syncedStamp;
    const bool layersChanged = layers != _syncedLayers;
    // Both lists are emptied even when nothing has changed, as the pusher below runs every time
    // and must not be given the movers of an earlier pass.
    _movers.clear();
    _moved.clear();
    if (posesChanged || layersChanged)
    {
        for (std::size_t i = 0; i < _slots.size(); ++i)
        {
            ColliderSlot& slot = *_slots[i];
            if (layersChanged)
            {
                SyncLayer(slot);
            }
            if (posesChanged)
            {
                SyncPose(slot);
            }
            if (!slot.moved)
            {
                continue;
            }
            _moved.push_back(&slot);
            // Only solid colliders that are static or on a kinematic body push controllers.
            // Triggers, controllers and the parts of other bodies are taken over without a push.
            const bool pushes =
                !slot.trigger && slot.controller == nullptr &&
                (slot.IsStatic() || (slot.rigidbody != nullptr && slot.rigidbody->_isKinematic));
            if (pushes)
            {
                _movers.push_back(&slot);
            }
        }
        // These are the values read before the loop, so a change made during it would still be
        // seen by the next pass.
        _syncedStamp = stamp;
        _syncedLayers = layers;
    }
    // Comes after all new bounds are in, so that the push works on a scene with every collider in
    // its new place.
    _scene->Prepare();
    _pusher->Push(_movers, _controllers);
    // The moved marks are cleared only after the push, which is what they are kept for.
    // Controllers are cleared separately, since the push itself may have moved some that are not
    // in _moved.
    for (ColliderSlot* slot : _moved)
    {
        slot->moved = false;
    }
    for (ColliderSlot* slot : _controllers)
    {
        slot->moved = false;
    }
}

void PhysicsWorld::Simulate(float step)
{
    // Trigger handlers run inside the step and could call Simulate again, which would change the
    // contact lists while they are in use.
    if (_simulating)
    {
        Debug::LogError("Physics.Simulate called from inside a physics step");
        return;
    }
    // Written as a negation so that NaN is refused too, as every comparison with it is false. A
    // step of 0 is allowed.
    if (!(step >= 0.0f) || !std::isfinite(step))
    {
        Debug::LogError("Physics.Simulate: the step must be a finite, non-negative number of seconds");
        return;
    }
    _simulating = true;
    // Comes before the synchronisation, so that poses written for the targets are taken over, and
    // can push controllers, within this same step.
    _bodies->ApplyTargets(_rigidbodies);
    SyncTransforms();
    for (Rigidbody* body : _bodies->Integrate(_rigidbodies, step))
    {
        // Works on a copy, so the loop does not depend on the body's list staying as it is while
        // its slots are synchronised.
        for (ColliderSlot* slot : std::vector<ColliderSlot*>(body->_slots))
        {
            SyncSlot(*slot);
            // What the integration moved is taken over here without a push. With the flag cleared
            // and the stamp seen, the next synchronisation does not treat it as a mover.
            slot->moved = false;
        }
    }
    ++_stepCount;
    try
    {
        UpdateTriggers();
    }
    catch (...)
    {
        // If a handler throws, the flag has to be cleared before the exception goes on, or every
        // later step would be refused as a nested one.
        _simulating = false;
        throw;
    }
    _simulating = false;
}

void PhysicsWorld::AutoStep()
{
    if (!_autoSimulation)
    {
        return;
    }
    const float fixed = Time::FixedDeltaTime();
    // Without a positive step length the saved time could never be used up.
    if (!(fixed > 0.0f))
    {
        return;
    }
    _accumulator += Time::DeltaTime();
    int steps = 0;
    // With a fixed step of 0.02 and 0.05 saved up, two steps run and 0.01 stays for the next
    // frame. The factor forgives rounding: 0.019999 is still enough for a step, since the limit is
    // 0.019998, and the small negative rest is set to 0 below.
    while (_accumulator >= fixed * 0.9999f && steps < kMaxAutoSteps)
    {
        Simulate(fixed);
        _accumulator -= fixed;
        ++steps;
    }
    // At the limit the rest is dropped instead of carried over. With steps of 0.02, a frame of 0.5
    // seconds runs 8 steps for 0.16 seconds, and the other 0.34 are never simulated.
    if (steps == kMaxAutoSteps)
    {
        _accumulator = 0.0f;
    }
    _accumulator = std::max(_accumulator, 0.0f);
}

bool PhysicsWorld::Touching(ColliderSlot& a, ColliderSlot& b)
{
    struct AnyContact : btCollisionWorld::ContactResultCallback
    {
        // Makes Bullet report points that are still slightly apart, so that colliders within the
        // tolerance count as touching. For shapes that overlap the distance is negative, which
        // passes the test below as well.
        AnyContact() { m_closestDistanceThreshold = PhysicsQueries::kTouchTolerance; }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override
        {
            if (point.getDistance() <= PhysicsQueries::kTouchTolerance)
            {
                touching = true;
            }
            return 0;
        }
        bool touching = false;
    } contact;
    _scene->World().contactPairTest(&a.object, &b.object, contact);
    return contact.touching;
}

void PhysicsWorld::UpdateTriggers()
{
    if (_triggerCount == 0)
    {
        // No pair can make a trigger contact: only the exits of contacts that ended are left to deliver.
        _touching.clear();
        // The empty list now counts as up to date. A later change, such as a collider becoming a
        // trigger, raises the count and brings the full look back.
        _touchingChecked = _changes;
        if (_triggers->ContactCount() > 0)
        {
            _triggers->Step({});
        }
        return;
    }
    // If nothing has changed since the last look, _touching still holds and goes to the tracker
    // again as it is.
    if (_changes != _touchingChecked)
    {
        // Pairs of colliders that did not change since the last look keep their answer.
        const std::uint64_t checked = _touchingChecked;
        std::vector<TriggerTracker::SlotPair> before = std::move(_touching);
        // Sorted for the binary search below; the scene's pairs come in no order that could be
        // relied on.
        std::sort(before.begin(), before.end());
        _touching.clear();
        btBroadphasePairArray& pairs = _scene->UpdatePairs();
        for (int i = 0; i < pairs.size(); ++i)
        {
            ColliderSlot* a =
                SlotOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
            ColliderSlot* b =
                SlotOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
            if (a == nullptr || b == nullptr || !a->registered || !b->registered)
            {
                continue;
            }
            // The pair filter does not ask CanTouch, so each pair goes through the rules here
            // before the costly shape test.
            if (!(a->trigger || b->trigger) || (a->IsStatic() && b->IsStatic()) || !_rules->CanTouch(*a, *b))
            {
                continue;
            }
            // With the last look at count 40, a pair stamped 38 and 40 keeps its answer, while one
            // stamped 38 and 41 is tested again.
            const bool unchanged = a->changedAt <= checked && b->changedAt <= checked;
            const bool touching =
                unchanged ? std::binary_search(before.begin(), before.end(), TriggerTracker::SlotPair(a, b))
                          : Touching(*a, *b);
            if (touching)
            {
                _touching.emplace_back(a, b);
            }
        }
        _touchingChecked = _changes;
    }
    _triggers->Step(_touching);
}

// ---- controllers
// ------------------------------------------------------------------------------------------------

CollisionFlags PhysicsWorld::Move(CharacterController& controller, const Vector3& motion)
{
    if (!controller._slot || !controller._slot->registered)
    {
        Debug::LogWarning("CharacterController.Move called on an inactive controller");
        return CollisionFlags::None;
    }
    ColliderSlot& slot = *controller._slot;
    // With automatic synchronisation, all colliders are brought up to date before the move.
    // Without it only this controller is, and it meets the others where the last synchronisation
    // left them.
    if (_autoSyncTransforms)
    {
        SyncTransforms();
    }
    else
    {
        SyncSlot(slot);
        slot.moved = false;
        _scene->Prepare();
    }
    // Compares squares to avoid a root: with a minimum of 0.001, a motion of 0.0005 gives
    // 0.00000025 against 0.000001 and is dropped. The negation catches NaN and the second test
    // infinity. With a minimum of 0, even a zero motion goes on to the motor.
    if (!(motion.SqrMagnitude() >= controller._minMoveDistance * controller._minMoveDistance) ||
        !std::isfinite(motion.SqrMagnitude()))
    {
        controller._flags = CollisionFlags::None;
        controller._velocity = Vector3::Zero();
        return CollisionFlags::None;
    }
    // The motor moves the centre of the capsule, which need not be the object's position. Its
    // result is therefore applied as a difference: a centre going from y = 1 to 1.2 raises the
    // object by 0.2.
    const Vector3 start = FromBullet(slot.object.getWorldTransform().getOrigin());
    ControllerMotor::Settings settings;
    settings.slopeLimit = controller._slopeLimit;
    settings.stepOffset = controller._stepOffset;
    // A capsule that stayed where its last move left it, with nothing new around it, overlaps nothing.
    settings.recoverOverlaps = controller._enableOverlapRecovery && slot.mustRecover;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<MotorContact> contacts;
    bool pushedOut = false;
    const Vector3 end = _motor->Move(slot, start, motion, settings, flags, contacts, pushedOut);
    const Vector3 delta = end - start;
    Transform& transform = controller.transform();
    // When everything was in step before, the controller's own write is the only change: the next
    // synchronisation has nothing to look at (unless colliders below it moved along).
    const World& objects = _engine.GetWorld();
    // Has to be worked out before the position is written, since the write itself changes the
    // world's stamp.
    const bool inStep = objects.LastTransformStamp() == _syncedStamp && transform.ChildCount() == 0 &&
                        SoleCollider(controller);
    transform.SetPosition(transform.Position() + delta);
    // Takes the new position into the scene at once. The flag tells NoteChange that the motor made
    // this move, so the other controllers nearby are not marked for it.
    _ownMove = true;
    SyncSlot(slot);
    _ownMove = false;
    slot.moved = false;
    // NoteChange has just set this for the controller's own move; the motor has already dealt with
    // what is around it, so the mark is taken back.
    slot.mustRecover = false;
    if (pushedOut)
    {
        // Pushed out of one collider, it may have gone into another controller.
        MarkControllersNear(slot);
    }
    if (inStep)
    {
        _syncedStamp = objects.LastTransformStamp();
    }
    controller._flags = flags;
    const float dt = Time::DeltaTime();
    // Uses the way really covered, not the motion asked for, so a controller held by a wall
    // reports no speed towards it. A frame time of 0 gives zero instead of a division by zero.
    controller._velocity = dt > 0.0f ? delta / dt : Vector3::Zero();
    // Handlers come last, when the position, flags and velocity are all in place, since they can
    // run any code, including another move of this controller.
    if (!contacts.empty() && HasHitHandler(controller))
    {
        DeliverHits(controller, contacts);
    }
    return flags;
}

void PhysicsWorld::Place(CharacterController& controller)
{
    if (!controller._slot || !controller._slot->registered)
    {
        return;
    }
    ColliderSlot& slot = *controller._slot;
    // An index means something only in the world that gave it out, so the entry at that place has
    // to be this very slot.
    if (slot.index >= _slots.size() || _slots[slot.index] != &slot)
    {
        return; // in another engine's world
    }
    // What registering again would read: the layer and the pose, the shape for a new scale. The capsule is
    // put there without a move from where it was.
    SyncLayer(slot);
    slot.seenStamp = slot.transform.ChangeStamp();
    slot.pose = WorldPose::Of(slot.transform);
    if (!slot.shapeScale.ExactlyEquals(slot.pose.scale))
    {
        BuildShape(slot);
    }
    PlaceObject(slot);
    _scene->UpdateBounds(slot);
    slot.moved = false;
    NoteChange(slot);
    UpdateCarriersBelow(controller);
}

// Another collider on the same object moves with every position write, so Move may then not treat
// the next synchronisation as already done.
bool PhysicsWorld::SoleCollider(const CharacterController& controller)
{
    const GameObject& object = controller.gameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        const Component& component = object.ComponentAt(i);
        if (&component != &controller && dynamic_cast<const Collider*>(&component) != nullptr)
        {
            return false;
        }
    }
    return true;
}

// Asked first so that no hit list is built when nobody on the object would receive it.
bool PhysicsWorld::HasHitHandler(const CharacterController& controller)
{
    const GameObject& object = controller.gameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        const Component& component = object.ComponentAt(i);
        if (!component.IsBeingDestroyed() &&
            dynamic_cast<const IControllerColliderHitHandler*>(&component) != nullptr)
        {
            return true;
        }
    }
    return false;
}

void PhysicsWorld::DeliverHits(CharacterController& controller, const std::vector<MotorContact>& contacts)
{
    // All hits are copied before the first handler runs. The contacts hold plain slot pointers,
    // and a slot goes away with its collider, which a handler might destroy; a Ref can be tested
    // afterwards.
    std::vector<ControllerColliderHit> hits;
    hits.reserve(contacts.size());
    for (const MotorContact& contact : contacts)
    {
        ControllerColliderHit hit;
        hit.controller = Ref<CharacterController>(controller);
        hit.collider = Ref<Collider>(contact.slot->collider);
        hit.point = contact.point;
        hit.normal = contact.normal;
        hit.moveDirection = contact.direction;
        hit.moveLength = contact.length;
        hits.push_back(std::move(hit));
    }
    const Ref<CharacterController> self(controller);
    for (const ControllerColliderHit& hit : hits)
    {
        // Tested again for each hit, because the handlers of the one before may have destroyed the
        // controller or the collider.
        if (!self || !hit.collider)
        {
            return;
        }
        const GameObject& object = controller.gameObject();
        // Collected anew for each hit and before any of them is called, so that a handler that
        // adds a component does not disturb the walk through the components.
        std::vector<IControllerColliderHitHandler*> handlers;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        {
            Component& component = object.ComponentAt(i);
            if (component.IsBeingDestroyed())
            {
                continue;
            }
            if (auto* handler = dynamic_cast<IControllerColliderHitHandler*>(&component))
            {
                handlers.push_back(handler);
            }
        }
        for (IControllerColliderHitHandler* handler : handlers)
        {
            handler->OnControllerColliderHit(hit);
        }
    }
}

} // namespace Vantrel::Platform
