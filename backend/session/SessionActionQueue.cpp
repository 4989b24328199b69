/*
 * A first-in, first-out queue of callbacks behind one mutex. TryDequeue moves the action out and
 * returns it, so the caller runs it with the lock released and the action may itself enqueue
 * without deadlock.
 */
#include "backend/session/SessionActionQueue.h"

#include <utility>

namespace Vantrel::Engine
{

void SessionActionQueue::Enqueue(Action action)
{
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

std::optional<SessionActionQueue::Action> SessionActionQueue::TryDequeue()
{
    std::lock_guard lock(_mutex);
    if (_actions.empty())
    {
        return std::nullopt;
    }
    Action action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

std::size_t SessionActionQueue::Count() const
{
    std::lock_guard lock(_mutex);
    return _actions.size();
}

} // namespace Vantrel::Engine
