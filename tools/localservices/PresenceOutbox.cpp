/*
 * Hands notifications from posting threads to the writer of a stream through one queue per stream.
 * A stream is open exactly while it has an entry in _queues, and one mutex and one condition
 * variable serve all streams.
 */
#include "tools/localservices/PresenceOutbox.h"

namespace Vantrel::LocalServices
{

void PresenceOutbox::Open(std::uint64_t stream)
{
    std::lock_guard lock(_mutex);
    _queues[stream];
}

void PresenceOutbox::Close(std::uint64_t stream)
{
    {
        std::lock_guard lock(_mutex);
        _queues.erase(stream);
    }
    _posted.notify_all();
}

void PresenceOutbox::CloseAll()
{
    {
        std::lock_guard lock(_mutex);
        _queues.clear();
    }
    _posted.notify_all();
}

void PresenceOutbox::Post(std::uint64_t stream, frontend::SessionResponse notification)
{
    {
        std::lock_guard lock(_mutex);
        const auto found = _queues.find(stream);
        if (found == _queues.end())
            return;
        found->second.push_back(std::move(notification));
    }
    // Wakes all writers, since they share _posted and notify_one could wake the writer of another
    // stream.
    _posted.notify_all();
}

std::optional<frontend::SessionResponse> PresenceOutbox::Next(std::uint64_t stream)
{
    std::unique_lock lock(_mutex);
    for (;;)
    {
        // Looked up anew after each wait, because waiting releases the lock and Close may erase
        // the queue meanwhile.
        const auto found = _queues.find(stream);
        if (found == _queues.end())
            return std::nullopt;
        if (!found->second.empty())
        {
            frontend::SessionResponse next = std::move(found->second.front());
            found->second.pop_front();
            return next;
        }
        _posted.wait(lock);
    }
}

} // namespace Vantrel::LocalServices
