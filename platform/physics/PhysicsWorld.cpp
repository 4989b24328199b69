#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/IControllerColliderHitHandler.h"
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

// The worlds of the living engines. An entry goes when its engine's frame-stage callbacks are destroyed,
// which happens when the engine is destroyed, after all its objects.
struct WorldEntry
{
    const Engine* engine;
    std::shared_ptr<PhysicsWorld> world;
};

std::vector<WorldEntry>& Worlds()
{
    static std::vector<WorldEntry> worlds;
    return worlds;
}

class EngineGone
{
public:
    explicit EngineGone(const Engine* engine) : _engine(engine) {}
    EngineGone(const EngineGone&) = delete;
    EngineGone& operator=(const EngineGone&) = delete;
    ~EngineGone()
    {
        auto& worlds = Worlds();
        auto it = std::find_if(worlds.begin(), worlds.end(),
                               [this](const WorldEntry& e) { return e.engine == _engine; });
        if (it == worlds.end())
        {
            return;
        }
        std::shared_ptr<PhysicsWorld> world = std::move(it->world);
        worlds.erase(it);
        world.reset();
    }

private:
    const Engine* _engine;
};

constexpr int kMaxAutoSteps = 8;

} // namespace

// ---- the world of an engine
// -----------------------------------------------------------------------------------

std::shared_ptr<PhysicsWorld> PhysicsWorld::SharedOf(Engine& engine)
{
    auto& worlds = Worlds();
    for (const WorldEntry& entry : worlds)
    {
        if (entry.engine == &engine)
        {
            return entry.world;
        }
    }
    auto world = std::make_shared<PhysicsWorld>(engine);
    worlds.push_back(WorldEntry{&engine, world});
    PhysicsWorld* raw = world.get();
    world->_stageHook = engine.AddStageCallback(
        FrameStage::FixedNetwork, [raw, gone = std::make_shared<EngineGone>(&engine)] { raw->AutoStep(); });
    return world;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine)
{
    return *SharedOf(engine);
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::CurrentShared()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? SharedOf(*engine) : nullptr;
}

PhysicsWorld* PhysicsWorld::Current()
{
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        return nullptr;
    }
    for (const WorldEntry& entry : Worlds())
    {
        if (entry.engine == engine)
        {
            return entry.world.get();
        }
    }
    return SharedOf(*engine).get();
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : _engine(engine), _scene(std::make_unique<BulletScene>()), _rules(std::make_unique<CollisionRules>()),
      _triggers(std::make_unique<TriggerTracker>()), _queries(std::make_unique<PhysicsQueries>(*this)),
      _motor(std::make_unique<ControllerMotor>(*this)),
      _pusher(std::make_unique<KinematicPusher>(*this, *_motor)),
      _bodies(std::make_unique<BodyIntegrator>(*this))
{
    // The broadphase keeps only the pairs that can make trigger contacts.
    _scene->SetPairFilter(
        [rules = _rules.get()](const ColliderSlot& a, const ColliderSlot& b)
        {
            return (a.trigger || b.trigger) && !(a.IsStatic() && b.IsStatic()) && !a.SameBody(b) &&
                   rules->LayersCollide(a.layer, b.layer);
        });
}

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
    for (Rigidbody* body : _rigidbodies)
    {
        body->WakeUp();
    }
}

