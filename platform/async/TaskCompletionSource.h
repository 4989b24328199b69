#pragma once

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Vantrel::Platform
{

// Makes a Task that completes when told to, to wrap callback-style operations:
//   TaskCompletionSource<int> source;
//   api.Start([source](int r) mutable { source.TrySetResult(r); });
//   int r = co_await source.GetTask();
// The first TrySet... wins; later ones return false. The awaiting coroutine resumes inside the call, on the
// calling thread. Copies share the same task.
template <class T = void> class TaskCompletionSource
{
public:
    TaskCompletionSource() : _shared(std::make_shared<Shared>()) {}

    Task<T> GetTask() const
    {
        _shared->state->AddRef();
        return Task<T>(_shared->state);
    }

    template <class U = T>
    requires(!std::is_void_v<T>) bool TrySetResult(U&& value)
    {
        if (!Claim())
            return false;
        _shared->state->Succeed(std::forward<U>(value));
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T>
    {
        if (!Claim())
            return false;
        _shared->state->Succeed();
        return true;
    }
    bool TrySetException(std::exception_ptr failure)
    {
        if (!failure || !Claim())
            return false;
        _shared->state->Fail(std::move(failure));
        return true;
    }
    bool TrySetCanceled(CancellationToken token = {})
    {
        return TrySetException(std::make_exception_ptr(OperationCanceledException(std::move(token))));
    }

    // As TrySet..., throwing std::logic_error when the task was already completed.
    template <class U = T>
    requires(!std::is_void_v<T>) void SetResult(U&& value)
    {
        if (!TrySetResult(std::forward<U>(value)))
            throw std::logic_error("TaskCompletionSource: already completed");
    }
    void SetResult() requires std::is_void_v<T>
    {
        if (!TrySetResult())
            throw std::logic_error("TaskCompletionSource: already completed");
    }
    void SetException(std::exception_ptr failure)
    {
        if (!TrySetException(std::move(failure)))
            throw std::logic_error("TaskCompletionSource: already completed");
    }

    bool IsCompleted() const { return _shared->claimed.load(std::memory_order_acquire); }

private:
    struct Shared
    {
        Shared() : state(new Detail::ExternalTaskState<T>()) {}
        ~Shared() { state->Release(); }
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;

        Detail::ExternalTaskState<T>* state;
        std::atomic<bool> claimed{false};
    };

    bool Claim() { return !_shared->claimed.exchange(true, std::memory_order_acq_rel); }

    std::shared_ptr<Shared> _shared;
};

} // namespace Vantrel::Platform
