/*
 * Turns asynchronous instantiations into instances that can be read synchronously by asset id.
 * Load either finishes at once, joins the pending entry of the same id or starts an instantiation,
 * and Complete later moves that entry into the cache and wakes its waiters. The generation counter
 * ties a pending load to the period between two Clear calls. Get is meant for use after the task
 * of Load has succeeded.
 */
#include "match/core/session/assets/AssetAddressCacheManager.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentSystem.h"

#include <stdexcept>

namespace Vantrel::Tools
{

// Completion callbacks hold this flag weakly. One that runs after destruction finds it expired or
// false and releases its handle without touching the manager.
AssetAddressCacheManager::~AssetAddressCacheManager()
{
    *_alive = false;
}

bool AssetAddressCacheManager::Contains(const std::string& assetGuid) const
{
    return _cache.count(assetGuid) != 0;
}

Platform::Task<void> AssetAddressCacheManager::Load(const Platform::Content::ContentReference& reference)
{
    const std::string guid = reference.AssetGuid();
    if (Contains(guid))
    {
        return Platform::Task<void>::CompletedTask();
    }
    Platform::TaskCompletionSource<void> waiter;
    Platform::Task<void> task = waiter.GetTask();
    if (auto pending = _pending.find(guid); pending != _pending.end())
    {
        pending->second->waiters.push_back(std::move(waiter));
        return task;
    }
    auto pending = std::make_shared<Pending>();
    pending->generation = _generation;
    pending->waiters.push_back(std::move(waiter));
    // Entered before the instantiation starts, so that Complete finds the entry however early the
    // callback runs.
    _pending.emplace(guid, pending);

    Handle handle = Platform::Content::ContentSystem::Require().InstantiateAsync(reference);
    std::weak_ptr<bool> alive = _alive;
    handle.OnCompleted(
        [this, alive, guid](const Handle& finished)
        {
            if (auto isAlive = alive.lock(); isAlive && *isAlive)
            {
                Complete(guid, finished);
            }
            else
            {
                finished.Release();
            }
        });
    return task;
}

void AssetAddressCacheManager::Complete(const std::string& assetGuid, const Handle& handle)
{
    auto it = _pending.find(assetGuid);
    if (it == _pending.end())
    {
        handle.Release();
        return;
    }
    std::shared_ptr<Pending> pending = it->second;
    // Removed before any waiter is woken, so a continuation that calls Load for the same id does
    // not join a load that has already finished.
    _pending.erase(it);
    if (handle.Succeeded())
    {
        // A load started at generation 0 and followed by one Clear arrives here with 0 against 1,
        // so its instance is released instead of stored. Its waiters still succeed, which means a
        // finished task does not prove that Contains is true.
        if (pending->generation == _generation)
        {
            _cache.emplace(assetGuid, handle);
            _order.push_back(assetGuid);
        }
        else
        {
            handle.Release(); // cleared while it was being made
        }
        for (auto& waiter : pending->waiters)
        {
            waiter.TrySetResult();
        }
        return;
    }
    // The operation's own exception is passed on where there is one; otherwise its error is
    // wrapped, so waiters get an exception in both cases.
    const auto failure = handle.OperationException()
                             ? handle.OperationException()
                             : std::make_exception_ptr(Platform::Content::ContentException(handle.Error()));
    for (auto& waiter : pending->waiters)
    {
        waiter.TrySetException(failure);
    }
}

Platform::GameObject* AssetAddressCacheManager::Get(const std::string& assetGuid) const
{
    auto it = _cache.find(assetGuid);
    if (it == _cache.end())
    {
        throw std::out_of_range("The given key '" + assetGuid + "' was not present in the dictionary.");
    }
    return it->second.Result().Get();
}

void AssetAddressCacheManager::Clear()
{
    // Marks the loads still in flight as outdated; Complete compares against this value.
    ++_generation;
    for (const std::string& guid : _order)
    {
        auto it = _cache.find(guid);
        if (it != _cache.end())
        {
            Platform::Content::ContentSystem::Require().Release(it->second);
        }
    }
    _cache.clear();
    _order.clear();
}

} // namespace Vantrel::Tools
