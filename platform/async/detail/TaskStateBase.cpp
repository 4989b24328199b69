/*
 * Keeps the coroutines that wait for a task, and the task's failure. One atomic pointer holds
 * null, the first waiter's address or, once completed, the state's own address, so a single waiter
 * needs neither lock nor allocation. Later waiters go into a vector under a spin lock, which
 * ResumeAllButLast empties on completion. A failure must be stored before Complete, whose exchange
 * publishes it to other threads.
 */
#include "platform/async/detail/TaskStateBase.h"

#include "platform/async/OperationCanceledException.h"

#include <stdexcept>
#include <thread>

namespace Vantrel::Platform::Detail
{

bool TaskStateBase::SetContinuation(std::coroutine_handle<> awaiter)
{
    void* expected = nullptr;
    // A failed exchange writes the current value into expected, which tells a completed task from
    // one that already has a waiter.
    if (_continuation.compare_exchange_strong(expected, awaiter.address(), std::memory_order_seq_cst,
                                              std::memory_order_seq_cst))
        return true;
    if (expected == CompletedMark())
        return false;
    // Someone waits already: join the list. The flag is raised before completion is checked again, and
    // Complete publishes before it reads the flag, so one of the two always sees the other.
    _hasMore.store(true, std::memory_order_seq_cst);
    Lock();
    if (IsCompleted())
    {
        Unlock();
        return false;
    }
    if (_more == nullptr)
        _more = new std::vector<std::coroutine_handle<>>();
    _more->push_back(awaiter);
    Unlock();
    return true;
}

void TaskStateBase::Lock() noexcept
{
    while (_moreLock.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
}

std::coroutine_handle<> TaskStateBase::ResumeAllButLast(std::coroutine_handle<> first) noexcept
{
    std::vector<std::coroutine_handle<>> more;
    Lock();
    // Handles are taken out under the lock and resumed after it, so no coroutine runs while the
    // lock is held.
    if (_more != nullptr)
        more.swap(*_more);
    Unlock();
    // The flag can be up with nothing listed: a waiter raised it, then found the task completed
    // and withdrew.
    if (more.empty())
        return first;
    std::coroutine_handle<> last = more.back();
    more.pop_back();
    // Only locals are used from here on, as a resumed coroutine may release the last reference to
    // this state.
    if (first)
        first.resume();
    for (auto handle : more)
        handle.resume();
    return last;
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
    // Rethrowing is how the exception's type is found. The failure must not be null, which
    // rethrow_exception does not allow.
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
