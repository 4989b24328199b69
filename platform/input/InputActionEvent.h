#pragma once

#include "platform/input/InputCallbackContext.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

// One notification of an action (started, performed or canceled) and its subscribers, called in the order
// they subscribed. A subscriber may subscribe or unsubscribe others, and itself, while being called; those
// added then are called from the next notification on.
class InputActionEvent
{
public:
    using Callback = std::function<void(const InputCallbackContext&)>;
    using Id = std::size_t;

    Id Subscribe(Callback callback)
    {
        const Id id = ++_lastId;
        _subscribers.emplace_back(id, std::move(callback));
        return id;
    }
    void Unsubscribe(Id id)
    {
        std::erase_if(_subscribers, [id](const Entry& e) { return e.first == id; });
    }
    std::size_t Count() const { return _subscribers.size(); }

    void Raise(const InputCallbackContext& context) const
    {
        const std::vector<Entry> now = _subscribers;
        for (const Entry& entry : now)
        {
            if (Contains(entry.first))
            {
                entry.second(context);
            }
        }
    }

private:
    using Entry = std::pair<Id, Callback>;

    bool Contains(Id id) const
    {
        for (const Entry& entry : _subscribers)
        {
            if (entry.first == id)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> _subscribers;
    Id _lastId = 0;
};

} // namespace Vantrel::Platform