void PhysicsWorld::SetAutoSimulation(bool automatic)
{
    _autoSimulation = automatic;
    _accumulator = 0.0f;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (!_rules->SetLayersCollide(layer1, layer2, !ignore))
    {
        Debug::LogError("Physics.IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    for (ColliderSlot* slot : _slots)
    {
        if (slot->layer == layer1 || slot->layer == layer2)
        {
            _scene->Refilter(*slot);
        }
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const
{
    return !_rules->LayersCollide(layer1, layer2);
}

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
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const
{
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
    slot.shape = slot.collider.CreateShape(slot.pose.scale);
    slot.shapeScale = slot.pose.scale;
    slot.object.setCollisionShape(slot.shape.get());
}

void PhysicsWorld::PlaceObject(ColliderSlot& slot)
{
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
    slot.pose = WorldPose::Of(collider.transform());
    if (!slot.shape || !slot.shapeScale.ExactlyEquals(slot.pose.scale))
    {
        BuildShape(slot);
    }
    PlaceObject(slot);
    slot.moved = false;
    FindCarrier(slot, slot.carrier, slot.rigidbody);
    _scene->Add(slot);
    slot.registered = true;
    slot.index = _slots.size();
    _slots.push_back(&slot);
    if (slot.rigidbody != nullptr)
    {
        slot.rigidbody->_slots.push_back(&slot);
    }
    if (slot.controller != nullptr)
    {
        _controllers.push_back(&slot);
        UpdateCarriersBelow(collider);
    }
}

void PhysicsWorld::Leave(Collider& collider, bool walkHierarchy)
{
    if (!collider._slot || !collider._slot->registered)
    {
        return;
    }
    ColliderSlot& slot = *collider._slot;
    _scene->Remove(slot);
    slot.registered = false;
    ColliderSlot* last = _slots.back();
    _slots[slot.index] = last;
    last->index = slot.index;
    _slots.pop_back();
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
    if (!slot.registered)
    {
        slot.shape.reset();
        slot.object.setCollisionShape(nullptr);
        return;
    }
    BuildShape(slot);
    PlaceObject(slot);
    _scene->UpdateBounds(slot);
}

void PhysicsWorld::RefreshFilter(Collider& collider)
{
    if (!collider._slot || !collider._slot->registered)
    {
        return;
    }
    collider._slot->trigger = collider._isTrigger;
    _scene->Refilter(*collider._slot);
}

void PhysicsWorld::FindCarrier(const ColliderSlot& slot, Component*& carrier, Rigidbody*& rigidbody) const
{
    carrier = nullptr;
    rigidbody = nullptr;
    if (slot.controller != nullptr)
    {
        carrier = slot.controller;
        return;
    }
    // A controller moves its object even when a body sits on the same object.
    for (const GameObject* object = &slot.collider.gameObject(); object != nullptr;
         object = object->ParentObject())
    {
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
    }
}

void PhysicsWorld::UpdateCarriersBelow(const Component& root)
{
    for (Collider* collider : root.gameObject().GetComponentsInChildren<Collider>(true))
    {
        if (collider->_slot && collider->_slot->registered && collider->_slot->controller == nullptr)
        {
            UpdateCarrier(*collider->_slot);
        }
    }
}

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
    const int layer = slot.collider.gameObject().Layer();
    if (layer != slot.layer)
    {
        slot.layer = layer;
        _scene->Refilter(slot);
    }
    const WorldPose pose = WorldPose::Of(slot.collider.transform());
    if (pose.SameAs(slot.pose))
    {
        return;
    }
    const btTransform before = slot.object.getWorldTransform();
    slot.pose = pose;
    if (!slot.shapeScale.ExactlyEquals(pose.scale))
    {
        BuildShape(slot);
    }
    PlaceObject(slot);
    _scene->UpdateBounds(slot);
    if (!slot.moved)
    {
        slot.previous = before;
        slot.moved = true;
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
    std::vector<ColliderSlot*> movers;
    std::vector<ColliderSlot*> moved;
    for (std::size_t i = 0; i < _slots.size(); ++i)
    {
        ColliderSlot& slot = *_slots[i];
        SyncSlot(slot);
        if (!slot.moved)
        {
            continue;
        }
        moved.push_back(&slot);
        const bool pushes = !slot.trigger && slot.controller == nullptr &&
                            (slot.IsStatic() || (slot.rigidbody != nullptr && slot.rigidbody->_isKinematic));
        if (pushes)
        {
            movers.push_back(&slot);
        }
    }
    _scene->Prepare();
    _pusher->Push(movers, _controllers);
    for (ColliderSlot* slot : moved)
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
    if (_simulating)
    {
        Debug::LogError("Physics.Simulate called from inside a physics step");
        return;
    }
    if (!(step >= 0.0f) || !std::isfinite(step))
    {
        Debug::LogError("Physics.Simulate: the step must be a finite, non-negative number of seconds");
        return;
    }
    _simulating = true;
    _bodies->ApplyTargets(_rigidbodies);
    SyncTransforms();
    for (Rigidbody* body : _bodies->Integrate(_rigidbodies, step))
    {
        for (ColliderSlot* slot : std::vector<ColliderSlot*>(body->_slots))
        {
            SyncSlot(*slot);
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
    if (!(fixed > 0.0f))
    {
        return;
    }
    _accumulator += Time::DeltaTime();
    int steps = 0;
    while (_accumulator >= fixed * 0.9999f && steps < kMaxAutoSteps)
    {
        Simulate(fixed);
        _accumulator -= fixed;
        ++steps;
    }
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
    btBroadphasePairArray& pairs = _scene->UpdatePairs();
    std::vector<TriggerTracker::SlotPair> current;
    for (int i = 0; i < pairs.size(); ++i)
    {
        ColliderSlot* a = SlotOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
        ColliderSlot* b = SlotOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
        if (a == nullptr || b == nullptr || !a->registered || !b->registered)
        {
            continue;
        }
        if (!(a->trigger || b->trigger) || (a->IsStatic() && b->IsStatic()) || !_rules->CanTouch(*a, *b))
        {
            continue;
        }
        if (Touching(*a, *b))
        {
            current.emplace_back(a, b);
        }
    }
    _triggers->Step(std::move(current));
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
    if (!(motion.SqrMagnitude() >= controller._minMoveDistance * controller._minMoveDistance) ||
        !std::isfinite(motion.SqrMagnitude()))
    {
        controller._flags = CollisionFlags::None;
        controller._velocity = Vector3::Zero();
        return CollisionFlags::None;
    }
    const Vector3 start = FromBullet(slot.object.getWorldTransform().getOrigin());
    ControllerMotor::Settings settings;
    settings.slopeLimit = controller._slopeLimit;
    settings.stepOffset = controller._stepOffset;
    settings.recoverOverlaps = controller._enableOverlapRecovery;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<MotorContact> contacts;
    const Vector3 end = _motor->Move(slot, start, motion, settings, flags, contacts);
    const Vector3 delta = end - start;
    Transform& transform = controller.transform();
    transform.SetPosition(transform.Position() + delta);
    SyncSlot(slot);
    slot.moved = false;
    controller._flags = flags;
    const float dt = Time::DeltaTime();
    controller._velocity = dt > 0.0f ? delta / dt : Vector3::Zero();
    if (!contacts.empty())
    {
        DeliverHits(controller, contacts);
    }
    return flags;
}

void PhysicsWorld::DeliverHits(CharacterController& controller, const std::vector<MotorContact>& contacts)
{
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
        if (!self || !hit.collider)
        {
            return;
        }
        const GameObject& object = controller.gameObject();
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
