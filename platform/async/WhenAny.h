#pragma once

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vantrel::Platform
{
namespace Detail
{

class WhenAnyState
{
public:
    // True for the first task to end.
    bool Claim() { return !_decided.exchange(true, std::memory_order_acq_rel); }
    TaskCompletionSource<int>& Winner() { return _winner; }

private:
    std::atomic<bool> _decided{false};
    TaskCompletionSource<int> _winner;
};

template <class T> Task<void> WatchForAny(Task<T> task, int index, std::shared_ptr<WhenAnyState> state)
{
    co_await task.Completion();
    if (state->Claim())
    {
        if (task.IsFaulted())
            state->Winner().TrySetException(task.Exception());
        else
            state->Winner().TrySetResult(index);
    }
    else
    {
        (void)task.Exception(); // a later failure is dropped
    }
}

} // namespace Detail

// Completes with the index of the first task to complete (its failure, when it failed, is rethrown
// instead). The others run on; their results stay readable from the caller's copies, their failures are
// dropped. An empty list fails with std::invalid_argument.
template <class T> Task<int> WhenAny(std::vector<Task<T>> tasks)
{
    if (tasks.empty())
        return Task<int>::FromException(std::make_exception_ptr(std::invalid_argument("WhenAny: no tasks")));
    auto state = std::make_shared<Detail::WhenAnyState>();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        Detail::WatchForAny(tasks[i], static_cast<int>(i), state).Forget();
    return state->Winner().GetTask();
}

template <class... Ts>
requires(sizeof...(Ts) > 0) Task<int> WhenAny(Task<Ts>... tasks)
{
    auto state = std::make_shared<Detail::WhenAnyState>();
    int index = 0;
    (Detail::WatchForAny(std::move(tasks), index++, state).Forget(), ...);
    return state->Winner().GetTask();
}

} // namespace Vantrel::Platform
