#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace Vantrel::Engine
{

// The actions the presence stream's reader leaves for the main thread, oldest first. One thread may add while
// another takes: every access is under one lock.
class SessionActionQueue
{
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    // The oldest action, taken out; none when the queue is empty.
    std::optional<Action> TryDequeue();
    std::size_t Count() const;

private:
    mutable std::mutex _mutex;
    std::deque<Action> _actions;
};

} // namespace Vantrel::Engine
