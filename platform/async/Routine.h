#pragma once

#include "platform/async/Task.h"
#include "platform/async/WaitForEndOfFrame.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace Vantrel::Platform
{

// A frame-stepped routine (the engine's coroutine), started with StartRoutine and resumed by the scheduler
// in the frame's Tasks stage. Inside its body:
//   co_yield nullptr;               resume next frame
//   co_yield WaitForEndOfFrame{};   resume at the end of this frame
//   co_yield Delay(0.5f);           resume once the task has completed (any Task; a failure is rethrown)
//   int n = co_await LoadCount();   the same, with the task's result
//   co_yield Child();               run another routine to its end first (co_await Child() as well)
// A routine does nothing until started; it runs at once up to its first yield. Failures that escape the
// body end it and go to the unobserved-failure report; a failing child rethrows in its parent.
class [[nodiscard]] Routine
{
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended routine waits for.
    struct Wait
    {
        enum class Kind
        {
            Ready,      // resume at the next step
            NextFrame,  // a later frame's Tasks stage
            EndOfFrame, // an EndOfFrame stage
            Task,       // the task's completion
            Child,      // the child routine's end
        };
        Kind kind = Kind::Ready;
        int frame = 0; // the frame of the yield (set by the runner)
        bool yieldedAtEndOfFrame = false;
        const Detail::TaskStateBase* task = nullptr;
        Handle child;
    };

    struct StepAwaiter
    {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const { promise->RethrowChildFailure(); }
    };

    template <class T> struct TaskAwaiter
    {
        promise_type* promise;
        Task<T> task;
        bool await_ready() const noexcept { return task.IsCompleted(); }
        void await_suspend(std::coroutine_handle<>) noexcept
        {
            promise->_wait = Wait{};
            promise->_wait.kind = Wait::Kind::Task;
            promise->_wait.task = task.State();
        }
        decltype(auto) await_resume() { return std::move(task).GetResult(); }
    };

    class promise_type
    {
    public:
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { _failure = std::current_exception(); }

        StepAwaiter yield_value(std::nullptr_t) noexcept { return Set(Wait::Kind::NextFrame); }
        StepAwaiter yield_value(WaitForEndOfFrame) noexcept { return Set(Wait::Kind::EndOfFrame); }
        StepAwaiter yield_value(Routine child) noexcept { return SetChild(std::move(child)); }
        template <class T> TaskAwaiter<T> yield_value(Task<T> task)
        {
            return TaskAwaiter<T>{this, std::move(task)};
        }

        template <class T> TaskAwaiter<T> await_transform(Task<T> task)
        {
            return TaskAwaiter<T>{this, std::move(task)};
        }
        StepAwaiter await_transform(Routine child) noexcept { return SetChild(std::move(child)); }

        Wait& CurrentWait() noexcept { return _wait; }
        std::exception_ptr TakeFailure() noexcept { return std::exchange(_failure, nullptr); }
        void SetChildFailure(std::exception_ptr failure) noexcept { _childFailure = std::move(failure); }
        void RethrowChildFailure()
        {
            if (auto failure = std::exchange(_childFailure, nullptr))
                std::rethrow_exception(failure);
        }

    private:
        template <class T> friend struct TaskAwaiter;

        StepAwaiter Set(Wait::Kind kind) noexcept
        {
            _wait = Wait{};
            _wait.kind = kind;
            return StepAwaiter{this};
        }
        StepAwaiter SetChild(Routine child) noexcept
        {
            _wait = Wait{};
            _wait.kind = Wait::Kind::Child;
            _wait.child = child.Release();
            if (!_wait.child)
                _wait.kind = Wait::Kind::Ready; // an empty routine ends at once
            return StepAwaiter{this};
        }

        Wait _wait;
        std::exception_ptr _failure;
        std::exception_ptr _childFailure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    // Hands the frame over (to the scheduler).
    Handle Release() noexcept { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    void Reset() noexcept
    {
        if (auto handle = std::exchange(_handle, nullptr))
            handle.destroy();
    }

    Handle _handle;
};

} // namespace Vantrel::Platform
