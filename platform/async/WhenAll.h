#pragma once

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Vantrel::Platform
{
namespace Detail
{

// Counts the tasks of a WhenAll down and keeps the first failure in order of completion.
class WhenAllState
{
public:
    explicit WhenAllState(std::size_t count) : _remaining(count) {}

    void OneDone(std::exception_ptr failure)
    {
        if (failure)
        {
            std::lock_guard lock(_mutex);
            if (!_failure)
                _failure = std::move(failure);
        }
        if (_remaining.fetch_sub(1, std::memory_order_acq_rel) == 1)
            _done.TrySetResult();
    }
    Task<void> Done() const { return _done.GetTask(); }
    std::exception_ptr Failure()
    {
        std::lock_guard lock(_mutex);
        return _failure;
    }

private:
    std::atomic<std::size_t> _remaining;
    std::mutex _mutex;
    std::exception_ptr _failure;
    TaskCompletionSource<void> _done;
};

template <class T> Task<void> WatchForAll(Task<T> task, std::shared_ptr<WhenAllState> state)
{
    co_await task.Completion();
    state->OneDone(task.IsFaulted() ? task.Exception() : nullptr);
}

inline Task<void> WaitAllDone(const std::shared_ptr<WhenAllState>& state, std::size_t count)
{
    if (count == 0)
        return Task<void>::CompletedTask();
    return state->Done();
}

} // namespace Detail

// Completes when every task has completed. If any failed, the failure that happened first is rethrown, but
// only after all have completed; otherwise the results come in the order of the tasks.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    auto state = std::make_shared<Detail::WhenAllState>(tasks.size());
    for (const auto& task : tasks)
        Detail::WatchForAll(task, state).Forget();
    co_await Detail::WaitAllDone(state, tasks.size());
    if (auto failure = state->Failure())
    {
        for (auto& task : tasks)
            (void)task.Exception(); // all of them are observed here
        std::rethrow_exception(failure);
    }
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks)
        results.push_back(std::move(task).GetResult());
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    auto state = std::make_shared<Detail::WhenAllState>(tasks.size());
    for (const auto& task : tasks)
        Detail::WatchForAll(task, state).Forget();
    co_await Detail::WaitAllDone(state, tasks.size());
    for (auto& task : tasks)
        (void)task.Exception();
    if (auto failure = state->Failure())
        std::rethrow_exception(failure);
}

// WhenAll of tasks of different result types: a tuple of the results in argument order.
template <class... Ts>
requires(sizeof...(Ts) > 0 && (!std::is_void_v<Ts> && ...)) Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks)
{
    auto state = std::make_shared<Detail::WhenAllState>(sizeof...(Ts));
    (Detail::WatchForAll(tasks, state).Forget(), ...);
    co_await state->Done();
    ((void)tasks.Exception(), ...);
    if (auto failure = state->Failure())
        std::rethrow_exception(failure);
    co_return std::tuple<Ts...>(std::move(tasks).GetResult()...);
}

// WhenAll of void tasks given one by one.
template <class... Ts>
requires(sizeof...(Ts) > 1 && (std::is_void_v<Ts> && ...)) Task<void> WhenAll(Task<Ts>... tasks)
{
    return WhenAll(std::vector<Task<void>>{std::move(tasks)...});
}

} // namespace Vantrel::Platform
