#pragma once

#include "platform/content/ContentCache.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentMainQueue.h"
#include "platform/content/ContentSettings.h"
#include "platform/content/ContentWorkers.h"
#include "platform/content/InstantiationParameters.h"
#include "platform/content/MergeMode.h"
#include "platform/content/ResourceLocation.h"
#include "platform/content/detail/AbortSignal.h"
#include "platform/content/detail/AssetDecoder.h"
#include "platform/content/detail/FileDownload.h"
#include "platform/content/detail/InstanceAssets.h"
#include "platform/content/detail/OperationState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HookHandle.h"
#include "platform/engine/Ref.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vantrel::Platform::Content::Detail
{

using CatalogPtr = std::shared_ptr<const ContentCatalog>;

// The working part of a ContentSystem (see there). Main thread, except what the workers touch: the cache,
// the abort signal, the main queue and the running downloads' counters.
class ContentCore : public std::enable_shared_from_this<ContentCore>
{
public:
    explicit ContentCore(ContentSettings settings);
    ~ContentCore();

    void AttachToEngine();
    void Shutdown();

    const ContentSettings& Settings() const { return _settings; }
    const std::string& RuntimePath() const { return _runtimePath; }
    ContentCache& Cache() { return _cache; }

    // Catalogs.
    std::shared_ptr<OperationState<CatalogPtr>> Initialize();
    bool IsInitialized() const { return _initialized; }
    std::shared_ptr<OperationState<CatalogPtr>> LoadCatalog(std::string pathOrUrl);
    // Adds a catalog made in memory (one of the same locator id is replaced).
    void AddCatalog(CatalogPtr catalog);
    const std::vector<CatalogPtr>& Catalogs() const { return _catalogs; }

    void SetInternalIdTransform(std::function<std::string(const ResourceLocation&)> transform)
    {
        _transform = std::move(transform);
    }
    std::string TransformInternalId(const ResourceLocation& location) const;
    std::filesystem::path CachePathFor(const ResourceLocation& location) const;

    bool Locate(const ContentKey& key, std::string_view type, ResourceLocationList& out);
    ResourceLocationList Merge(const std::vector<ContentKey>& keys, MergeMode mode, std::string_view type);

    // Downloads.
    std::shared_ptr<OperationState<std::int64_t>> DownloadSize(const ResourceLocationList& locations,
                                                               const std::string& name);
    std::shared_ptr<OperationState<void>> Download(const ResourceLocationList& locations, bool autoRelease,
                                                   const std::string& name);
    std::size_t RunningDownloadCount() const { return _running.size(); }

    // Loads. `done` runs once with the asset, or with null and the reason.
    using LoadDone = std::function<void(std::shared_ptr<void> asset, const std::string& error)>;
    void LoadAsset(const ResourceLocationPtr& location, const AssetDecoder& decoder,
                   const std::shared_ptr<OperationBase>& operation, LoadDone done);
    std::size_t LoadedAssetCount() const { return _assets.size(); }
    // The asset loaded (and not yet released) from the location as the type; null when there is none.
    std::shared_ptr<void> FindLoaded(const ResourceLocation& location, std::type_index type) const;

    // Instances.
    std::shared_ptr<OperationState<Ref<GameObject>>> Instantiate(const ResourceLocationPtr& location,
                                                                 const InstantiationParameters& parameters,
                                                                 const std::string& name);
    bool ReleaseInstance(GameObject* instance);
    std::size_t TrackedInstanceCount();

    // Hooks every operation gets: the synchronous wait and the shutdown.
    void Adopt(const std::shared_ptr<OperationBase>& operation);

private:
    struct AssetEntry
    {
        std::shared_ptr<void> asset;
        int references = 0;
        bool loading = false;
        std::vector<std::function<void(const std::shared_ptr<void>&, const std::string&)>> waiters;
    };

    struct Group;

    void EnsureInitialized();
    bool WaitStep();
    bool Enqueue(std::function<void()> job);
    void Finish(std::function<void()> completion);
    std::string ReadLocalText(const std::string& path);

    // The file locations a set of locations needs, each once: dependencies first, then the location.
    ResourceLocationList FileClosure(const ResourceLocationList& locations) const;
    // Starts (or joins) the downloads of the remote files among `files`; `done` gets the failures.
    std::shared_ptr<Group> FetchFiles(const ResourceLocationList& files,
                                      std::function<void(const std::vector<std::string>&)> done);
    std::shared_ptr<FileDownload> Acquire(const ResourceLocation& location, const std::string& url,
                                          std::string& error);
    std::string LocalPathOf(const std::string& transformedId) const;
    static std::string AssetKey(const std::string& url, const ResourceLocation& location,
                                std::type_index type);
    void CompleteLoad(const std::string& key, const std::shared_ptr<void>& asset, const std::string& error);
    void ReleaseAsset(const std::string& key);
    // Loads what the prefab's components take (InstanceAssets), then instantiates.
    void LoadAssetsAndInstantiate(const std::shared_ptr<OperationState<Ref<GameObject>>>& operation,
                                  const ResourceLocationPtr& location,
                                  const InstantiationParameters& parameters, const Ref<Transform>& parent);
    // `assets` are held by the instance and given back with it (or at once when it cannot be made).
    void CompleteInstantiate(const std::shared_ptr<OperationState<Ref<GameObject>>>& operation,
                             const ResourceLocationPtr& location, const InstantiationParameters& parameters,
                             const Ref<Transform>& parent, InstanceAssets::Holds assets);
    bool FetchToMemory(const std::string& url, std::vector<std::uint8_t>& body, std::string& error);
    FileDownload::Environment DownloadEnvironment();

    ContentSettings _settings;
    std::string _runtimePath;
    ContentCache _cache;
    ContentMainQueue _main;
    AbortSignal _abort;
    std::atomic<int> _outstanding{0};
    std::unique_ptr<ContentWorkers> _workers;
    HookHandle _frameHook;
    bool _shutDown = false;

    bool _initialized = false;
    std::shared_ptr<OperationState<CatalogPtr>> _initialization;
    std::vector<CatalogPtr> _catalogs;
    std::function<std::string(const ResourceLocation&)> _transform;

    std::unordered_map<std::string, std::shared_ptr<FileDownload>> _running;
    std::unordered_map<std::string, AssetEntry> _assets;
    struct InstanceEntry
    {
        Ref<GameObject> instance;
        std::weak_ptr<OperationBase> operation;
    };
    std::unordered_map<int, InstanceEntry> _instances;
    std::vector<std::weak_ptr<OperationBase>> _pending;
};

} // namespace Vantrel::Platform::Content::Detail
