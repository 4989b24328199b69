/*
 * Finds resource locations, keeps them by key and creates instances from them. The LoadAsset
 * routines fill _resourceLocation; PreInstantiateAsync and the label-and-address InstantiateAsync
 * read it, so they need a finished load first, and they retry failures through scheduled
 * callbacks. The remaining instantiation routines ask the content system directly, try each item
 * once and log a failure. Callbacks receive successful handles only, so a caller learns of a
 * failure from the log alone.
 */
#include "session/assets/ContentInstantiator.h"

#include "platform/async/AsyncScheduler.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"

#include <utility>

namespace Vantrel::Engine
{
namespace
{

using Platform::Content::ContentKey;
using Platform::Content::ContentReference;
using Platform::Content::ContentSystem;
using Platform::Content::InstantiationParameters;
using Platform::Content::ResourceLocationList;
using Platform::Content::ResourceLocationPtr;

const Platform::Vector3 kPoolPosition(1000.0f, 1000.0f, 0.0f);

// Used by the single-reference, content-key and address variants. The reference-group and
// stored-location variants pass no parameters.
InstantiationParameters AtPoolPosition()
{
    return InstantiationParameters::At(kPoolPosition, Platform::Quaternion::Identity());
}

} // namespace

ContentInstantiator::ContentInstantiator(Platform::Behaviour& owner) : _owner(owner) {}

// The pointer leads into the stored entry, so a later store under the same key changes the list
// behind it. Copy the list if it must outlast a reload.
const ResourceLocationList* ContentInstantiator::StoredLocations(const std::string& key) const
{
    auto it = _resourceLocation.find(key);
    return it == _resourceLocation.end() ? nullptr : &it->second.locations;
}

// With releaseOld the previous handle is released before the assignment overwrites it. The label
// load asks for this because its handle belongs to one key; the group load does not, because it
// stores one handle under several keys.
void ContentInstantiator::StoreLocations(const std::string& key, StoredEntry entry, bool releaseOld)
{
    auto it = _resourceLocation.find(key);
    if (it == _resourceLocation.end())
    {
        _resourceLocation.emplace(key, std::move(entry));
        return;
    }
    if (releaseOld)
    {
        it->second.handle.Release();
    }
    it->second = std::move(entry);
}

// Labels load one after another. A label that fails for good ends its own routine after logging,
// so the ones behind it still get their turn.
Platform::Routine ContentInstantiator::LoadPreloadAsset(std::vector<std::string> labels)
{
    for (const std::string& label : labels)
    {
        co_yield LoadAsset(label);
    }
}

// The label is taken by value because the coroutine goes on using it after the caller's string may
// be gone.
Platform::Routine ContentInstantiator::LoadAsset(std::string labelName)
{
    float delay = kRetryDelaySeconds;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt)
    {
        auto handle = ContentSystem::Require().LoadResourceLocationsAsync(ContentKey(labelName));
        while (!handle.IsDone())
        {
            co_yield nullptr;
        }
        if (handle.Succeeded())
        {
            // The handle is stored beside its list so that a later load of the same label can
            // release it.
            StoreLocations(labelName, StoredEntry{handle.Result(), handle}, true);
            break;
        }
        Platform::Debug::Log(labelName + " AsyncOperationStatus.Failed");
        // This test comes before the delay, so the last failure ends the loop without another
        // wait. With d = kRetryDelaySeconds, the waits between tries are d, 2d and so on.
        if (attempt == kMaxAttempts)
        {
            Platform::Debug::LogError("The locations of " + labelName +
                                      " could not be loaded: " + handle.Error());
            break;
        }
        co_await Platform::Delay(delay, Platform::DelayType::UnscaledDeltaTime);
        delay *= 2.0f;
    }
    co_yield nullptr;
}

