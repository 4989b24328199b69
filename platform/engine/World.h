#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

class Engine;

// The engine's object store and lifecycle machinery: owns every GameObject, keeps the flat list of active
// and enabled behaviours that the frame loop updates, runs the activation callbacks and the deferred
// destruction. Used through GameObject, Behaviour and Object; not meant to be called by game code.
class World
{
public:
    using TransformFactory = std::function<std::unique_ptr<Transform>()>;

    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    int NextInstanceId() { return ++_lastInstanceId; }
    std::uint64_t NextSequence() { return ++_lastSequence; }
    // Transform change stamps: every pose change of a transform of this world takes the next one, so a
    // reader that saw LastTransformStamp() knows nothing moved while it stays the same.
    std::uint64_t NextTransformStamp() { return ++_lastTransformStamp; }
    std::uint64_t LastTransformStamp() const { return _lastTransformStamp; }
    // Counts the layer changes of this world's objects, for readers that keep a copy of layers.
    void NoteLayerChange() { ++_layerChanges; }
    std::uint64_t LayerChanges() const { return _layerChanges; }
    // Counts the objects and components of this world whose lives ended (their references read as null),
    // for readers that hold references and look for dead ones only when some died.
    std::uint64_t EndedLives() const { return _endedLives; }
    const GameObject* Constructing() const { return _constructing; }
    void SetConstructing(const GameObject* owner) { _constructing = owner; }

    // ---- creation and building
    GameObject& CreateGameObject(std::string name, Transform* parent, const TransformFactory& factory);
    // While a hold is open, new root objects stay inactive; EndHold activates them (Awake, OnEnable).
    void BeginHold();
    void EndHold();
    GameObject& Clone(const GameObject& original, Transform* parent, bool worldPositionStays);

    // ---- activation
    void RefreshActivation(GameObject& top);
    void OnComponentAttached(Component& component);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);

    // ---- destruction
    void RequestDestroy(Object& object, float delaySeconds);
    // Runs the requested destructions (and those they request in turn) and frees the objects.
    void ProcessDestroyQueue();
    // Destroys an object tree now (OnDisable, OnDestroy, removal); for scene unloads and teardown.
    void DestroyNow(GameObject& root);
    void DestroyAll();

    // ---- frame
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void CompactUpdateList();
    void BroadcastApplicationQuit();
    void BroadcastApplicationFocus(bool hasFocus);
    void BroadcastApplicationPause(bool paused);

    // ---- queries
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    // Objects of loaded scenes, in creation order, without those being destroyed.
    std::vector<GameObject*> LoadedGameObjects(bool includeInactive) const;
    std::size_t ActiveBehaviourCount() const { return _updates.size() - _holes; }

private:
    struct Delayed
    {
        Ref<Object> object;
        double dueTime;
    };

    bool ParentActive(const GameObject& object) const;
    void Propagate(GameObject& object, bool parentActive, std::vector<GameObject*>& changed);
    void Dispatch(const std::vector<GameObject*>& changed);
    void ActivateBehaviour(Behaviour& behaviour);
    void DeactivateBehaviour(Behaviour& behaviour);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void DestroyComponentNow(Component& component);
    void FreeMarked();
    GameObject& CloneTree(const GameObject& original, Transform* parent, CloneMap& map,
                          std::vector<Component*>& copies);
    template <class Fn> void Guarded(Behaviour& behaviour, Fn&& fn);
    // Calls `call` on every behaviour that is active and enabled now (and still is when its turn comes).
    void ForEachEnabledBehaviour(const std::function<void(Behaviour&)>& call);

    Engine& _engine;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Behaviour*> _updates;
    std::size_t _holes = 0;
    int _iterating = 0;
    bool _startPending = false;
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Delayed> _delayed;
    std::vector<std::vector<Ref<GameObject>>> _holds;
    // The objects an activation change reaches, one list per nesting level (a callback may switch other
    // objects on or off): kept with their capacity, so switching an object on or off does not allocate once
    // warm. A deque, so a deeper level never moves the lists of the levels above it.
    std::deque<std::vector<GameObject*>> _activationLists;
    std::size_t _activationDepth = 0;
    const GameObject* _constructing = nullptr;
    int _lastInstanceId = 0;
    std::uint64_t _lastSequence = 0;
    std::uint64_t _lastTransformStamp = 0;
    std::uint64_t _layerChanges = 0;
    std::uint64_t _endedLives = 0;
    bool _freePending = false;
};

} // namespace Vantrel::Platform
