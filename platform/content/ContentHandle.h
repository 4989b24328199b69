#pragma once

#include "platform/content/detail/OperationState.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel::Platform::Content
{

// The handle of one content operation: its status, result, failure and progress, a task to await and
// completion callbacks. Copies refer to the same operation. Handles are main-thread objects.
//
// An operation that holds content (a loaded asset, an instance, a location list) keeps it until the handle
// is released (ContentHandle::Release or ContentSystem::Release); releasing an empty or released handle does
// nothing.
template <class T> class ContentHandle
{
public:
    using State = Detail::OperationState<T>;
    using Value = typename State::Value;

    ContentHandle() = default;
    explicit ContentHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return Require().IsDone(); }
    OperationStatus Status() const { return Require().Status(); }
    bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
    bool Failed() const { return Status() == OperationStatus::Failed; }
    // The result of a successful operation; an empty value while it runs or after it failed.
    const Value& Result() const { return Require().Result(); }
    // Why it failed; empty while running or after success.
    const std::string& Error() const { return Require().Error(); }
    std::exception_ptr OperationException() const { return Require().Exception(); }
    const std::string& DebugName() const { return Require().DebugName(); }

    float PercentComplete() const { return Require().PercentComplete(); }
    DownloadStatus GetDownloadStatus() const { return Require().GetDownloadStatus(); }

    // Completes with the result, or fails with the operation's exception.
    Task<T> GetTask() const { return Require().GetTask(); }

    // Runs the callback when the operation is done (at once when it already is), on the main thread.
    void OnCompleted(std::function<void(const ContentHandle&)> callback) const
    {
        if (!callback)
        {
            return;
        }
        ContentHandle self = *this;
        Require().AddCompleted([self, callback = std::move(callback)] { callback(self); });
    }

    // Blocks until the operation is done, finishing what it waits for inside the call; the result (an empty
    // value after a failure).
    const Value& WaitForCompletion() const
    {
        Require().Wait();
        return Result();
    }

    void Release() const
    {
        if (_state)
        {
            _state->Release();
        }
    }
    bool IsReleased() const { return Require().IsReleased(); }

    State& GetState() const { return Require(); }
    bool operator==(const ContentHandle& other) const { return _state == other._state; }

private:
    State& Require() const
    {
        if (!_state)
        {
            throw std::logic_error("ContentHandle: empty handle");
        }
        return *_state;
    }

    std::shared_ptr<State> _state;
};

} // namespace Vantrel::Platform::Content
