#include "platform/async/detail/TaskStateBase.h"

#include "platform/async/OperationCanceledException.h"

#include <stdexcept>

namespace Vantrel::Platform::Detail
{

bool TaskStateBase::SetContinuation(std::coroutine_handle<> awaiter)
{
    void* expected = nullptr;
    if (_continuation.compare_exchange_strong(expected, awaiter.address(), std::memory_order_acq_rel,
                                              std::memory_order_acquire))
        return true;
    if (expected == CompletedMark())
        return false;
    throw std::logic_error("Task: another coroutine is already waiting for this task");
}

void TaskStateBase::ThrowIfNotSucceeded()
{
    if (!IsCompleted())
        throw std::logic_error("Task: the result was read before the task completed");
    if (_failure)
    {
        _observed.store(true, std::memory_order_relaxed);
        std::rethrow_exception(_failure);
    }
}

void TaskStateBase::SetFailure(std::exception_ptr failure) noexcept
{
    _failure = std::move(failure);
    try
    {
        std::rethrow_exception(_failure);
    }
    catch (const OperationCanceledException&)
    {
        _canceled = true;
    }
    catch (...)
    {
    }
}

} // namespace Vantrel::Platform::Detail
