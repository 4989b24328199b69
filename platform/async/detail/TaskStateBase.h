#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

namespace Vantrel::Platform::Detail
{

// Hands a failure nobody observed to the unobserved-failure report (defined with the scheduler).
void ReportUnobservedFailure(std::exception_ptr failure) noexcept;

// The completion state shared by a Task and whatever completes it (its coroutine, a completion source, a
// scheduler wait). Reference counted; the last release destroys it and reports a failure nobody observed.
// Completion may happen on any thread. Any number of coroutines may wait for it; they resume in the order
// they started waiting.
class TaskStateBase
{
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    void AddRef() noexcept { _refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept
    {
        if (_refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            if (_failure && !_observed.load(std::memory_order_relaxed))
                ReportUnobservedFailure(_failure);
            Destroy();
        }
    }

    std::uint32_t UseCount() const noexcept { return _refs.load(std::memory_order_acquire); }

    bool IsCompleted() const noexcept
    {
        return _continuation.load(std::memory_order_acquire) == CompletedMark();
    }
    // Completed with a failure (a cancellation included).
    bool IsFaulted() const noexcept { return IsCompleted() && _failure != nullptr; }
    bool IsCanceled() const noexcept { return IsCompleted() && _canceled; }
    bool IsCompletedSuccessfully() const noexcept { return IsCompleted() && _failure == nullptr; }

    // Adds `awaiter` to the coroutines to resume on completion. False when the task completed in the meantime
    // (the awaiter then goes on at once).
    bool SetContinuation(std::coroutine_handle<> awaiter);

    // The failure, marking it observed; null when the task succeeded or is still running.
    std::exception_ptr Failure() noexcept
    {
        _observed.store(true, std::memory_order_relaxed);
        return IsCompleted() ? _failure : nullptr;
    }
    // Throws std::logic_error while running; rethrows the failure (marking it observed) when there is one.
    void ThrowIfNotSucceeded();
    void MarkObserved() noexcept { _observed.store(true, std::memory_order_relaxed); }

protected:
    virtual ~TaskStateBase() { delete _more; }
    virtual void Destroy() noexcept = 0;

    // Records a failure (before Complete).
    void SetFailure(std::exception_ptr failure) noexcept;
    // Publishes the completion and returns the coroutine to resume next (null handle when none). With
    // several waiting, all but the last are resumed here, in order, and the last is returned.
    std::coroutine_handle<> Complete() noexcept
    {
        void* previous = _continuation.exchange(CompletedMark(), std::memory_order_seq_cst);
        std::coroutine_handle<> first;
        if (previous != nullptr && previous != CompletedMark())
            first = std::coroutine_handle<>::from_address(previous);
        if (!_hasMore.load(std::memory_order_seq_cst))
            return first;
        return ResumeAllButLast(first);
    }
    // Completes and resumes the waiting coroutines on this thread.
    void CompleteAndResume() noexcept
    {
        if (auto next = Complete())
            next.resume();
    }

private:
    void* CompletedMark() const noexcept { return const_cast<TaskStateBase*>(this); }
    std::coroutine_handle<> ResumeAllButLast(std::coroutine_handle<> first) noexcept;
    void Lock() noexcept;
    void Unlock() noexcept { _moreLock.clear(std::memory_order_release); }

    std::atomic<std::uint32_t> _refs{1};
    std::atomic<void*> _continuation{nullptr};
    std::exception_ptr _failure;
    bool _canceled = false;
    std::atomic<bool> _observed{false};
    // Coroutines that started waiting after the first, guarded by a spin lock (rarely used).
    std::atomic<bool> _hasMore{false};
    std::atomic_flag _moreLock = ATOMIC_FLAG_INIT;
    std::vector<std::coroutine_handle<>>* _more = nullptr;
};

} // namespace Vantrel::Platform::Detail
