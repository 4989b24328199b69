#pragma once

#include "platform/async/AsyncScheduler.h"

#include <coroutine>

namespace Vantrel::Platform
{

// co_await SwitchToThreadPool(): the coroutine goes on on a pool thread (at once when it is on one).
class SwitchToThreadPoolAwaiter
{
public:
    explicit SwitchToThreadPoolAwaiter(AsyncScheduler& scheduler) : _scheduler(&scheduler) {}
    bool await_ready() const { return _scheduler->IsPoolThread(); }
    void await_suspend(std::coroutine_handle<> continuation) const
    {
        _scheduler->RunOnPool([continuation] { continuation.resume(); });
    }
    void await_resume() const noexcept {}

private:
    AsyncScheduler* _scheduler;
};

} // namespace Vantrel::Platform
