#pragma once

#include "platform/async/detail/TaskState.h"

#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Vantrel::Platform
{

template <class T = void> class Task;

namespace Detail
{

template <class T> class TaskPromise;

// Resumes the waiting coroutine (if any) when a task's coroutine finishes, then drops the coroutine's own
// reference to its state.
template <class T> struct TaskFinalAwaiter
{
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise<T>> handle) noexcept
    {
        TaskPromise<T>& promise = handle.promise();
        std::coroutine_handle<> next = promise.Finish();
        promise.Release(); // may destroy the frame; nothing below touches it
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T> class TaskPromiseBase : public TaskState<T>
{
public:
    std::suspend_never initial_suspend() const noexcept { return {}; } // runs at once to its first wait
    TaskFinalAwaiter<T> final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { this->SetFailure(std::current_exception()); }
    std::coroutine_handle<> Finish() noexcept { return this->Complete(); }

protected:
    void Destroy() noexcept override
    {
        std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)).destroy();
    }
};

template <class T> class TaskPromise final : public TaskPromiseBase<T>
{
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->SetValue(std::forward<U>(value)); }
};

template <> class TaskPromise<void> final : public TaskPromiseBase<void>
{
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

} // namespace Detail

// A frame-based async task on C++20 coroutines. A coroutine returning Task<T> starts at once and runs on the
// caller's stack up to its first wait; later steps run where the awaited thing completes (engine waits on
// the main thread, in the frame stage that polls them). Failures, cancellations included, are carried by the
// task and rethrown where it is awaited or its result is read.
//
// A Task is a shared handle: copies refer to the same operation. Any number of coroutines may co_await it
// (they resume in the order they started waiting), and once completed it may be read any number of times.
// A result is moved out to the awaiter holding the only handle and copied otherwise; a move-only result is
// moved out to the first reader. Dropping every handle does not stop
// the operation; a failure nobody awaited or read goes to the unobserved-failure report (see
// AsyncScheduler::SetUnobservedFailureHandler). Forget() says so explicitly.
//
// g++ 12 destroys a temporary with a destructor (a lambda with captures, a std::function) twice when it is an
// argument of a coroutine called inside a co_await expression. Name the task first and await the name:
//     Task<void> work = RunOnThreadPool([state] { ... });
//     co_await work;
template <class T> class [[nodiscard]] Task
{
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    // Adopts one reference to state.
    explicit Task(Detail::TaskState<T>* state) noexcept : _state(state) {}
    Task(const Task& other) noexcept : _state(other._state)
    {
        if (_state)
            _state->AddRef();
    }
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task other) noexcept
    {
        std::swap(_state, other._state);
        return *this;
    }
    ~Task()
    {
        if (_state)
            _state->Release();
    }

    // A task that already succeeded.
    template <class U = T>
    requires(!std::is_void_v<T>) static Task FromResult(U&& value)
    {
        auto* state = new Detail::ExternalTaskState<T>();
        state->Succeed(std::forward<U>(value));
        return Task(state);
    }
    static Task CompletedTask() requires std::is_void_v<T>
    {
        auto* state = new Detail::ExternalTaskState<void>();
        state->Succeed();
        return Task(state);
    }
    static Task FromException(std::exception_ptr failure)
    {
        auto* state = new Detail::ExternalTaskState<T>();
        state->Fail(std::move(failure));
        return Task(state);
    }

    // False for a default-made (empty) task.
    bool IsValid() const noexcept { return _state != nullptr; }
    bool IsCompleted() const noexcept { return _state && _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const noexcept { return _state && _state->IsCompletedSuccessfully(); }
    // Completed with a failure, a cancellation included.
    bool IsFaulted() const noexcept { return _state && _state->IsFaulted(); }
    bool IsCanceled() const noexcept { return _state && _state->IsCanceled(); }
    // The failure (marked as observed), null when there is none (yet).
    std::exception_ptr Exception() const noexcept { return _state ? _state->Failure() : nullptr; }

    // The result of a completed task; rethrows its failure. Throws std::logic_error while it is running.
    decltype(auto) GetResult() const&
    {
        Require().ThrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>)
            return static_cast<const T&>(_state->Value());
    }
    decltype(auto) GetResult() &&
    {
        Require().ThrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>)
            return TakeValue();
    }

    // Lets the operation run on without anybody waiting for it; a failure goes to the unobserved-failure
    // report (cancellations are dropped by the default handler).
    void Forget() noexcept
    {
        if (auto* state = std::exchange(_state, nullptr))
            state->Release();
    }

    struct Awaiter
    {
        Task* task;
        bool await_ready() const noexcept { return task->_state->IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> awaiting) const
        {
            return task->_state->SetContinuation(awaiting);
        }
        decltype(auto) await_resume() const
        {
            task->_state->ThrowIfNotSucceeded();
            if constexpr (!std::is_void_v<T>)
                return task->TakeValue();
        }
    };

    // Waits for the task to end without reading its result or failure (neither is marked observed).
    struct CompletionAwaiter
    {
        Detail::TaskStateBase* state;
        bool await_ready() const noexcept { return state->IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> awaiting) const
        {
            return state->SetContinuation(awaiting);
        }
        void await_resume() const noexcept {}
    };
    CompletionAwaiter Completion() const { return CompletionAwaiter{&Require()}; }

    Awaiter operator co_await() & { return Awaiter{&Require(*this)}; }
    Awaiter operator co_await() && { return Awaiter{&Require(*this)}; }

    // The shared state, for the scheduler and the combinators.
    Detail::TaskState<T>* State() const noexcept { return _state; }

private:
    Detail::TaskState<T>& Require() const
    {
        if (!_state)
            throw std::logic_error("Task: empty task");
        return *_state;
    }
    static Task& Require(Task& task)
    {
        task.Require();
        return task;
    }

    // The result: moved out when this handle is the only one (nobody else can read it), copied otherwise.
    T TakeValue() const requires(!std::is_void_v<T>)
    {
        if constexpr (std::is_copy_constructible_v<T>)
        {
            if (!IsSoleOwner())
                return _state->Value();
        }
        return std::move(_state->Value());
    }
    bool IsSoleOwner() const noexcept { return _state->UseCount() == 1; }

    Detail::TaskState<T>* _state = nullptr;
};

namespace Detail
{

template <class T> Task<T> TaskPromise<T>::get_return_object() noexcept
{
    this->AddRef(); // one reference for the coroutine, one for the Task
    return Task<T>(this);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    this->AddRef();
    return Task<void>(this);
}

} // namespace Detail

} // namespace Vantrel::Platform
