/*
 * Supplies a network runner with object instances, reusing inactive spares before cloning new
 * ones. MakePool registers a template and fills its stack of spares; AcquireInstance pops from
 * that stack or clones, and notes the instance as borrowed; ReleaseInstance uses that note to find
 * the stack it returns to. Stacks are keyed by template id, while templates and object lists are
 * keyed by asset address, with _addressOf linking the two. Objects are held through Ref and tested
 * before use, because they can be destroyed while still listed.
 */
#include "session/pools/NetworkObjectPool.h"

#include "match/core/session/IGameLauncher.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "session/assets/AssetManager.h"

#include <memory>
#include <utility>

namespace Vantrel::Engine
{

using Platform::GameObject;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkPrefabId;
using Platform::Net::NetworkRunner;

void NetworkObjectPool::Awake()
{
    GameObject& root = GameObject::Create("NetworkObjectPool", &gameObject().Transform());
    _poolRoot = &root;
}

Platform::Net::NetworkPrefabTable& NetworkObjectPool::Templates() const
{
    return _templates != nullptr ? *_templates : Platform::Net::NetworkPrefabTable::Global();
}

void NetworkObjectPool::Park(GameObject& object)
{
    // Before Awake has made the root, or once it is destroyed, the object simply keeps its current
    // parent.
    if (GameObject* root = _poolRoot.Get())
    {
        object.Transform().SetParent(&root->Transform(), false);
    }
}

void NetworkObjectPool::MakePool(const std::string& assetGuid, NetworkObject& networkObject, int poolCount)
{
    if (_originalObject.contains(assetGuid))
    {
        return;
    }
    NetworkPrefabId id;
    // Nothing has been stored at this point, so a later call for the same address can try again
    // once the template is in the table.
    if (!Templates().TryGetId(networkObject.TemplateName(), id) || Templates().TryGetTemplate(id) == nullptr)
    {
        Platform::Debug::LogError(assetGuid + " assetGUID is not found.");
        return;
    }
    GameObject& templateObject = networkObject.gameObject();
    auto stack = _cached.find(id.Raw);
    if (stack == _cached.end())
    {
        Park(templateObject);
        stack = _cached.emplace(id.Raw, Stack{}).first;
        stack->second.reserve(32);
        _originalObject[assetGuid] = &templateObject;
        // The template is listed for its address but never pushed on the stack, so it is not
        // handed out as a spare. A new address with a poolCount of 4 ends with 4 spares and 5
        // listed objects.
        _pool[assetGuid].emplace_back(&templateObject);
        _addressOf.emplace(id.Raw, assetGuid);
    }
    if (!stack->second.empty())
    {
        return;
    }
    auto& made = _pool[assetGuid];
    for (int i = 0; i < poolCount; ++i)
    {
        GameObject& copy = Platform::Object::Instantiate(
            templateObject, PoolRoot() != nullptr ? &PoolRoot()->Transform() : nullptr);
        stack->second.emplace_back(copy.GetComponent<NetworkObject>());
        made.emplace_back(&copy);
    }
}

Platform::Routine NetworkObjectPool::MakePool(std::string assetPath, std::function<void()> callback,
                                              int poolCount)
{
    // The pool is held weakly from here on: the routine may run on another component and outlive it.
    return LoadAndPool(Platform::Ref<NetworkObjectPool>(this), std::move(assetPath), std::move(callback),
                       poolCount);
}

Platform::Routine NetworkObjectPool::LoadAndPool(Platform::Ref<NetworkObjectPool> pool, std::string assetPath,
                                                 std::function<void()> callback, int poolCount)
{
    // The asset manager calls back only when the load succeeded.
    auto loaded = std::make_shared<Platform::Ref<GameObject>>();
    // The callback shares ownership of the result slot, so writing to it stays valid even if the
    // routine has been dropped before the load finishes.
    AssetManager::InstanceCallback keep = [loaded](const AssetManager::Handle& handle)
    { *loaded = handle.Result(); };
    co_yield AssetManager::Instance().InstantiateAsync(assetPath, keep);
    GameObject* object = loaded->Get();
    if (object == nullptr)
    {
        co_return;
    }
    object->SetActive(false);
    // Resolved only after the wait, since a plain pointer taken earlier could dangle by now.
    NetworkObjectPool* self = pool.Get();
    if (self == nullptr)
    {
        Platform::Object::Destroy(object);
        co_return;
    }
    if (auto* networkObject = object->GetComponent<NetworkObject>())
    {
        self->MakePool(assetPath, *networkObject, poolCount);
    }
    if (callback)
    {
        callback();
    }
}

GameObject* NetworkObjectPool::Get(const std::string& path)
{
    const auto found = _originalObject.find(path);
    // A registered template that has since been destroyed also gives null.
    return found != _originalObject.end() ? found->second.Get() : nullptr;
}

bool NetworkObjectPool::TryGetPool(const std::string& path, std::vector<GameObject*>& objects)
{
    // Cleared before the lookup, so a false result leaves the list empty and no earlier content is
    // mixed in.
    objects.clear();
    const auto found = _pool.find(path);
    if (found == _pool.end())
    {
        return false;
    }
    for (const auto& object : found->second)
    {
        if (object.Get() != nullptr)
        {
            objects.push_back(object.Get());
        }
    }
    return true;
}

NetworkObject* NetworkObjectPool::AcquireInstance(NetworkRunner& runner, NetworkPrefabId templateId)
{
    Stack& stack = _cached[templateId.Raw];
    NetworkObject* instance = nullptr;
    // Spares destroyed elsewhere leave null references, which are dropped here until a live one
    // turns up or the stack is empty. Taking from the back means the spare returned last is reused
    // first.
    while (instance == nullptr && !stack.empty())
    {
        instance = stack.back().Get();
        stack.pop_back();
    }
    // Looked up even when a spare was found, because the session template test below needs it. A
    // missing template fails the call only when there is no spare to give.
    NetworkObject* templateObject = runner.Templates().TryGetTemplate(templateId);
    if (instance == nullptr)
    {
        if (templateObject == nullptr)
        {
            return nullptr;
        }
        instance = Platform::Object::Instantiate(templateObject->gameObject()).GetComponent<NetworkObject>();
        // Made beyond the spares: listed with them for its address.
        if (const auto address = _addressOf.find(templateId.Raw); address != _addressOf.end())
        {
            _pool[address->second].emplace_back(&instance->gameObject());
        }
    }
    if (!runner.IsServer() && _sessionTemplates.contains(templateObject))
    {
        if (IGameLauncher* launcher = IGameLauncher::Instance())
        {
            instance->gameObject().Transform().SetParent(launcher->SessionObjectsRoot());
        }
    }
    // The runner takes live instances.
    instance->gameObject().SetActive(true);
    // Assigned rather than inserted: an instance destroyed without being released leaves its entry
    // behind, and a new object at the same address must replace the old template id.
    _borrowed[instance] = Borrowed{Platform::Ref<NetworkObject>(instance), templateId.Raw};
    return instance;
}

void NetworkObjectPool::ReleaseInstance(NetworkRunner& runner, NetworkObject& instance, bool isSceneObject)
{
    const auto borrowed = _borrowed.find(&instance);
    // Only instances lent by this pool go back on a stack, and only while the runner is still up.
    // Scene objects and instances the pool has no record of are destroyed instead, and any
    // borrowed entry goes first so that none points at a destroyed object.
    if (isSceneObject || runner.IsShutdown() || borrowed == _borrowed.end())
    {
        if (borrowed != _borrowed.end())
        {
            _borrowed.erase(borrowed);
        }
        Platform::Object::Destroy(&instance.gameObject());
        return;
    }
    // Copied out before the erase, which invalidates the iterator.
    const std::uint32_t id = borrowed->second.templateId;
    _borrowed.erase(borrowed);
    _cached[id].emplace_back(&instance);
    Park(instance.gameObject());
    instance.gameObject().SetActive(false);
}

void NetworkObjectPool::DespawnObject(NetworkRunner& runner)
{
    for (auto& [id, stack] : _cached)
    {
        (void)id;
        for (const auto& spare : stack)
        {
            if (NetworkObject* object = spare.Get())
            {
                object->gameObject().SetActive(false);
                // Spares that are not spawned, or belong to another runner, are deactivated and
                // nothing more.
                if (object->IsSpawned() && object->Runner() == &runner)
                {
                    runner.Despawn(*object);
                }
            }
        }
    }
}

void NetworkObjectPool::ClearPools()
{
    for (auto& [id, stack] : _cached)
    {
        (void)id;
        for (const auto& spare : stack)
        {
            if (NetworkObject* object = spare.Get())
            {
                Platform::Object::Destroy(&object->gameObject());
            }
        }
    }
    _cached.clear();
    for (auto& [key, borrowed] : _borrowed)
    {
        (void)key;
        if (NetworkObject* object = borrowed.instance.Get())
        {
            Platform::Object::Destroy(&object->gameObject());
        }
    }
    _borrowed.clear();
    for (auto& [path, original] : _originalObject)
    {
        (void)path;
        if (GameObject* object = original.Get())
        {
            Platform::Object::Destroy(object);
        }
    }
    _originalObject.clear();
    // The list needs no destroy loop of its own, since its objects are templates, spares or
    // borrowed instances, all handled above. Clearing the maps together lets MakePool register the
    // same addresses and template ids afresh.
    _pool.clear();
    _addressOf.clear();
}

std::size_t NetworkObjectPool::SpareCount(NetworkPrefabId templateId) const
{
    const auto found = _cached.find(templateId.Raw);
    if (found == _cached.end())
    {
        return 0;
    }
    std::size_t count = 0;
    for (const auto& spare : found->second)
    {
        // Destroyed spares stay on the stack until AcquireInstance pops them, so this count can be
        // lower than the stack's size.
        count += spare.Get() != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace Vantrel::Engine
