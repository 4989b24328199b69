/*
 * Resolves keys to locations, hands the work to a shared ContentCore and wraps the resulting
 * operation states in handles. A key that finds nothing gives the size, download and instantiate
 * calls a handle that has already failed with InvalidKeyException, so callers check the handle and
 * need no try block for it. Listing locations instead succeeds with an empty list. The file also
 * keeps the pointer to the current system, which the constructor takes over and the destructor
 * hands back.
 */
#include "platform/content/ContentSystem.h"

#include "platform/content/ContentAssetKinds.h"
#include "platform/content/ContentAssetResolver.h"
#include "platform/engine/Engine.h"

#include <stdexcept>

namespace Vantrel::Platform::Content
{
namespace
{

// Returns a reference to the pointer itself, so that the constructor and destructor can assign
// through it as well as read it.
ContentSystem*& CurrentSystem()
{
    static ContentSystem* current = nullptr;
    return current;
}

// Lets the compiler deduce T from the state, so the methods below need not repeat their result
// type.
template <class T> ContentHandle<T> Wrap(std::shared_ptr<Detail::OperationState<T>> state)
{
    return ContentHandle<T>(std::move(state));
}

} // namespace

// _previous is read in the initializer list, before the body replaces the current system. Systems
// can so be nested: with A alive, creating B makes B current, and destroying B makes A current
// again.
ContentSystem::ContentSystem(ContentSettings settings)
    : _core(std::make_shared<Detail::ContentCore>(std::move(settings))), _previous(CurrentSystem())
{
    _core->AttachToEngine();
    CurrentSystem() = this;
    Engine::Require().Services().GetOr<IAssetResolver>([]
                                                       { return std::make_shared<ContentAssetResolver>(); });
}

// The core is held by a shared pointer that others may share, so dropping this one need not end
// it; Shutdown is therefore called explicitly, and before the current pointer changes.
ContentSystem::~ContentSystem()
{
    _core->Shutdown();
    if (CurrentSystem() == this)
    {
        CurrentSystem() = _previous;
    }
}

// Null when no system exists; Require is the variant that throws instead.
ContentSystem* ContentSystem::Current()
{
    return CurrentSystem();
}

ContentSystem& ContentSystem::Require()
{
    ContentSystem* current = CurrentSystem();
    if (current == nullptr)
    {
        throw std::logic_error("No content system exists");
    }
    return *current;
}

ContentHandle<std::shared_ptr<const ContentCatalog>> ContentSystem::InitializeAsync()
{
    return Wrap(_core->Initialize());
}

ContentHandle<std::shared_ptr<const ContentCatalog>>
ContentSystem::LoadContentCatalogAsync(std::string pathOrUrl)
{
    return Wrap(_core->LoadCatalog(std::move(pathOrUrl)));
}

void ContentSystem::SetInternalIdTransform(std::function<std::string(const ResourceLocation&)> transform)
{
    _core->SetInternalIdTransform(std::move(transform));
}

std::string ContentSystem::TransformInternalId(const ResourceLocation& location) const
{
    return _core->TransformInternalId(location);
}

std::filesystem::path ContentSystem::CachePathFor(const ResourceLocation& location) const
{
    return _core->CachePathFor(location);
}

bool ContentSystem::Locate(const ContentKey& key, std::string_view type, ResourceLocationList& out)
{
    return _core->Locate(key, type, out);
}

// Finishes before it returns, as a lookup needs no worker: the handle is already done. The result
// of Locate is ignored on purpose of the list: a key without locations succeeds with an empty one,
// so callers test the list, not the status.
ContentHandle<ResourceLocationList> ContentSystem::LoadResourceLocationsAsync(const ContentKey& key,
                                                                              std::string_view type)
{
    auto state = std::make_shared<Detail::OperationState<ResourceLocationList>>("LoadResourceLocations " +
                                                                                key.ToString());
    ResourceLocationList locations;
    _core->Locate(key, type, locations);
    state->Succeed(std::move(locations));
    return Wrap(state);
}

// Also done on return. Merge combines the locations of the keys as the mode says, and an empty
// outcome is a success here, unlike in the download methods.
ContentHandle<ResourceLocationList>
ContentSystem::LoadResourceLocationsAsync(const std::vector<ContentKey>& keys, MergeMode mode,
                                          std::string_view type)
{
    auto state = std::make_shared<Detail::OperationState<ResourceLocationList>>("LoadResourceLocations");
    state->Succeed(_core->Merge(keys, mode, type));
    return Wrap(state);
}

// An unknown key fails instead of reporting 0, so a caller can tell it from content that needs no
// download.
ContentHandle<std::int64_t> ContentSystem::GetDownloadSizeAsync(const ContentKey& key)
{
    ResourceLocationList locations;
    if (!_core->Locate(key, {}, locations))
    {
        return Wrap(Failed<std::int64_t>("GetDownloadSize " + key.ToString(),
                                         std::make_exception_ptr(InvalidKeyException(key.ToString()))));
    }
    return Wrap(_core->DownloadSize(locations, "GetDownloadSize " + key.ToString()));
}

// The keys are merged as a union, and the call fails when the merged list is empty. The failure
// names the first key alone: for "ui" and "data" it says "ui", and for an empty list "(no keys)".
ContentHandle<std::int64_t> ContentSystem::GetDownloadSizeAsync(const std::vector<ContentKey>& keys)
{
    ResourceLocationList locations = _core->Merge(keys, MergeMode::Union, {});
    if (locations.empty())
    {
        const std::string name = keys.empty() ? std::string("(no keys)") : keys.front().ToString();
        return Wrap(Failed<std::int64_t>("GetDownloadSize " + name,
                                         std::make_exception_ptr(InvalidKeyException(name))));
    }
    return Wrap(_core->DownloadSize(locations, "GetDownloadSize"));
}

ContentHandle<void> ContentSystem::DownloadDependenciesAsync(const ContentKey& key, bool autoReleaseHandle)
{
    ResourceLocationList locations;
    if (!_core->Locate(key, {}, locations))
    {
        return Wrap(Failed<void>("DownloadDependencies " + key.ToString(),
                                 std::make_exception_ptr(InvalidKeyException(key.ToString()))));
    }
    return Wrap(_core->Download(locations, autoReleaseHandle, "DownloadDependencies " + key.ToString()));
}

// Whatever the mode, an empty merge counts as an invalid key. The first key is named in the
// message, though it need not be the one that found nothing.
ContentHandle<void> ContentSystem::DownloadDependenciesAsync(const std::vector<ContentKey>& keys,
                                                             MergeMode mode, bool autoReleaseHandle)
{
    ResourceLocationList locations = _core->Merge(keys, mode, {});
    if (locations.empty())
    {
        const std::string name = keys.empty() ? std::string("(no keys)") : keys.front().ToString();
        return Wrap(
            Failed<void>("DownloadDependencies " + name, std::make_exception_ptr(InvalidKeyException(name))));
    }
    return Wrap(_core->Download(locations, autoReleaseHandle, "DownloadDependencies"));
}

// Takes the locations as given, with no key to check, so even an empty list is passed on to the
// core and not refused here.
ContentHandle<void> ContentSystem::DownloadDependenciesAsync(const ResourceLocationList& locations,
                                                             bool autoReleaseHandle)
{
    return Wrap(_core->Download(locations, autoReleaseHandle, "DownloadDependencies"));
}

// Answers at once from what the core already has and starts no load. The result is empty when the
// kind has no asset type, when the address has no file location, or when the core returns no asset
// for that file.
IAssetResolver::Found ContentSystem::FindLoaded(AssetKind kind, std::string_view address)
{
    const auto type = ContentAssetKinds::TypeOf(kind);
    if (!type)
    {
        return {};
    }
    ResourceLocationList locations;
    _core->Locate(ContentKey(address), {}, locations);
    for (const auto& location : locations)
    {
        // The first file location decides. For a prefab, file A and file B in that order, the
        // prefab is skipped and A is asked for; if A yields nothing the search ends, and B is not
        // tried.
        if (location->IsFile())
        {
            if (auto asset = _core->FindLoaded(*location, *type))
            {
                return {std::move(asset), *type};
            }
            return {};
        }
    }
    return {};
}

// Prefers a file but falls back to the first location of another kind, so a caller must not assume
// that IsFile() holds. Null means the key has no location at all.
ResourceLocationPtr ContentSystem::FirstFile(const ContentKey& key)
{
    ResourceLocationList locations;
    _core->Locate(key, {}, locations);
    for (const auto& location : locations)
    {
        if (location->IsFile())
        {
            return location;
        }
    }
    return locations.empty() ? nullptr : locations.front();
}

// Looks for the first prefab among the key's locations: a key that finds a file and then a prefab
// instantiates the prefab.
ContentHandle<Ref<GameObject>> ContentSystem::InstantiateAsync(const ContentKey& key,
                                                               const InstantiationParameters& parameters)
{
    ResourceLocationList locations;
    _core->Locate(key, {}, locations);
    for (const auto& location : locations)
    {
        if (location->IsPrefab())
        {
            // The operation is named after the chosen location, since the key may be a label
            // shared by several.
            return Wrap(_core->Instantiate(location, parameters, "Instantiate " + location->PrimaryKey()));
        }
    }
    // The key exists but names no prefab. Its first location still goes to the core, so the
    // outcome is decided there, and InvalidKeyException stays reserved for keys without locations.
    if (!locations.empty())
    {
        return Wrap(_core->Instantiate(locations.front(), parameters, "Instantiate " + key.ToString()));
    }
    return Wrap(Failed<Ref<GameObject>>("Instantiate " + key.ToString(),
                                        std::make_exception_ptr(InvalidKeyException(key.ToString()))));
}

ContentHandle<Ref<GameObject>> ContentSystem::InstantiateAsync(const ResourceLocationPtr& location,
                                                               const InstantiationParameters& parameters)
{
    // Tested before the location is used, because building the operation name below already
    // dereferences it.
    if (!location)
    {
        return Wrap(
            Failed<Ref<GameObject>>("Instantiate", std::make_exception_ptr(InvalidKeyException("(none)"))));
    }
    return Wrap(_core->Instantiate(location, parameters, "Instantiate " + location->PrimaryKey()));
}

// The asset id is looked up like any other key, so the preference for prefab locations applies
// here too.
ContentHandle<Ref<GameObject>> ContentSystem::InstantiateAsync(const ContentReference& reference,
                                                               const InstantiationParameters& parameters)
{
    return InstantiateAsync(ContentKey(reference.RuntimeKey()), parameters);
}

// Sets the parent and the space flag; the other parameters keep their defaults.
ContentHandle<Ref<GameObject>> ContentSystem::InstantiateAsync(const ContentKey& key, Transform* parent,
                                                               bool instantiateInWorldSpace)
{
    InstantiationParameters parameters;
    parameters.Parent = parent;
    parameters.InstantiateInWorldSpace = instantiateInWorldSpace;
    return InstantiateAsync(key, parameters);
}

bool ContentSystem::ReleaseInstance(GameObject* instance)
{
    return _core->ReleaseInstance(instance);
}

} // namespace Vantrel::Platform::Content
