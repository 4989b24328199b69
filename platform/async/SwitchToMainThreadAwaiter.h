#pragma once

#include "platform/async/AsyncScheduler.h"

#include <coroutine>

namespace Vantrel::Platform
{

// co_await SwitchToMainThread(): the coroutine goes on on the main thread, in the next Tasks pump (at once
// when it already is on the main thread).
class SwitchToMainThreadAwaiter
{
public:
    explicit SwitchToMainThreadAwaiter(AsyncScheduler& scheduler) : _scheduler(&scheduler) {}
    bool await_ready() const { return _scheduler->IsMainThread(); }
    void await_suspend(std::coroutine_handle<> continuation) const
    {
        _scheduler->Post([continuation] { continuation.resume(); });
    }
    void await_resume() const noexcept {}

private:
    AsyncScheduler* _scheduler;
};

} // namespace Vantrel::Platform
