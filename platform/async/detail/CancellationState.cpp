#include "platform/async/detail/CancellationState.h"

#include "platform/async/CancellationTokenRegistration.h"

#include <exception>

namespace Vantrel::Platform::Detail
{

CancellationState::CancellationState() = default;

CancellationState::~CancellationState() = default;

void CancellationState::Cancel()
{
    std::vector<Callback> callbacks;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_mutex);
        if (_disposed.load() || _cancelled.load())
            return;
        _cancelled.store(true, std::memory_order_release);
        callbacks.swap(_callbacks);
        links.swap(_links);
    }
    NextTimerGeneration();
    // Links to parents are of no use any more; dropping them outside the lock.
    links.clear();
    std::exception_ptr first;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it)
    {
        try
        {
            it->fn();
        }
        catch (...)
        {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void CancellationState::Dispose()
{
    std::vector<Callback> callbacks;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_mutex);
        if (_disposed.exchange(true))
            return;
        callbacks.swap(_callbacks);
        links.swap(_links);
    }
    NextTimerGeneration();
    // Destroyed here, outside the lock: a link's destructor locks its parent.
}

std::uint64_t CancellationState::Register(std::function<void()> callback, bool& ranAtOnce)
{
    ranAtOnce = false;
    {
        std::lock_guard lock(_mutex);
        if (!_cancelled.load())
        {
            if (_disposed.load())
                return 0;
            const std::uint64_t id = ++_nextId;
            _callbacks.push_back(Callback{id, std::move(callback)});
            return id;
        }
    }
    ranAtOnce = true;
    callback();
    return 0;
}

void CancellationState::Unregister(std::uint64_t id)
{
    std::function<void()> removed;
    std::lock_guard lock(_mutex);
    for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it)
    {
        if (it->id == id)
        {
            removed = std::move(it->fn);
            _callbacks.erase(it);
            break;
        }
    }
    // `removed` is destroyed after the lock is released (declared before it).
}

void CancellationState::AdoptLink(CancellationTokenRegistration registration)
{
    std::lock_guard lock(_mutex);
    if (_cancelled.load() || _disposed.load())
        return; // dropped after the lock is released
    _links.push_back(std::move(registration));
}

} // namespace Vantrel::Platform::Detail
