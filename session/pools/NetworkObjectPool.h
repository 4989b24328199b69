#pragma once

#include "framework/core/INetworkObjectPoolManager.h"
#include "platform/async/Routine.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/INetworkObjectProvider.h"
#include "session/assets/INetworkEffectPool.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkPrefabTable;
}

namespace Vantrel::Engine
{

// The session runner's provider of networked object instances: spare, inactive instances per template id,
// handed to the runner on spawn and taken back on despawn; and, per asset address, the template registered
// for it with the spares made for it. Lives on the session launcher's object.
class NetworkObjectPool final : public Platform::Cloneable<NetworkObjectPool>,
                                public Platform::Net::INetworkObjectProvider,
                                public Core::INetworkObjectPoolManager,
                                public INetworkEffectPool
{
public:
    // Spares pre-made for a networked effect.
    static constexpr int POOL_SIZE = 4;

    // The template table the pool looks templates up in (the process's global one unless set).
    void SetTemplates(Platform::Net::NetworkPrefabTable* templates) { _templates = templates; }
    // The templates of the objects that last as long as the session (its world managers and player
    // records): on a client, whose runner instantiates them for the state authority's spawns, their
    // instances go under the launcher's object, as the state authority puts its own, so that no scene
    // switch takes them.
    void SetSessionTemplates(std::set<const Platform::Net::NetworkObject*> templates)
    {
        _sessionTemplates = std::move(templates);
    }

    // Registers the template for the address and pre-makes poolCount spares; once per address, and no spares
    // while spares of its template id remain.
    void MakePool(const std::string& assetGuid, Platform::Net::NetworkObject& networkObject,
                  int poolCount) override;
    // Instantiates the asset at the address through the asset manager and waits for it. The loaded object is
    // deactivated and, when it carries a NetworkObject, pooled as above with poolCount spares; then callback
    // runs (when given), networked object or not. A failed load is logged by the asset manager: nothing is
    // pooled and callback is not called. Should the pool be destroyed during the load, the loaded object is
    // destroyed too and callback is not called.
    Platform::Routine MakePool(std::string assetPath, std::function<void()> callback, int poolCount);
    // The template registered for the path, or null. Never an instance.
    Platform::GameObject* Get(const std::string& path) override;
    // Every object made for the path: its template, its pre-made spares and the instances made on demand
    // since, spawned or not (destroyed ones left out); false when the path was never pooled.
    bool TryGetPool(const std::string& path, std::vector<Platform::GameObject*>& objects) override;

    Platform::Net::NetworkObject* AcquireInstance(Platform::Net::NetworkRunner& runner,
                                                  Platform::Net::NetworkPrefabId templateId) override;
    void ReleaseInstance(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkObject& instance,
                         bool isSceneObject) override;

    // Deactivates every spare and asks the runner to despawn it.
    void DespawnObject(Platform::Net::NetworkRunner& runner);
    // Destroys everything the pool holds.
    void ClearPools();

    Platform::GameObject* PoolRoot() const { return _poolRoot.Get(); }
    std::size_t SpareCount(Platform::Net::NetworkPrefabId templateId) const;
    std::size_t BorrowedCount() const { return _borrowed.size(); }

protected:
    void Awake() override;
    void OnApplicationQuit() override { ClearPools(); }

private:
    std::set<const Platform::Net::NetworkObject*> _sessionTemplates;
    using Stack = std::vector<Platform::Ref<Platform::Net::NetworkObject>>;
    struct Borrowed
    {
        Platform::Ref<Platform::Net::NetworkObject> instance;
        std::uint32_t templateId = 0;
    };

    static Platform::Routine LoadAndPool(Platform::Ref<NetworkObjectPool> pool, std::string assetPath,
                                         std::function<void()> callback, int poolCount);
    Platform::Net::NetworkPrefabTable& Templates() const;
    void Park(Platform::GameObject& object);

    Platform::Net::NetworkPrefabTable* _templates = nullptr;
    std::unordered_map<std::uint32_t, Stack> _cached;
    std::unordered_map<const Platform::Net::NetworkObject*, Borrowed> _borrowed;
    std::map<std::string, Platform::Ref<Platform::GameObject>> _originalObject;
    std::map<std::string, std::vector<Platform::Ref<Platform::GameObject>>> _pool;
    // The address each pooled template id was registered under.
    std::unordered_map<std::uint32_t, std::string> _addressOf;
    Platform::Ref<Platform::GameObject> _poolRoot;
};

} // namespace Vantrel::Engine