Platform::Routine ContentInstantiator::LoadAsset(std::vector<ContentReference> references)
{
    std::vector<ContentKey> keys;
    for (const auto& reference : references)
    {
        keys.emplace_back(reference.RuntimeKey());
    }
    float delay = kRetryDelaySeconds;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt)
    {
        // All keys go into a single request, and Union asks for the locations matching any of
        // them. The group therefore succeeds, fails and is retried as a whole.
        auto handle =
            ContentSystem::Require().LoadResourceLocationsAsync(keys, Platform::Content::MergeMode::Union);
        while (!handle.IsDone())
        {
            co_yield nullptr;
        }
        if (handle.Succeeded())
        {
            for (const ResourceLocationPtr& location : handle.Result())
            {
                // Each internal id receives the result list of the whole group: if the group
                // resolves to A and B, the entries for A and for B both hold {A, B}.
                StoreLocations(location->InternalId(), StoredEntry{handle.Result(), handle}, false);
            }
            break;
        }
        Platform::Debug::Log("LoadAssetGroup AsyncOperationStatus.Failed");
        if (attempt == kMaxAttempts)
        {
            Platform::Debug::LogError("The locations of a reference group could not be loaded: " +
                                      handle.Error());
            break;
        }
        co_await Platform::Delay(delay, Platform::DelayType::UnscaledDeltaTime);
        delay *= 2.0f;
    }
    co_yield nullptr;
}

// Wraps the reference in a list of one, so storage and retries follow the group overload.
Platform::Routine ContentInstantiator::LoadAsset(ContentReference reference)
{
    std::vector<ContentReference> references;
    references.push_back(std::move(reference));
    co_yield LoadAsset(std::move(references));
}

void ContentInstantiator::PreInstantiateAsync(const std::string& labelName, InstanceCallback callBack)
{
    auto it = _resourceLocation.find(labelName);
    // An unknown label returns quietly, with neither a log entry nor a callback.
    if (it == _resourceLocation.end())
    {
        return;
    }
    // The loop runs over a copy, because a callback that stores the same label again while it runs
    // would replace the list being iterated.
    const ResourceLocationList locations = it->second.locations;
    for (const ResourceLocationPtr& location : locations)
    {
        InstantiateWithRetry(labelName, location, callBack, 1);
    }
}

void ContentInstantiator::InstantiateAsync(const std::string& labelName, const std::string& addressableName,
                                           InstanceCallback callBack)
{
    auto it = _resourceLocation.find(labelName);
    if (it == _resourceLocation.end())
    {
        return;
    }
    for (const ResourceLocationPtr& location : it->second.locations)
    {
        if (location->PrimaryKey() == addressableName)
        {
            // Moving the callback is fine because the loop ends here; if several locations share
            // the primary key, the first one wins.
            InstantiateWithRetry(labelName, location, std::move(callBack), 1);
            return;
        }
    }
}

// Starts one try and, on failure, schedules the next with attempt + 1; callers begin at 1.
// Parameters are taken by value because the completion and delay lambdas outlive this call.
void ContentInstantiator::InstantiateWithRetry(std::string labelName, ResourceLocationPtr location,
                                               InstanceCallback callBack, int attempt)
{
    auto handle = ContentSystem::Require().InstantiateAsync(location);
    // The lambdas capture a raw `this`, which is valid only while the owner exists. The Ref lets
    // them find out before they touch it.
    Platform::Ref<Platform::Behaviour> self(&_owner);
    handle.OnCompleted(
        [this, self, labelName, location, callBack, attempt](const Handle& finished)
        {
            if (finished.Succeeded())
            {
                if (callBack)
                {
                    callBack(finished);
                }
                return;
            }
            Platform::Debug::Log(labelName + " AsyncOperationStatus.Failed");
            // A destroyed owner ends the retries early, so the number of tries logged can be below
            // kMaxAttempts.
            if (attempt >= kMaxAttempts || !self)
            {
                Platform::Debug::LogError("Gave up instantiating " + location->PrimaryKey() + " of " +
                                          labelName + " after " + std::to_string(attempt) +
                                          " tries: " + finished.Error());
                return;
            }
            // The wait doubles with each failure: attempt 1 gives 1 << 0 = 1 times the base delay,
            // attempt 2 gives 1 << 1 = 2 times.
            const float delay = kRetryDelaySeconds * static_cast<float>(1 << (attempt - 1));
            Platform::AsyncScheduler::Current().ScheduleCallback(
                delay, Platform::DelayType::UnscaledDeltaTime,
                [this, self, labelName, location, callBack, attempt]
                {
                    // This instantiator is a part of the owner and lives as long as it does.
                    if (self)
                    {
                        InstantiateWithRetry(labelName, location, callBack, attempt + 1);
                    }
                });
        });
}

