#pragma once

#include "platform/content/ContentAssetKinds.h"
#include "platform/content/ContentAssetTraits.h"
#include "platform/content/ContentCache.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentReference.h"
#include "platform/content/ContentSettings.h"
#include "platform/content/InstantiationParameters.h"
#include "platform/content/InvalidKeyException.h"
#include "platform/content/MergeMode.h"
#include "platform/content/ResourceLocation.h"
#include "platform/content/detail/ContentCore.h"
#include "platform/engine/AssetKind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IAssetResolver.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Content
{

// The addressable content system: catalogs of content found by address, label or asset id, remote files
// downloaded with progress into a checked cache, assets loaded by key, prefabs instantiated by key, and
// release of what was loaded or made.
//
// One system serves one engine. Constructing it makes it current (ContentSystem::Current()) and puts the
// engine's asset resolver (ContentAssetResolver) into its service slot; destroying it (before its engine)
// stops running transfers, ends unfinished operations with a failure and restores the previously current
// system. Every operation returns a ContentHandle at once; the work runs on the system's
// worker threads and completes on the main thread in the engine's Tasks stage, or inside
// ContentHandle::WaitForCompletion. An operation that needs nothing from the disk or the network (an
// instance of a prefab without remote dependencies, an asset that is loaded already, a size query of
// checked files) is done when the call returns.
//
// Content shipped with the program lives under RuntimePath() and is read in place; remote files (internal
// ids that are http(s) URLs after the internal-id transform) are fetched once into the cache, to a temporary
// name, checked against the catalog's size and hash, and renamed into place. Every later use checks the
// cached copy (a changed file is fetched again) and makes no request while it is good. Concurrent requests
// for one file share its single running download.
class ContentSystem
{
public:
    explicit ContentSystem(ContentSettings settings = {});
    ~ContentSystem();
    ContentSystem(const ContentSystem&) = delete;
    ContentSystem& operator=(const ContentSystem&) = delete;

    // The current system, or null.
    static ContentSystem* Current();
    // The current system; throws std::logic_error when there is none.
    static ContentSystem& Require();

    const ContentSettings& Settings() const { return _core->Settings(); }
    // The folder of the content shipped with the program.
    const std::string& RuntimePath() const { return _core->RuntimePath(); }
    ContentCache& Cache() { return _core->Cache(); }

    // ---- catalogs ---------------------------------------------------------------------------------------

    // Reads the built-in catalog (Settings().BuiltInCatalog under RuntimePath()); a missing one gives an
    // empty catalog with a warning. Runs once: later calls return the same operation. The other operations
    // initialise on first use.
    ContentHandle<std::shared_ptr<const ContentCatalog>> InitializeAsync();
    bool IsInitialized() const { return _core->IsInitialized(); }
    // Adds the catalog at a path or an http(s) URL (a catalog of the same path or URL is replaced).
    ContentHandle<std::shared_ptr<const ContentCatalog>> LoadContentCatalogAsync(std::string pathOrUrl);
    // Adds a catalog made by the program (the prefabs loaded from their descriptions, for instance); a
    // catalog of the same locator id is replaced.
    void AddCatalog(std::shared_ptr<const ContentCatalog> catalog) { _core->AddCatalog(std::move(catalog)); }
    const std::vector<std::shared_ptr<const ContentCatalog>>& Catalogs() const { return _core->Catalogs(); }

    // Maps the internal id of every location before it is used (an empty function: the id as it is).
    void SetInternalIdTransform(std::function<std::string(const ResourceLocation&)> transform);
    std::string TransformInternalId(const ResourceLocation& location) const;
    // Where the cached copy of a remote location is (or will be).
    std::filesystem::path CachePathFor(const ResourceLocation& location) const;

    // ---- locations --------------------------------------------------------------------------------------

    // The locations of a key (of a type name; empty: any), in catalog order; false when there are none.
    bool Locate(const ContentKey& key, std::string_view type, ResourceLocationList& out);
    // Succeeds with the key's locations; with an empty list when it has none.
    ContentHandle<ResourceLocationList> LoadResourceLocationsAsync(const ContentKey& key,
                                                                   std::string_view type = {});
    ContentHandle<ResourceLocationList> LoadResourceLocationsAsync(const std::vector<ContentKey>& keys,
                                                                   MergeMode mode,
                                                                   std::string_view type = {});

    // ---- downloads --------------------------------------------------------------------------------------

    // The bytes still to fetch for the key's locations and all they depend on (0 when everything is cached
    // and checked). An unknown key fails with InvalidKeyException.
    ContentHandle<std::int64_t> GetDownloadSizeAsync(const ContentKey& key);
    ContentHandle<std::int64_t> GetDownloadSizeAsync(const std::vector<ContentKey>& keys);
    // Fetches what the key's locations need (themselves and their dependencies) into the cache, with
    // progress. Fails when any file cannot be fetched, naming each failure. autoReleaseHandle: the handle
    // holds nothing once done (download handles hold no content either way).
    ContentHandle<void> DownloadDependenciesAsync(const ContentKey& key, bool autoReleaseHandle = false);
    ContentHandle<void> DownloadDependenciesAsync(const std::vector<ContentKey>& keys, MergeMode mode,
                                                  bool autoReleaseHandle = false);
    ContentHandle<void> DownloadDependenciesAsync(const ResourceLocationList& locations,
                                                  bool autoReleaseHandle = false);
    std::size_t RunningDownloadCount() const { return _core->RunningDownloadCount(); }

    // ---- assets -----------------------------------------------------------------------------------------

    // Loads the first file location of the key as a T (ContentAssetTraits<T>; sprites, audio clips and
    // animator controllers as ContentAssetKinds loads them). A loaded asset is shared:
    // loads of the same location and type, also overlapping ones, get the same object, which stays loaded
    // until every handle is released.
    template <class T> ContentHandle<std::shared_ptr<T>> LoadAssetAsync(const ContentKey& key);
    template <class T> ContentHandle<std::shared_ptr<T>> LoadAssetAsync(const ResourceLocationPtr& location);
    template <class T> ContentHandle<std::shared_ptr<T>> LoadAssetAsync(const ContentReference& reference)
    {
        return LoadAssetAsync<T>(ContentKey(reference.RuntimeKey()));
    }
    // Loads every file location of the key (a label, usually) as a T, in catalog order; callback (optional)
    // runs for each asset in that order before the operation completes. When one fails, the operation fails
    // and, with releaseDependenciesOnFailure, gives back the ones that loaded.
    template <class T>
    ContentHandle<std::vector<std::shared_ptr<T>>>
    LoadAssetsAsync(const ContentKey& key, std::function<void(const std::shared_ptr<T>&)> callback = {},
                    bool releaseDependenciesOnFailure = true);
    template <class T>
    ContentHandle<std::vector<std::shared_ptr<T>>>
    LoadAssetsAsync(const std::vector<ContentKey>& keys, MergeMode mode,
                    std::function<void(const std::shared_ptr<T>&)> callback = {},
                    bool releaseDependenciesOnFailure = true);
    template <class T>
    ContentHandle<std::vector<std::shared_ptr<T>>>
    LoadAssetsAsync(const ResourceLocationList& locations,
                    std::function<void(const std::shared_ptr<T>&)> callback = {},
                    bool releaseDependenciesOnFailure = true);
    std::size_t LoadedAssetCount() const { return _core->LoadedAssetCount(); }
    // The sprite, clip or animator controller at the address as ContentAssetKinds loads it, when it is
    // loaded now (by a handle not yet released, or by an instance that takes it); empty otherwise. Nothing
    // is loaded by asking.
    IAssetResolver::Found FindLoaded(AssetKind kind, std::string_view address);

    // ---- instances --------------------------------------------------------------------------------------

    // Instantiates the first prefab location of the key after fetching its dependencies and loading the
    // sprites, clips and animator controllers its components take (DataPrefab::Assets), which the instance
    // holds until it goes. The instance is tracked: releasing the handle, or ReleaseInstance, destroys it.
    ContentHandle<Ref<GameObject>> InstantiateAsync(const ContentKey& key,
                                                    const InstantiationParameters& parameters = {});
    ContentHandle<Ref<GameObject>> InstantiateAsync(const ResourceLocationPtr& location,
                                                    const InstantiationParameters& parameters = {});
    ContentHandle<Ref<GameObject>> InstantiateAsync(const ContentReference& reference,
                                                    const InstantiationParameters& parameters = {});
    ContentHandle<Ref<GameObject>> InstantiateAsync(const ContentKey& key, Transform* parent,
                                                    bool instantiateInWorldSpace = false);
    // Destroys an instance made by InstantiateAsync and gives back its handle; false (and nothing destroyed)
    // for an object the system did not make.
    bool ReleaseInstance(GameObject* instance);
    std::size_t TrackedInstanceCount() { return _core->TrackedInstanceCount(); }

    // Gives back what the handle holds (an asset reference, an instance); once per handle.
    template <class T> void Release(const ContentHandle<T>& handle) { handle.Release(); }

private:
    template <class T> Detail::AssetDecoder DecoderFor() const;
    template <class T>
    static std::shared_ptr<Detail::OperationState<T>> Failed(std::string name, std::exception_ptr error);
    ResourceLocationPtr FirstFile(const ContentKey& key);

    std::shared_ptr<Detail::ContentCore> _core;
    ContentSystem* _previous = nullptr;
};

// ---- template definitions ---------------------------------------------------------------------------------

template <class T> Detail::AssetDecoder ContentSystem::DecoderFor() const
{
    if constexpr (constexpr auto kind = ContentAssetKinds::KindOf<T>(); kind.has_value())
    {
        return *ContentAssetKinds::DecoderOf(*kind, Settings());
    }
    else
    {
        Detail::AssetDecoder decoder;
        decoder.Type = typeid(T);
        decoder.Decode = [](std::span<const std::uint8_t> bytes,
                            const ResourceLocation& location) -> std::shared_ptr<void>
        { return ContentAssetTraits<T>::Decode(bytes, location); };
        return decoder;
    }
}

template <class T>
std::shared_ptr<Detail::OperationState<T>> ContentSystem::Failed(std::string name, std::exception_ptr error)
{
    auto state = std::make_shared<Detail::OperationState<T>>(std::move(name));
    std::string message = "failed";
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        message = e.what();
    }
    catch (...)
    {
    }
    state->Fail(message, error);
    return state;
}

