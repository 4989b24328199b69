#pragma once

#include "framework/debug/DebugPrint.h"
#include "framework/tools/LogText.h"
#include "platform/async/Task.h"

#include <functional>

namespace Vantrel::Core::Extensions
{

class AsyncTaskExtensions
{
public:
    AsyncTaskExtensions() = delete;

    // Awaits task, logs "Chain Res: {0}", then awaits the task nextTaskFunc starts, logs "Chain NextRes: {0}"
    // and completes with its result. A failure of either step fails the chain; the second step does not start
    // when the first fails.
    template <class T>
    static Platform::Task<T> Chain(Platform::Task<T> task, std::function<Platform::Task<T>()> nextTaskFunc)
    {
        T result = co_await task;
        DebugPrint::Log("Chain Res: " + Tools::ToLogText(result));
        Platform::Task<T> next = nextTaskFunc();
        T nextResult = co_await next;
        DebugPrint::Log("Chain NextRes: " + Tools::ToLogText(nextResult));
        co_return nextResult;
    }
};

} // namespace Vantrel::Core::Extensions
