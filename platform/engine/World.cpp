/*
 * Owns the game objects and drives their behaviours through creation, activation, per-frame
 * callbacks and destruction. A change of activity is first written through the hierarchy and then
 * dispatched as Awake, OnEnable or OnDisable, which also enters behaviours in the shared update
 * list or takes them out. The frame loops walk that list by index, so removals leave null holes
 * until it is compacted. Destruction runs in stages: requests are queued, the queue runs the
 * callbacks and marks objects as freed, and their memory goes last. User callbacks may re-enter
 * nearly any of this, which is why flags are set before calls and checked again after them.
 */
#include "platform/engine/World.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/TypeNames.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>

namespace Vantrel::Platform
{

namespace
{
// Batches of destroy requests one ProcessDestroyQueue call works through; requests beyond that
// stay queued.
constexpr int kMaxDestroyPasses = 64;
// Rounds DestroyAll gives callbacks that keep creating objects before it drops the remainder
// without calling them.
constexpr int kMaxTeardownPasses = 16;
} // namespace

World::World(Engine& engine) : _engine(engine) {}

// Ends the lives before the members are released, so a life record that outlives its object
// already reads as dead. No callbacks run here.
World::~World()
{
    // Normally empty: Engine tears the objects down (with callbacks) before destroying the world.
    for (auto& object : _objects)
    {
        object->_life->alive = false;
        for (auto& c : object->_components)
        {
            c->_life->alive = false;
        }
    }
}

World& World::Current()
{
    return Engine::Require().GetWorld();
}

// Runs one user callback and logs what it throws, so the caller's loop and bookkeeping carry on as
// if it had returned. State set before the call stays set: a behaviour whose Awake throws counts
// as awoken and is still enabled.
template <class Fn> void World::Guarded(Behaviour& behaviour, Fn&& fn)
{
    try
    {
        fn();
    }
    catch (const std::exception& e)
    {
        Debug::LogException(e);
    }
    catch (...)
    {
        Debug::LogError("A callback of " + TypeNames::Short(typeid(behaviour)) +
                        " threw an unknown exception");
    }
}

// ---- creation ---------------------------------------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, Transform* parent, const TransformFactory& factory)
{
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    std::unique_ptr<Transform> transform;
    {
        const GameObject* previous = _constructing;
        // Names the owner while its transform is being built. The previous value comes back on
        // both paths, because a factory may create further objects and because a throw destroys
        // this object, which would leave the pointer dangling.
        _constructing = &object;
        try
        {
            transform = factory ? factory() : std::make_unique<Transform>();
        }
        catch (...)
        {
            _constructing = previous;
            throw;
        }
        _constructing = previous;
    }
    // The transform is component 0 from here on; CloneTree relies on that when it starts copying
    // at index 1.
    object._transform = transform.get();
    object._components.push_back(std::move(transform));
    _objects.push_back(std::move(owned));

    if (parent != nullptr && parent->gameObject()._dying)
    {
        Debug::LogError("Cannot create '" + object.Name() + "' under an object that is being destroyed");
        parent = nullptr;
    }
    // Only parentless objects are held. One created under a parent takes its activity from that
    // parent, so holding the root is enough to keep a whole tree quiet.
    if (parent == nullptr && !_holds.empty())
    {
        object._held = true;
        _holds.back().emplace_back(object);
    }
    if (parent != nullptr)
    {
        object._transform->AttachTo(parent, -1);
    }
    else
    {
        _engine.Scenes().AddRoot(_engine.Scenes().CreationTarget(), object);
    }
    // Placement must come first, since ParentActive reads the parent or, for a root, the scene.
    RefreshActivation(object);
    return object;
}

// Opens a level in which new roots stay inactive, so a tree can be built completely before its
// callbacks run. Levels nest, and each call needs its own EndHold.
void World::BeginHold()
{
    _holds.emplace_back();
}

void World::EndHold()
{
    if (_holds.empty())
    {
        return;
    }
    std::vector<Ref<GameObject>> held = std::move(_holds.back());
    _holds.pop_back();
    if (!_holds.empty())
    {
        // Nested build: everything activates when the outermost build ends.
        auto& outer = _holds.back();
        // The objects keep their _held flag and merely change lists, so the outer EndHold releases
        // them.
        outer.insert(outer.end(), held.begin(), held.end());
        return;
    }
    // All flags are cleared before the first refresh. If held object B was moved under held object
    // A meanwhile, refreshing A then reaches B in the same walk instead of stopping at its flag.
    for (auto& ref : held)
    {
        if (GameObject* object = ref.Get())
        {
            object->_held = false;
        }
    }
    for (auto& ref : held)
    {
        if (GameObject* object = ref.Get())
        {
            RefreshActivation(*object);
        }
    }
}

// Copies one object and then its children recursively, recording original-to-copy pairs in the map
// and the new components in copies. Dying components and children are left out. OnCloned is left
// to the caller, because the map is complete only when the whole tree exists.
GameObject& World::CloneTree(const GameObject& original, Transform* parent, CloneMap& map,
                             std::vector<Component*>& copies)
{
    const Transform& sourceTransform = original.Transform();
    GameObject& copy =
        CreateGameObject(original.Name(), parent,
                         [&sourceTransform]()
                         {
                             std::unique_ptr<Component> cloned = sourceTransform.Clone();
                             // Clone hands back a Component pointer; release and the cast pass
                             // ownership on as a Transform, which relies on Transform::Clone
                             // producing one.
                             return std::unique_ptr<Transform>(static_cast<Transform*>(cloned.release()));
                         });
    copy._layer = original._layer;
    copy._tag = original._tag;
    copy._activeSelf = original._activeSelf;
    map.Add(original, copy);
    map.Add(sourceTransform, copy.Transform());
    copies.push_back(&copy.Transform());

    for (std::size_t i = 1; i < original._components.size(); ++i)
    {
        const Component& source = *original._components[i];
        if (source._dying)
        {
            continue;
        }
        std::unique_ptr<Component> cloned;
        {
            GameObject::ConstructionScope scope(copy);
            cloned = source.Clone();
        }
        if (!cloned)
        {
            Debug::LogError("Instantiate: " + TypeNames::Short(typeid(source)) + " on '" + original.Name() +
                            "' cannot be cloned and is left out of the copy");
            continue;
        }
        // The raw pointer has to be recorded before the move below empties the unique_ptr.
        map.Add(source, *cloned);
        copies.push_back(cloned.get());
        copy.Attach(std::move(cloned));
    }
    for (Transform* child : sourceTransform._children)
    {
        if (!child->gameObject()._dying)
        {
            CloneTree(child->gameObject(), &copy.Transform(), map, copies);
        }
    }
    // Creation refreshed the copy before _activeSelf was carried over, so it is worked out again.
    // Inside Clone this changes nothing yet, as the root is held and its descendants have an
    // inactive parent.
    RefreshActivation(copy);
    return copy;
}

// Builds the copy under a hold, places it, lets the components react through OnCloned, and then
// releases the hold so that Awake and OnEnable see a finished tree in its final place.
GameObject& World::Clone(const GameObject& original, Transform* parent, bool worldPositionStays)
{
    CloneMap map;
    std::vector<Component*> copies;
    BeginHold();
    GameObject* root = nullptr;
    try
    {
        // Built as a root even when a parent is given: that puts it in the hold, and it keeps the
        // copy out of the child lists being walked when the parent lies inside the original.
        root = &CloneTree(original, nullptr, map, copies);
        root->SetName(original.Name() + "(Clone)");
        if (parent != nullptr)
        {
            if (worldPositionStays)
            {
                const Transform& source = original.Transform();
                root->Transform().SetParent(parent, false);
                // Needs the new parent in place, because world values are converted to local ones
                // through it.
                root->Transform().SetPositionAndRotation(source.Position(), source.Rotation());
                const Vector3 lossy = source.LossyScale();
                const Vector3 parentLossy = parent->LossyScale();
                // Local scale is the source's world scale divided by the parent's, per axis: 6
                // under a parent of 2 becomes 3. A parent scale of 0 cannot be divided out, so the
                // world value is taken as it is.
                auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
                root->Transform().SetLocalScale({divide(lossy.x, parentLossy.x),
                                                 divide(lossy.y, parentLossy.y),
                                                 divide(lossy.z, parentLossy.z)});
            }
            else
            {
                root->Transform().SetParent(parent, false);
            }
        }
        for (Component* c : copies)
        {
            c->OnCloned(map);
        }
    }
    catch (...)
    {
        // The hold must be closed on failure too, otherwise roots created later would stay held.
        EndHold();
        throw;
    }
    EndHold();
    return *root;
}

// ---- activation -------------------------------------------------------------------------------------------

bool World::ParentActive(const GameObject& object) const
{
    const Transform* parent = object._transform->_parent;
    if (parent != nullptr)
    {
        return parent->gameObject()._activeInHierarchy;
    }
    return _engine.Scenes().IsLoaded(object._scene);
}

// Writes the new activity down the tree and lists the changed objects, parents before children,
// without running callbacks. It stops at an object whose value stays the same, since nothing below
// it can change either: under a child switched off by its own _activeSelf, toggling the
// grandparent leaves the branch untouched.
void World::Propagate(GameObject& object, bool parentActive, std::vector<GameObject*>& changed)
{
    const bool desired = parentActive && object._activeSelf && !object._held;
    if (desired == object._activeInHierarchy)
    {
        return;
    }
    object._activeInHierarchy = desired;
    changed.push_back(&object);
    for (Transform* child : object._transform->_children)
    {
        Propagate(child->gameObject(), desired, changed);
    }
}

void World::RefreshActivation(GameObject& top)
{
    // A freed object stays allocated until FreeMarked, so a late call can still arrive here.
    if (top._freed)
    {
        return;
    }
    // Each nesting depth has its own reusable list. A callback that activates something else
    // re-enters at depth 1 and uses list 1, while the outer Dispatch is still walking list 0.
    if (_activationDepth == _activationLists.size())
    {
        _activationLists.emplace_back();
    }
    std::vector<GameObject*>& changed = _activationLists[_activationDepth];
    changed.clear();
    ++_activationDepth;
    try
    {
        Propagate(top, ParentActive(top), changed);
        if (!changed.empty())
        {
            Dispatch(changed);
        }
    }
    catch (...)
    {
        // Restores the depth on a throw as well; otherwise later calls would keep using deeper
        // lists.
        --_activationDepth;
        throw;
    }
    --_activationDepth;
}

// Tells the behaviours of the changed objects about their state. Activity is read again for each
// component, so if an earlier callback has flipped the object back, the current value decides
// which call is made.
void World::Dispatch(const std::vector<GameObject*>& changed)
{
    for (GameObject* object : changed)
    {
        if (object->_freed)
        {
            continue;
        }
        // Indexes, not iterators: callbacks may add components.
        for (std::size_t i = 0; i < object->_components.size(); ++i)
        {
            Behaviour* behaviour = object->_components[i]->_behaviour;
            if (behaviour == nullptr)
            {
                continue;
            }
            if (object->_activeInHierarchy)
            {
                ActivateBehaviour(*behaviour);
            }
            else
            {
                DeactivateBehaviour(*behaviour);
            }
        }
    }
}

// Brings a behaviour up as far as its state allows: Awake once on an active object, even for a
// disabled behaviour, then OnEnable if it is enabled. Repeated calls do nothing more, so Dispatch,
// OnComponentAttached and SetBehaviourEnabled can all use it.
void World::ActivateBehaviour(Behaviour& behaviour)
{
    GameObject& object = *behaviour._gameObject;
    if (!object._activeInHierarchy || object._dying || behaviour._dying)
    {
        return;
    }
    if (!behaviour._awoken)
    {
        // Set before the calls, so an Awake that triggers activation again does not run a second
        // time.
        behaviour._awoken = true;
        Guarded(behaviour, [&] { behaviour.PreAwake(); });
        Guarded(behaviour, [&] { behaviour.Awake(); });
        // Awake may have deactivated or destroyed its own object, in which case OnEnable must not
        // follow.
        if (!object._activeInHierarchy || object._dying || behaviour._dying)
        {
            return;
        }
    }
    if (behaviour._enabled && !behaviour._enableCalled)
    {
        // Flag and registration precede OnEnable, so a behaviour that disables itself there is
        // properly unregistered and gets its OnDisable.
        behaviour._enableCalled = true;
        Register(behaviour);
        Guarded(behaviour, [&] { behaviour.OnEnable(); });
    }
}

// The counterpart of OnEnable: without an earlier one nothing happens, so OnDisable cannot run
// twice in a row. Listeners to the disabled event hear of it after OnDisable has returned.
void World::DeactivateBehaviour(Behaviour& behaviour)
{
    if (!behaviour._enableCalled)
    {
        return;
    }
    behaviour._enableCalled = false;
    Unregister(behaviour);
    Guarded(behaviour, [&] { behaviour.OnDisable(); });
    const Event<Behaviour&>& disabled = _engine.BehaviourDisabled();
    if (!disabled.Empty())
    {
        Guarded(behaviour, [&] { disabled.Invoke(behaviour); });
    }
}

void World::OnComponentAttached(Component& component)
{
    if (Behaviour* behaviour = component._behaviour)
    {
        ActivateBehaviour(*behaviour);
    }
}

// On an inactive object enabling just stores the flag; the later activation reads it and calls
// OnEnable then.
void World::SetBehaviourEnabled(Behaviour& behaviour, bool enabled)
{
    if (behaviour._enabled == enabled)
    {
        return;
    }
    behaviour._enabled = enabled;
    if (enabled)
    {
        ActivateBehaviour(behaviour);
    }
    else
    {
        DeactivateBehaviour(behaviour);
    }
}

void World::Register(Behaviour& behaviour)
{
    // The stored index lets Unregister find the entry without a search, so it must match the list
    // position at all times.
    behaviour._updateIndex = static_cast<std::int32_t>(_updates.size());
    _updates.push_back(&behaviour);
    if (!behaviour._started)
    {
        _startPending = true;
    }
}

void World::Unregister(Behaviour& behaviour)
{
    if (behaviour._updateIndex < 0)
    {
        return;
    }
    // Erasing would shift entries under a running loop and invalidate stored indexes. In [A, B,
    // C], removing B leaves [A, null, C] with C still at 2.
    _updates[static_cast<std::size_t>(behaviour._updateIndex)] = nullptr;
    behaviour._updateIndex = -1;
    ++_holes;
}

// ---- frame ------------------------------------------------------------------------------------------------

void World::RunStart()
{
    if (!_startPending)
    {
        return;
    }
    // Cleared before the loop, so a Start that enables an unstarted behaviour can raise it again
    // through Register.
    _startPending = false;
    // While this is above zero CompactUpdateList refuses to run, which keeps the indexes valid
    // during callbacks.
    ++_iterating;
    const std::size_t count = _updates.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Behaviour* behaviour = _updates[i];
        if (behaviour != nullptr && !behaviour->_started)
        {
            behaviour->_started = true;
            Guarded(*behaviour, [behaviour] { behaviour->Start(); });
        }
    }
    // Behaviours enabled by a Start start next frame.
    for (std::size_t i = count; i < _updates.size(); ++i)
    {
        if (_updates[i] != nullptr && !_updates[i]->_started)
        {
            _startPending = true;
            break;
        }
    }
    --_iterating;
}