template <class T> ContentHandle<std::shared_ptr<T>> ContentSystem::LoadAssetAsync(const ContentKey& key)
{
    ResourceLocationPtr location = FirstFile(key);
    if (!location)
    {
        return ContentHandle<std::shared_ptr<T>>(Failed<std::shared_ptr<T>>(
            "LoadAsset " + key.ToString(), std::make_exception_ptr(InvalidKeyException(key.ToString()))));
    }
    return LoadAssetAsync<T>(location);
}

template <class T>
ContentHandle<std::shared_ptr<T>> ContentSystem::LoadAssetAsync(const ResourceLocationPtr& location)
{
    auto state =
        std::make_shared<Detail::OperationState<std::shared_ptr<T>>>("LoadAsset " + location->PrimaryKey());
    _core->LoadAsset(location, DecoderFor<T>(), state,
                     [state](std::shared_ptr<void> asset, const std::string& error)
                     {
                         if (asset)
                         {
                             state->Succeed(std::static_pointer_cast<T>(std::move(asset)));
                         }
                         else
                         {
                             state->Fail(error);
                         }
                     });
    return ContentHandle<std::shared_ptr<T>>(state);
}

template <class T>
ContentHandle<std::vector<std::shared_ptr<T>>>
ContentSystem::LoadAssetsAsync(const ContentKey& key, std::function<void(const std::shared_ptr<T>&)> callback,
                               bool releaseDependenciesOnFailure)
{
    ResourceLocationList locations;
    if (!Locate(key, {}, locations))
    {
        return ContentHandle<std::vector<std::shared_ptr<T>>>(Failed<std::vector<std::shared_ptr<T>>>(
            "LoadAssets " + key.ToString(), std::make_exception_ptr(InvalidKeyException(key.ToString()))));
    }
    return LoadAssetsAsync<T>(locations, std::move(callback), releaseDependenciesOnFailure);
}