Platform::Routine ContentInstantiator::InstantiateAsync(std::vector<ContentReference> references,
                                                        InstanceCallback callBack)
{
    std::string listText = "[";
    for (const auto& reference : references)
    {
        // A length above 1 means something already follows the opening bracket, so ids a1 and b2
        // become "[a1, b2]". A failure log names this whole group.
        listText += (listText.size() > 1 ? ", " : "") + reference.AssetGuid();
    }
    listText += "]";
    for (const auto& reference : references)
    {
        // The next instantiation starts only when this one has ended, so callbacks arrive in the
        // order of the references. A failed reference is skipped without stopping the rest.
        auto handle = ContentSystem::Require().InstantiateAsync(reference);
        while (!handle.IsDone())
        {
            co_yield nullptr;
        }
        if (handle.Failed())
        {
            Platform::Debug::Log(listText + " AsyncOperationStatus.Failed");
            continue;
        }
        if (callBack)
        {
            callBack(handle);
        }
    }
}

Platform::Routine ContentInstantiator::InstantiateAsync(ContentReference reference, InstanceCallback callBack)
{
    auto handle = ContentSystem::Require().InstantiateAsync(reference, AtPoolPosition());
    while (!handle.IsDone())
    {
        co_yield nullptr;
    }
    if (handle.Failed())
    {
        Platform::Debug::Log(reference.AssetGuid() + " AsyncOperationStatus.Failed");
    }
    else if (callBack)
    {
        callBack(handle);
    }
}

// Resolves the key to its locations first, then instantiates them one at a time, calling back once
// per success.
Platform::Routine ContentInstantiator::InstantiatesAsync(ContentKey assetKey, InstanceCallback callBack)
{
    auto locations = ContentSystem::Require().LoadResourceLocationsAsync(assetKey);
    while (!locations.IsDone())
    {
        co_yield nullptr;
    }
    // The list is a copy held by the coroutine, so it stays in place while the loop is suspended
    // between instances.
    const ResourceLocationList list = locations.Result();
    for (const ResourceLocationPtr& location : list)
    {
        auto handle = ContentSystem::Require().InstantiateAsync(location, AtPoolPosition());
        while (!handle.IsDone())
        {
            co_yield nullptr;
        }
        if (handle.Failed())
        {
            Platform::Debug::Log(assetKey.ToString() + " AsyncOperationStatus.Failed");
            continue;
        }
        if (callBack)
        {
            callBack(handle);
        }
    }
}

// Adapts the task-based InstantiateAddress to a routine, which ends when the task does.
Platform::Routine ContentInstantiator::InstantiateAsync(std::string labelName, InstanceCallback callBack)
{
    co_await InstantiateAddress(std::move(labelName), std::move(callBack));
}

Platform::Task<void> ContentInstantiator::InstantiateAddress(std::string address, InstanceCallback callBack)
{
    auto handle = ContentSystem::Require().InstantiateAsync(ContentKey(address), AtPoolPosition());
    // A handle that is already done skips the wait. Both paths then meet at the same status check
    // below.
    if (!handle.IsDone())
    {
        auto task = handle.GetTask();
        co_await task.Completion();
        (void)task.Exception(); // the failure is read from the handle below
    }
    if (handle.Failed())
    {
        Platform::Debug::Log(address + " AsyncOperationStatus.Failed");
        co_return;
    }
    // The handle is tested again after the wait, so the callback is not given one that is no
    // longer valid.
    if (handle.IsValid() && callBack)
    {
        callBack(handle);
    }
}

} // namespace Vantrel::Engine
