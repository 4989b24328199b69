#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

// A plain multicast event. Subscribers run in subscription order. Invoking is re-entrant: a subscriber
// added while the event runs is first called on the next invocation; a subscriber removed while the event
// runs is not called any more, not even later in the same invocation.
template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;
    using SubscriptionId = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a subscriber and returns the id that removes it. An empty handler is ignored (id 0).
    SubscriptionId Subscribe(Handler handler)
    {
        if (!handler)
        {
            return 0;
        }
        auto entry = std::make_shared<Entry>(Entry{++_nextId, std::move(handler), true});
        _entries.push_back(entry);
        return entry->id;
    }

    // Removes a subscriber; false when the id is unknown (already removed).
    bool Unsubscribe(SubscriptionId id)
    {
        auto it = std::find_if(_entries.begin(), _entries.end(), [id](const auto& e) { return e->id == id; });
        if (it == _entries.end())
        {
            return false;
        }
        (*it)->alive = false;
        _entries.erase(it);
        return true;
    }

    void Invoke(Args... args) const
    {
        if (_entries.empty())
        {
            return;
        }
        if (_entries.size() == 1)
        {
            // The common case without the copy of the list; the entry stays alive while it runs.
            const std::shared_ptr<Entry> only = _entries.front();
            only->handler(args...);
            return;
        }
        auto snapshot = _entries;
        for (const auto& entry : snapshot)
        {
            if (entry->alive)
            {
                entry->handler(args...);
            }
        }
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    std::size_t SubscriberCount() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    void Clear()
    {
        for (auto& e : _entries)
        {
            e->alive = false;
        }
        _entries.clear();
    }

private:
    struct Entry
    {
        SubscriptionId id;
        Handler handler;
        bool alive;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    SubscriptionId _nextId = 0;
};

} // namespace Vantrel::Platform
