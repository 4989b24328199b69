/*
 * Keeps scenes as records addressed by integer handles and runs queued loads and unloads one at a
 * time. LoadAsync and UnloadAsync check a request and append it; ProcessOperations later takes the
 * head of the queue and hands it to ActivateLoad or RunUnload. A load creates the record, runs the
 * registered builder with the new scene as creation target, then activates the roots and raises
 * the events. Each object's _scene names the record whose root list holds it, and the root methods
 * find the list through it. Builders and event handlers can change the records, so handles are
 * kept across them and looked up again.
 */
#include "platform/engine/SceneSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <exception>

namespace Vantrel::Platform
{

namespace
{
// Bounds the loop in DestroySceneObjects, so objects that keep adding roots while being destroyed
// cannot make an unload run forever.
constexpr int kMaxUnloadPasses = 16;
} // namespace

SceneSystem::SceneSystem(Engine& engine) : _engine(engine)
{
    // The persistent scene gets handle 1 and the initial scene handle 2. Both count as loaded at
    // once, as no builder runs for them.
    _persistent = CreateRecord(kPersistentSceneName, true);
    _active = CreateRecord(kInitialSceneName, true);
}

SceneSystem::~SceneSystem() = default;

// Null for 0 and for removed records. Records sit behind unique_ptr, so the pointer survives
// growth of _records, but not removal of the record itself.
SceneSystem::Record* SceneSystem::Find(int handle)
{
    for (auto& r : _records)
    {
        if (r->handle == handle)
        {
            return r.get();
        }
    }
    return nullptr;
}

const SceneSystem::Record* SceneSystem::Find(int handle) const
{
    return const_cast<SceneSystem*>(this)->Find(handle);
}

int SceneSystem::CreateRecord(std::string name, bool loaded)
{
    // The pre-increment makes 1 the first handle and leaves 0 free to mean "no scene" in _active,
    // _building and FindByName.
    auto record = std::make_unique<Record>(Record{++_lastHandle, std::move(name), loaded, {}});
    const int handle = record->handle;
    _records.push_back(std::move(record));
    return handle;
}

bool SceneSystem::IsLoaded(int handle) const
{
    const Record* r = Find(handle);
    return r != nullptr && r->loaded;
}

std::string SceneSystem::Name(int handle) const
{
    const Record* r = Find(handle);
    return r != nullptr ? r->name : std::string();
}

// Returns a copy, so a caller can loop over it while roots come and go; the pointers do not keep
// the objects alive.
std::vector<GameObject*> SceneSystem::Roots(int handle) const
{
    const Record* r = Find(handle);
    return r != nullptr ? r->roots : std::vector<GameObject*>();
}

std::size_t SceneSystem::RootCount(int handle) const
{
    const Record* r = Find(handle);
    return r != nullptr ? r->roots.size() : 0;
}

void SceneSystem::AddRoot(int handle, GameObject& root)
{
    Record* record = Find(handle);
    if (record == nullptr)
    {
        // A handle without a record falls back to the scene being built or the active one.
        record = Find(CreationTarget());
    }
    if (root._scene != record->handle)
    {
        std::vector<GameObject*> tree;
        // _scene is stored per object, so the collected tree is updated along with the root.
        root.CollectHierarchy(tree, true);
        for (GameObject* o : tree)
        {
            o->_scene = record->handle;
        }
    }
    // Adding a root again keeps its single entry and its position.
    if (std::find(record->roots.begin(), record->roots.end(), &root) == record->roots.end())
    {
        record->roots.push_back(&root);
    }
}

void SceneSystem::RemoveRoot(GameObject& root)
{
    if (Record* record = Find(root._scene))
    {
        std::erase(record->roots, &root);
    }
}

// Also gives 0 for an object in no root list, so 0 alone does not prove that it is the first root.
int SceneSystem::RootIndex(const GameObject& root) const
{
    const Record* record = Find(root._scene);
    if (record == nullptr)
    {
        return 0;
    }
    auto it = std::find(record->roots.begin(), record->roots.end(), &root);
    return it == record->roots.end() ? 0 : static_cast<int>(it - record->roots.begin());
}

void SceneSystem::SetRootIndex(GameObject& root, int index)
{
    Record* record = Find(root._scene);
    if (record == nullptr)
    {
        return;
    }
    std::erase(record->roots, &root);
    // The index counts positions after the root has been taken out: with roots A, B, C, moving A
    // to 1 gives B, A, C, and moving it to 9 is clamped to 2 and gives B, C, A.
    const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), record->roots.size());
    record->roots.insert(record->roots.begin() + static_cast<std::ptrdiff_t>(at), &root);
}

