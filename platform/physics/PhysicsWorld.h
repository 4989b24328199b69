#pragma once

#include "platform/engine/HookHandle.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/CollisionFlags.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

class BodyIntegrator;
class BulletScene;
class CharacterController;
class Collider;
class CollisionRules;
class Component;
class ControllerMotor;
class Engine;
class KinematicPusher;
class PhysicsPeers;
class PhysicsQueries;
class Rigidbody;
class TriggerTracker;
struct ColliderSlot;
struct MotorContact;

// The physics world of one Engine: the Bullet collision world with every registered collider, the layer
// collision matrix, the ignored collider pairs, the trigger contacts, the bodies and the settings. Made on
// first use, kept in the engine's services and destroyed with its engine. Game code uses it through the
// static Physics class and the components; the components call the registration functions below. Main thread
// only.
//
// Stepping: Simulate(step) takes the transforms over (SyncTransforms), lets moved solid colliders push the
// character controllers in their way, moves the dynamic bodies and then delivers the trigger callbacks.
// With AutoSimulation (the default) the world steps itself in the FixedNetwork stage of every frame, by
// Time::FixedDeltaTime() steps for the scaled time that passed; the network layer turns it off and calls
// Simulate once per tick instead.
class PhysicsWorld
{
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current engine, made on first use; null when no engine is running.
    static PhysicsWorld* Current();
    // As Current, as a reference that reads as expired once the engine's services are gone.
    static std::weak_ptr<PhysicsWorld> CurrentWeak();
    // The world of an engine, made on first use.
    static PhysicsWorld& Of(Engine& engine);
    static std::weak_ptr<PhysicsWorld> WeakOf(Engine& engine);

    Engine& GetEngine() const { return _engine; }

    // ---- settings
    const Vector3& Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    // Whether ray casts hit mesh triangles from behind.
    bool QueriesHitBackfaces() const { return _queriesHitBackfaces; }
    void SetQueriesHitBackfaces(bool hit) { _queriesHitBackfaces = hit; }
    bool AutoSimulation() const { return _autoSimulation; }
    void SetAutoSimulation(bool automatic);
    // When set, every query and every Move first takes the transforms over (slow with many colliders).
    bool AutoSyncTransforms() const { return _autoSyncTransforms; }
    void SetAutoSyncTransforms(bool automatic) { _autoSyncTransforms = automatic; }