void World::RunUpdate()
{
    ++_iterating;
    // The count is fixed up front: behaviours registered during the loop are appended behind it
    // and wait for a later run.
    const std::size_t count = _updates.size();
    Behaviour* const* items = _updates.data();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Re-read the data pointer only when the list grew (a callback enabled a behaviour).
        if (_updates.data() != items)
        {
            items = _updates.data();
        }
        Behaviour* behaviour = items[i];
        // Skips holes and behaviours that are enabled but have not had their Start yet.
        if (behaviour != nullptr && behaviour->_started)
        {
            try
            {
                behaviour->Update();
            }
            catch (const std::exception& e)
            {
                Debug::LogException(e);
            }
            catch (...)
            {
                Debug::LogError("Update threw an unknown exception");
            }
        }
    }
    --_iterating;
}

void World::RunLateUpdate()
{
    ++_iterating;
    // Counted afresh, so a started behaviour that was enabled again during RunUpdate is included
    // here.
    const std::size_t count = _updates.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Behaviour* behaviour = _updates[i];
        if (behaviour != nullptr && behaviour->_started)
        {
            try
            {
                behaviour->LateUpdate();
            }
            catch (const std::exception& e)
            {
                Debug::LogException(e);
            }
            catch (...)
            {
                Debug::LogError("LateUpdate threw an unknown exception");
            }
        }
    }
    --_iterating;
}