template <class T>
ContentHandle<std::vector<std::shared_ptr<T>>>
ContentSystem::LoadAssetsAsync(const std::vector<ContentKey>& keys, MergeMode mode,
                               std::function<void(const std::shared_ptr<T>&)> callback,
                               bool releaseDependenciesOnFailure)
{
    ResourceLocationList locations = _core->Merge(keys, mode, {});
    if (locations.empty())
    {
        const std::string name = keys.empty() ? std::string("(no keys)") : keys.front().ToString();
        return ContentHandle<std::vector<std::shared_ptr<T>>>(Failed<std::vector<std::shared_ptr<T>>>(
            "LoadAssets " + name, std::make_exception_ptr(InvalidKeyException(name))));
    }
    return LoadAssetsAsync<T>(locations, std::move(callback), releaseDependenciesOnFailure);
}

template <class T>
ContentHandle<std::vector<std::shared_ptr<T>>>
ContentSystem::LoadAssetsAsync(const ResourceLocationList& locations,
                               std::function<void(const std::shared_ptr<T>&)> callback,
                               bool releaseDependenciesOnFailure)
{
    using Result = std::vector<std::shared_ptr<T>>;
    ResourceLocationList files;
    for (const auto& location : locations)
    {
        if (location->IsFile())
        {
            files.push_back(location);
        }
    }
    auto state = std::make_shared<Detail::OperationState<Result>>(
        "LoadAssets " + (files.empty() ? std::string() : files.front()->PrimaryKey()));
    if (files.empty())
    {
        state->Succeed(Result{});
        return ContentHandle<Result>(state);
    }
    struct Gather
    {
        std::vector<ContentHandle<std::shared_ptr<T>>> parts;
        std::size_t remaining = 0;
    };
    auto gather = std::make_shared<Gather>();
    gather->remaining = files.size();
    for (const auto& location : files)
    {
        gather->parts.push_back(LoadAssetAsync<T>(location));
    }
    auto finish = [gather, state, callback, releaseDependenciesOnFailure]
    {
        std::string errors;
        for (const auto& part : gather->parts)
        {
            if (part.Failed())
            {
                errors += (errors.empty() ? "" : "; ") + part.Error();
            }
        }
        if (!errors.empty())
        {
            if (releaseDependenciesOnFailure)
            {
                for (const auto& part : gather->parts)
                {
                    part.Release();
                }
            }
            state->Fail(errors);
            return;
        }
        Result result;
        for (const auto& part : gather->parts)
        {
            result.push_back(part.Result());
            if (callback)
            {
                callback(part.Result());
            }
        }
        state->SetReleaser(
            [gather]
            {
                for (const auto& part : gather->parts)
                {
                    part.Release();
                }
            });
        state->Succeed(std::move(result));
    };
    _core->Adopt(state);
    for (const auto& part : gather->parts)
    {
        part.GetState().AddCompleted(
            [gather, finish]
            {
                if (--gather->remaining == 0)
                {
                    finish();
                }
            });
    }
    return ContentHandle<Result>(state);
}

} // namespace Vantrel::Platform::Content
