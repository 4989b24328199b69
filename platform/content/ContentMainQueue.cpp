/*
 * Passes work between threads through a vector guarded by one mutex, with a condition variable to
 * wake a waiting drain. Items are taken out under the lock but run outside it.
 */
#include "platform/content/ContentMainQueue.h"

#include "platform/engine/Debug.h"

#include <exception>

namespace Vantrel::Platform::Content
{

void ContentMainQueue::Post(std::function<void()> work)
{
    {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(work));
    }
    _posted.notify_all();
}

std::size_t ContentMainQueue::Drain()
{
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(_mutex);
        // Swapping takes the whole batch at once. An item may therefore call Post without
        // deadlock, and what it posts waits for the next drain.
        items.swap(_items);
    }
    for (auto& item : items)
    {
        try
        {
            item();
        }
        catch (const std::exception& error)
        {
            Debug::LogException(error);
        }
        catch (...)
        {
            Debug::LogError("A content completion failed");
        }
    }
    return items.size();
}

bool ContentMainQueue::WaitAndDrain(const std::function<bool()>& idle)
{
    {
        std::unique_lock lock(_mutex);
        bool isIdle = false;
        _posted.wait(lock,
                     [&]
                     {
                         // Queued work wins over idle, so nothing already posted is left behind by
                         // a false return.
                         if (!_items.empty())
                         {
                             return true;
                         }
                         // Runs with the mutex held, so idle must not call back into this queue.
                         // An empty function never counts as idle.
                         isIdle = idle && idle();
                         return isIdle;
                     });
        if (_items.empty() && isIdle)
        {
            return false;
        }
    }
    Drain();
    return true;
}

void ContentMainQueue::Notify()
{
    {
        // Taking the lock, even with nothing to change, keeps the wake-up from falling between a
        // waiter's idle check and its sleep, where it would be lost.
        std::lock_guard lock(_mutex);
    }
    _posted.notify_all();
}

void ContentMainQueue::Clear()
{
    std::lock_guard lock(_mutex);
    _items.clear();
}

bool ContentMainQueue::Empty() const
{
    std::lock_guard lock(_mutex);
    return _items.empty();
}

} // namespace Vantrel::Platform::Content