// Closes the holes while keeping the order and rewrites the stored indexes: [A, null, C] becomes
// [A, C] and C moves from index 2 to 1.
void World::CompactUpdateList()
{
    if (_holes == 0 || _iterating > 0)
    {
        return;
    }
    std::size_t write = 0;
    for (std::size_t read = 0; read < _updates.size(); ++read)
    {
        if (Behaviour* behaviour = _updates[read])
        {
            behaviour->_updateIndex = static_cast<std::int32_t>(write);
            _updates[write++] = behaviour;
        }
    }
    _updates.resize(write);
    _holes = 0;
}

void World::BroadcastApplicationQuit()
{
    // Targets are gathered as Refs first, because a quit handler may create or destroy objects and
    // so change the lists being walked. Disabled and inactive behaviours are included as long as
    // they have awoken.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& object : _objects)
    {
        if (object->_freed || object->_dying)
        {
            continue;
        }
        for (const auto& c : object->_components)
        {
            if (c->_behaviour != nullptr && c->_behaviour->_awoken && !c->_dying)
            {
                targets.emplace_back(c->_behaviour);
            }
        }
    }
    for (auto& ref : targets)
    {
        if (Behaviour* behaviour = ref.Get())
        {
            Guarded(*behaviour, [behaviour] { behaviour->OnApplicationQuit(); });
        }
    }
}