    // ---- collision rules
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Kept while either collider is disabled; forgotten when either is destroyed.
    void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore);
    bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const;

    // ---- stepping
    void SyncTransforms();
    void Simulate(float step);
    // Steps run since the world was made.
    std::uint64_t StepCount() const { return _stepCount; }
    // How many times a collider's transform was read again because its change stamp moved.
    std::uint64_t PoseReadCount() const { return _poseReads; }

    // ---- peers (see PhysicsPeer; their numbers and scopes are the engine's PhysicsPeers)
    // The peer whose scope stands (0: none).
    std::uint32_t CurrentPeer() const;
    void SetCurrentPeer(std::uint32_t peer);
    // The ended peer's remaining colliders belong to no peer from now on (a disabled one once it is enabled
    // again); called by PhysicsPeers.
    void ReleaseColliders(std::uint32_t peer);
    // The peer a registered collider belongs to (0: none, or not registered).
    std::uint32_t PeerOf(const Collider& collider) const;

    // ---- registry
    std::size_t ColliderCount() const { return _slots.size(); }
    std::size_t RigidbodyCount() const { return _rigidbodies.size(); }

    // ---- used by the components
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // Leaves the world for good (from a destructor): no walk through the object's hierarchy.
    void Drop(Collider& collider);
    // Ends the collider's trigger contacts now, with exit callbacks.
    void EndContacts(Collider& collider);
    void Forget(Collider& collider);
    void RefreshShape(Collider& collider);
    void RefreshFilter(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Drop(Rigidbody& body);
    CollisionFlags Move(CharacterController& controller, const Vector3& motion);
    // The controller's transform taken as a placement (CharacterController::PlaceAtTransform).
    void Place(CharacterController& controller);

    // ---- internal parts
    BulletScene& Scene() { return *_scene; }
    CollisionRules& Rules() { return *_rules; }
    PhysicsQueries& Queries();
    const std::vector<ColliderSlot*>& Slots() const { return _slots; }
    // Takes a collider's transform over now (its pose, scale and layer), when they changed.
    void SyncSlot(ColliderSlot& slot);
    // What every query does first (synchronises when AutoSyncTransforms is set).
    void BeforeQuery();

private:
    void AutoStep();
    void SyncLayer(ColliderSlot& slot);
    void SyncPose(ColliderSlot& slot);
    // Records that a collider's place, shape or filter changed: trigger contacts are looked at again, and
    // the controllers it may have come into push themselves out at their next move.
    void NoteChange(ColliderSlot& slot);
    void MarkControllersNear(const ColliderSlot& slot);
    void MarkAllControllers();
    ColliderSlot& SlotFor(Collider& collider);
    void Leave(Collider& collider, bool walkHierarchy);
    void FindCarrier(const ColliderSlot& slot, Component*& carrier, Rigidbody*& rigidbody) const;
    // The peer of the body that carries the collider (0: none, or a static collider).
    std::uint32_t PeerOfCarrier(const ColliderSlot& slot) const;
    void BuildShape(ColliderSlot& slot);
    void PlaceObject(ColliderSlot& slot);
    // Finds the body that carries a collider and updates the bookkeeping when it changed.
    void UpdateCarrier(ColliderSlot& slot);
    void UpdateCarriersBelow(const Component& root);
    // Drops every collider's link to a carrier that is going away, without walking the hierarchy.
    void DetachFrom(const Component& carrier);
    bool Touching(ColliderSlot& a, ColliderSlot& b);
    void UpdateTriggers();
    void DeliverHits(CharacterController& controller, const std::vector<MotorContact>& contacts);
    static bool HasHitHandler(const CharacterController& controller);
    // Whether the controller is the only collider on its object.
    static bool SoleCollider(const CharacterController& controller);

    Engine& _engine;
    // Older than the world among the engine's services, so it outlives it.
    PhysicsPeers& _peers;
    std::unique_ptr<BulletScene> _scene;
    std::unique_ptr<CollisionRules> _rules;
    std::unique_ptr<TriggerTracker> _triggers;
    std::unique_ptr<PhysicsQueries> _queries;
    std::unique_ptr<ControllerMotor> _motor;
    std::unique_ptr<KinematicPusher> _pusher;
    std::unique_ptr<BodyIntegrator> _bodies;
    std::vector<ColliderSlot*> _slots;
    // The registered colliders by their component, for walks through a hierarchy's components.
    std::unordered_map<const Component*, ColliderSlot*> _registered;
    std::vector<ColliderSlot*> _controllers;
    std::vector<Rigidbody*> _rigidbodies;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = true;
    bool _queriesHitBackfaces = false;
    bool _autoSimulation = true;
    bool _autoSyncTransforms = false;
    bool _simulating = false;
    // Set while a controller takes over the result of its own move.
    bool _ownMove = false;
    float _accumulator = 0.0f;
    std::uint64_t _stepCount = 0;
    // The engine's transform stamp and layer-change count at the last full synchronisation.
    std::uint64_t _syncedStamp = 0;
    std::uint64_t _syncedLayers = 0;
    std::uint64_t _poseReads = 0;
    // Changes of colliders (NoteChange) so far, and how many there were when trigger contacts were last
    // looked for; the pairs touching then.
    std::uint64_t _changes = 0;
    std::uint64_t _touchingChecked = 0;
    std::vector<std::pair<ColliderSlot*, ColliderSlot*>> _touching;
    int _triggerCount = 0;
    // Scratch lists of one synchronisation.
    std::vector<ColliderSlot*> _movers;
    std::vector<ColliderSlot*> _moved;
    HookHandle _stageHook;
};

} // namespace Vantrel::Platform
