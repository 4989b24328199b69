#pragma once

#include "platform/async/AsyncScheduler.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/SwitchToMainThreadAwaiter.h"
#include "platform/async/SwitchToThreadPoolAwaiter.h"
#include "platform/async/Task.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Vantrel::Platform
{

inline SwitchToThreadPoolAwaiter SwitchToThreadPool()
{
    return SwitchToThreadPoolAwaiter(AsyncScheduler::Current());
}
// On a pool thread the current scheduler is the pool's owner; elsewhere the main thread's.
inline SwitchToMainThreadAwaiter SwitchToMainThread()
{
    return SwitchToMainThreadAwaiter(AsyncScheduler::Current());
}
inline SwitchToMainThreadAwaiter SwitchToMainThread(AsyncScheduler& scheduler)
{
    return SwitchToMainThreadAwaiter(scheduler);
}

// Runs fn on a pool thread; the returned task completes back on the main thread (its awaiter goes on there).
// A failure of fn is carried by the task. The token is checked before fn starts and once it has returned
// (its result is then dropped).
template <class F>
requires(!std::is_void_v<std::invoke_result_t<F&>>) Task<std::invoke_result_t<F&>> RunOnThreadPool(
    F fn, CancellationToken token = {})
{
    using R = std::invoke_result_t<F&>;
    token.ThrowIfCancellationRequested();
    AsyncScheduler& scheduler = AsyncScheduler::Current();
    co_await SwitchToThreadPoolAwaiter(scheduler);
    std::optional<R> result;
    std::exception_ptr failure;
    try
    {
        result.emplace(fn());
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    co_await SwitchToMainThreadAwaiter(scheduler);
    if (failure)
        std::rethrow_exception(failure);
    token.ThrowIfCancellationRequested();
    co_return std::move(*result);
}

template <class F>
requires std::is_void_v<std::invoke_result_t<F&>> Task<void> RunOnThreadPool(F fn,
                                                                             CancellationToken token = {})
{
    token.ThrowIfCancellationRequested();
    AsyncScheduler& scheduler = AsyncScheduler::Current();
    co_await SwitchToThreadPoolAwaiter(scheduler);
    std::exception_ptr failure;
    try
    {
        fn();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    co_await SwitchToMainThreadAwaiter(scheduler);
    if (failure)
        std::rethrow_exception(failure);
    token.ThrowIfCancellationRequested();
}

} // namespace Vantrel::Platform