void World::BroadcastApplicationFocus(bool hasFocus)
{
    ForEachEnabledBehaviour([hasFocus](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
}

void World::BroadcastApplicationPause(bool paused)
{
    ForEachEnabledBehaviour([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

// Calls a snapshot of the registered behaviours. Those that a previous call in the same round
// disabled or destroyed are passed over by the check before the call.
void World::ForEachEnabledBehaviour(const std::function<void(Behaviour&)>& call)
{
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* behaviour : _updates)
    {
        if (behaviour != nullptr)
        {
            targets.emplace_back(behaviour);
        }
    }
    for (auto& ref : targets)
    {
        Behaviour* behaviour = ref.Get();
        if (behaviour != nullptr && behaviour->_enableCalled)
        {
            Guarded(*behaviour, [behaviour, &call] { call(*behaviour); });
        }
    }
}

// ---- destruction ------------------------------------------------------------------------------------------

void World::RequestDestroy(Object& object, float delaySeconds)
{
    if (object._dying || !object._life->alive)
    {
        return;
    }
    // Handled before _destroyRequested is set, so a pending delayed request does not block an
    // immediate one. With the clock at 12.0 and a delay of 1.5 the request falls due at 13.5.
    if (delaySeconds > 0.0f)
    {
        _delayed.push_back(
            Delayed{Ref<Object>(object), _engine.Clock().Time() + static_cast<double>(delaySeconds)});
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object))
    {
        if (dynamic_cast<Transform*>(component) != nullptr)
        {
            Debug::LogError("Cannot destroy the Transform of '" + component->Name() +
                            "'; destroy its GameObject instead");
            return;
        }
    }
    if (object._destroyRequested)
    {
        return;
    }
    object._destroyRequested = true;
    _destroyQueue.emplace_back(object);
}

void World::ProcessDestroyQueue()
{
    if (!_delayed.empty())
    {
        const double now = _engine.Clock().Time();
        std::vector<Delayed> waiting;
        std::vector<Ref<Object>> due;
        for (auto& d : _delayed)
        {
            if (d.dueTime <= now)
            {
                due.push_back(d.object);
            }
            else
            {
                waiting.push_back(d);
            }
        }
        _delayed = std::move(waiting);
        for (auto& ref : due)
        {
            if (Object* object = ref.Get())
            {
                // Due entries go through the normal request path, so they get the duplicate and
                // Transform checks and join the queue handled below.
                RequestDestroy(*object, 0.0f);
            }
        }
    }

    int passes = 0;
    while (!_destroyQueue.empty())
    {
        // The 65th pass stops before taking a batch, so the remaining requests are still in the
        // queue for the next call.
        if (++passes > kMaxDestroyPasses)
        {
            Debug::LogError(
                "Destruction keeps requesting more destruction; the rest waits for the next frame");
            break;
        }
        // Taking the queue out leaves an empty one for requests made by callbacks, which form the
        // next batch.
        std::vector<Ref<Object>> batch = std::exchange(_destroyQueue, {});
        for (auto& ref : batch)
        {
            Object* object = ref.Get();
            if (object == nullptr)
            {
                continue;
            }
            if (auto* gameObject = dynamic_cast<GameObject*>(object))
            {
                DestroyNow(*gameObject);
            }
            else if (auto* component = dynamic_cast<Component*>(object))
            {
                DestroyComponentNow(*component);
            }
        }
    }
    FreeMarked();
}

// Ends a whole subtree: OnDisable for its behaviours first, then OnDestroy for those that had
// awoken. Memory stays until FreeMarked, so raw pointers held by loops further up the stack can
// still check _freed.
void World::DestroyNow(GameObject& root)
{
    if (root._dying || root._freed)
    {
        return;
    }
    std::vector<GameObject*> tree;
    // Callbacks may attach more objects to the dying tree, so it is collected again until a round
    // finds none that are not yet marked.
    for (;;)
    {
        tree.clear();
        root.CollectHierarchy(tree, true);
        std::vector<GameObject*> fresh;
        for (GameObject* object : tree)
        {
            if (!object->_dying)
            {
                // The whole batch is marked before any callback runs, so ActivateBehaviour refuses
                // to bring part of it back.
                object->_dying = true;
                fresh.push_back(object);
            }
        }
        if (fresh.empty())
        {
            break;
        }
        for (GameObject* object : fresh)
        {
            for (std::size_t i = 0; i < object->_components.size(); ++i)
            {
                Component& c = *object->_components[i];
                c._dying = true;
                if (c._behaviour != nullptr)
                {
                    DeactivateBehaviour(*c._behaviour);
                }
            }
        }
        for (GameObject* object : fresh)
        {
            for (std::size_t i = 0; i < object->_components.size(); ++i)
            {
                Behaviour* behaviour = object->_components[i]->_behaviour;
                if (behaviour != nullptr && behaviour->_awoken && !behaviour->_destroyCalled)
                {
                    behaviour->_destroyCalled = true;
                    Guarded(*behaviour, [behaviour] { behaviour->OnDestroy(); });
                }
            }
        }
    }

    // Detached after the callbacks, which therefore still see the original parent.
    root._transform->DetachFromParent();
    for (GameObject* object : tree)
    {
        object->_freed = true;
        object->_life->alive = false;
        ++_endedLives;
        for (auto& c : object->_components)
        {
            c->_life->alive = false;
            if (c->_behaviour != nullptr)
            {
                Unregister(*c->_behaviour);
            }
        }
    }
    _freePending = true;
}

// Removes a single component while its object lives on. A dying object is skipped because
// DestroyNow handles its components.
void World::DestroyComponentNow(Component& component)
{
    GameObject& object = *component._gameObject;
    if (component._dying || object._dying || object._freed)
    {
        return;
    }
    component._dying = true;
    if (Behaviour* behaviour = component._behaviour)
    {
        DeactivateBehaviour(*behaviour);
        if (behaviour->_awoken && !behaviour->_destroyCalled)
        {
            behaviour->_destroyCalled = true;
            Guarded(*behaviour, [behaviour] { behaviour->OnDestroy(); });
        }
        Unregister(*behaviour);
    }
    component._life->alive = false;
    ++_endedLives;
    auto it = std::find_if(object._components.begin(), object._components.end(),
                           [&component](const auto& c) { return c.get() == &component; });
    if (it != object._components.end())
    {
        // Moved out first so that the list no longer contains the component when its destructor
        // runs at the end of this block; the reference is invalid after that.
        std::unique_ptr<Component> doomed = std::move(*it);
        object._components.erase(it);
    }
}

void World::FreeMarked()
{
    if (!_freePending)
    {
        return;
    }
    _freePending = false;
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (auto& object : _objects)
    {
        if (object->_freed)
        {
            // Ownership moves to a local list, so the destructors run at the end, once _objects
            // has no empty entries left and the update list has been compacted.
            doomed.push_back(std::move(object));
        }
    }
    std::erase_if(_objects, [](const auto& object) { return object == nullptr; });
    CompactUpdateList();
    doomed.clear();
}

// Shuts the world down with callbacks. New roots created by a callback are picked up in the next
// round, up to the limit.
void World::DestroyAll()
{
    _delayed.clear();
    for (int pass = 0; pass < kMaxTeardownPasses && !_objects.empty(); ++pass)
    {
        // A snapshot, since callbacks in DestroyNow can add to _objects during the walk.
        std::vector<Ref<GameObject>> roots;
        for (const auto& object : _objects)
        {
            if (!object->_freed && object->_transform->_parent == nullptr)
            {
                roots.emplace_back(*object);
            }
        }
        for (auto& ref : roots)
        {
            if (GameObject* object = ref.Get())
            {
                DestroyNow(*object);
            }
        }
        ProcessDestroyQueue();
    }
    if (!_objects.empty())
    {
        Debug::LogWarning(
            "Objects kept creating objects while the engine shut down; the rest is removed without "
            "callbacks");
        for (auto& object : _objects)
        {
            object->_freed = true;
            object->_life->alive = false;
            ++_endedLives;
            for (auto& c : object->_components)
            {
                c->_life->alive = false;
            }
            // The objects are released one after another, so links between them are cut first;
            // otherwise a transform could still point to a relative that is already gone.
            object->_transform->_children.clear();
            object->_transform->_parent = nullptr;
        }
        _objects.clear();
    }
    _destroyQueue.clear();
    // Objects dropped without callbacks were not unregistered, so their entries would point to
    // released behaviours.
    _updates.clear();
    _holes = 0;
}

// ---- queries ----------------------------------------------------------------------------------------------

std::vector<GameObject*> World::LoadedGameObjects(bool includeInactive) const
{
    std::vector<GameObject*> result;
    result.reserve(_objects.size());
    const SceneSystem& scenes = _engine.Scenes();
    for (const auto& object : _objects)
    {
        if (object->_freed || object->_dying || object->IsDestroyRequested())
        {
            continue;
        }
        // With inactive ones included, a loaded scene is enough; otherwise the object must be
        // active in the hierarchy, which already requires a loaded scene at its root.
        if (includeInactive ? !scenes.IsLoaded(object->_scene) : !object->_activeInHierarchy)
        {
            continue;
        }
        result.push_back(object.get());
    }
    return result;
}

} // namespace Vantrel::Platform