void SceneSystem::MoveToScene(GameObject& root, int handle)
{
    if (root.Transform().Parent() != nullptr)
    {
        Debug::LogError("Only root objects can move to another scene ('" + root.Name() + "' has a parent)");
        return;
    }
    // Without the Exists test, AddRoot would put the object into the creation target instead of
    // leaving it where it is.
    if (!Exists(handle) || root._scene == handle)
    {
        return;
    }
    // Must come before AddRoot, which overwrites the _scene that RemoveRoot uses to find the old
    // list.
    RemoveRoot(root);
    AddRoot(handle, root);
    _engine.GetWorld().RefreshActivation(root);
}

int SceneSystem::CreationTarget() const
{
    return _building != 0 ? _building : _active;
}

void SceneSystem::Register(std::string name, Builder builder)
{
    // Registering a name again replaces its builder.
    _builders[std::move(name)] = std::move(builder);
}

bool SceneSystem::IsRegistered(std::string_view name) const
{
    return _builders.find(name) != _builders.end();
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadAsync(std::string_view name, LoadSceneMode mode,
                                                       bool immediate)
{
    if (!IsRegistered(name))
    {
        Debug::LogError("Scene '" + std::string(name) +
                        "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto progress = std::make_shared<AsyncOperation>();
    // The scene handle is 0 because ActivateLoad creates the record. Even an immediate load is
    // only queued here; the flag lets ProcessOperations finish it in one call.
    _operations.push_back(
        Operation{Operation::Kind::Load, std::string(name), mode, 0, immediate, false, progress});
    return progress;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadAsync(int handle)
{
    const Record* record = Find(handle);
    if (record == nullptr || IsPersistent(handle))
    {
        Debug::LogError("Unloading an invalid scene (or the persistent scene) is not supported");
        return nullptr;
    }
    // RunUnload repeats this test, since several unloads can be queued before the first one runs:
    // with two scenes left, requests for both pass here and the second is refused there.
    if (Scenes().size() <= 1)
    {
        Debug::LogError("Unloading the last loaded scene '" + record->name + "' is not supported");
        return nullptr;
    }
    auto progress = std::make_shared<AsyncOperation>();
    _operations.push_back(Operation{Operation::Kind::Unload, record->name, LoadSceneMode::Additive, handle,
                                    false, false, progress});
    return progress;
}

bool SceneSystem::SetActive(int handle)
{
    const Record* record = Find(handle);
    if (record == nullptr || !record->loaded || IsPersistent(handle))
    {
        return false;
    }
    if (handle == _active)
    {
        return true;
    }
    const int previous = _active;
    // Set before the event, so handlers already read the new scene from Active().
    _active = handle;
    _activeChanged.Invoke(Scene(previous), Scene(handle));
    return true;
}

std::vector<int> SceneSystem::Scenes() const
{
    std::vector<int> result;
    for (const auto& r : _records)
    {
        if (r->handle != _persistent)
        {
            result.push_back(r->handle);
        }
    }
    return result;
}

// Names need not be unique; the earliest record wins. Scenes still being built and the persistent
// scene are found too, and 0 means no match.
int SceneSystem::FindByName(std::string_view name) const
{
    for (const auto& r : _records)
    {
        if (r->name == name)
        {
            return r->handle;
        }
    }
    return 0;
}

// Finishes at most one operation per call. A load that is not immediate needs two calls or more:
// the first reports 0.9, a later one activates it once that is allowed.
void SceneSystem::ProcessOperations()
{
    if (_operations.empty())
    {
        return;
    }
    Operation& head = _operations.front();
    if (head.kind == Operation::Kind::Load)
    {
        if (!head.ready)
        {
            head.ready = true;
            head.progress->SetProgress(0.9f);
            if (!head.immediate)
            {
                return; // loading spreads over at least one frame
            }
        }
        if (!head.immediate && !head.progress->AllowSceneActivation())
        {
            return; // holds at 0.9 and keeps the later operations waiting, as the engine's loader does
        }
        // Moved out and popped before it runs, so a nested call from a builder or handler cannot
        // start the same operation twice.
        Operation op = std::move(head);
        _operations.pop_front();
        ActivateLoad(op);
    }
    else
    {
        Operation op = std::move(head);
        _operations.pop_front();
        RunUnload(op);
    }
}

void SceneSystem::DestroySceneObjects(int handle)
{
    World& world = _engine.GetWorld();
    for (int pass = 0; pass < kMaxUnloadPasses; ++pass)
    {
        Record* record = Find(handle);
        if (record == nullptr || record->roots.empty())
        {
            return;
        }
        // Destroying one root may take others in the snapshot with it; Ref lets the loop notice
        // that and skip them.
        std::vector<Ref<GameObject>> roots(record->roots.begin(), record->roots.end());
        for (auto& ref : roots)
        {
            if (GameObject* root = ref.Get())
            {
                world.DestroyNow(*root);
            }
        }
        world.ProcessDestroyQueue();
    }
}

void SceneSystem::RemoveRecord(int handle)
{
    std::erase_if(_records, [handle](const auto& r) { return r->handle == handle; });
}

void SceneSystem::ActivateRoots(int handle)
{
    const std::vector<GameObject*> roots = Roots(handle);
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& ref : refs)
    {
        if (GameObject* root = ref.Get())
        {
            _engine.GetWorld().RefreshActivation(*root);
        }
    }
}

void SceneSystem::ActivateLoad(Operation& op)
{
    // Starts as not loaded, so SetActive refuses the scene while its builder runs.
    const int handle = CreateRecord(op.name, false);
    const int previousBuilding = _building;
    // Set before the old scenes are torn down, so root objects created during the teardown go to
    // the new scene.
    _building = handle;
    const int previousActive = _active;

    if (op.mode == LoadSceneMode::Single)
    {
        for (int other : Scenes())
        {
            if (other == handle)
            {
                continue;
            }
            DestroySceneObjects(other);
            RemoveRecord(other);
            _unloaded.Invoke(Scene(other));
        }
        _active = 0;
    }

    auto it = _builders.find(op.name);
    if (it != _builders.end() && it->second)
    {
        const Builder builder = it->second; // the builder may register scenes
        try
        {
            builder(Scene(handle));
        }
        catch (const std::exception& e)
        {
            // The load still completes, with whatever the builder made before it threw.
            Debug::LogError("Building scene '" + op.name + "' failed: " + e.what());
        }
    }
    // Restores the outer value, not 0, so a nested load returns to the scene being built around
    // it.
    _building = previousBuilding;
    if (Record* record = Find(handle))
    {
        record->loaded = true;
    }
    if (op.mode == LoadSceneMode::Single || !IsLoaded(_active))
    {
        _active = handle;
        // After a Single load the previous handle names a scene that has already been removed.
        _activeChanged.Invoke(Scene(previousActive), Scene(handle));
    }
    ActivateRoots(handle);
    _loaded.Invoke(Scene(handle), op.mode);
    op.progress->Complete();
}

void SceneSystem::RunUnload(Operation& op)
{
    // A duplicate request or a Single load may have removed the scene since it was queued;
    // completing the operation releases whoever waits for it.
    if (!Exists(op.scene))
    {
        op.progress->Complete();
        return;
    }
    if (Scenes().size() <= 1)
    {
        Debug::LogError("Unloading the last loaded scene '" + op.name + "' is not supported");
        op.progress->Complete();
        return;
    }
    // Another loaded scene takes over before the teardown, so new root objects do not land in the
    // scene being removed.
    if (_active == op.scene)
    {
        for (int other : Scenes())
        {
            if (other != op.scene && IsLoaded(other))
            {
                SetActive(other);
                break;
            }
        }
    }
    DestroySceneObjects(op.scene);
    RemoveRecord(op.scene);
    _unloaded.Invoke(Scene(op.scene));
    op.progress->Complete();
}

} // namespace Vantrel::Platform
