/*
 * Carries one operation from running to succeeded or failed and offers the outcome by polling, by
 * callbacks and as a Task. The base keeps the status, the hooks and the callback list; the
 * template adds the typed value and the task source. Succeed() and Fail() follow the same path:
 * record the outcome, complete the task if one was asked for, then run the callbacks. Releasing
 * the content is separate from finishing and has its own flag.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/content/ContentException.h"
#include "platform/content/DownloadStatus.h"
#include "platform/content/OperationStatus.h"
#include "platform/engine/Debug.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Vantrel::Platform::Content::Detail
{

// The shared state of one content operation, main thread only. The content system finishes it; handles
// read it. Hooks given by the system: the progress source, the synchronous wait step and the release.
class OperationBase
{
public:
    explicit OperationBase(std::string debugName) : _debugName(std::move(debugName)) {}
    virtual ~OperationBase() = default;
    OperationBase(const OperationBase&) = delete;
    OperationBase& operator=(const OperationBase&) = delete;

    OperationStatus Status() const { return _status; }
    bool IsDone() const { return _status != OperationStatus::None; }
    const std::string& Error() const { return _error; }
    std::exception_ptr Exception() const { return _exception; }
    const std::string& DebugName() const { return _debugName; }

    // While the operation runs this asks the live source, or gives an empty status without one;
    // afterwards it gives the snapshot FinishBase() took.
    DownloadStatus GetDownloadStatus() const
    {
        if (IsDone())
        {
            return _final;
        }
        return _progress ? _progress() : DownloadStatus{};
    }
    // Once done this is 1 even after a failure, whatever the byte counts say.
    float PercentComplete() const { return IsDone() ? 1.0f : GetDownloadStatus().Percent(); }

    void SetProgressSource(std::function<DownloadStatus()> progress) { _progress = std::move(progress); }
    // step() blocks until the system made progress; false when nothing more can happen.
    void SetWaitStep(std::function<bool()> step) { _waitStep = std::move(step); }
    void SetReleaser(std::function<void()> release) { _release = std::move(release); }

    // Blocks the calling (main) thread until the operation is done.
    void Wait()
    {
        while (!IsDone())
        {
            if (!_waitStep || !_waitStep())
            {
                // The last step may have finished the operation and still returned false, so the
                // status is read again before this counts as stuck.
                if (IsDone())
                {
                    break;
                }
                throw std::logic_error("Content operation '" + _debugName + "' cannot finish");
            }
        }
    }

    // Gives the operation's hold on its content back (once).
    void Release()
    {
        if (_released)
        {
            return;
        }
        // The flag is set and the hook taken out before the call, so a Release() made from inside
        // the hook returns at once.
        _released = true;
        if (auto release = std::exchange(_release, nullptr))
        {
            release();
        }
    }
    bool IsReleased() const { return _released; }

    void AddCompleted(std::function<void()> callback)
    {
        if (!callback)
        {
            return;
        }
        // A callback added after the end runs inside this call; an earlier one waits for
        // RunCompleted().
        if (IsDone())
        {
            RunGuarded(callback);
            return;
        }
        _completed.push_back(std::move(callback));
    }

    // Ends a running operation with a failure (the system shutting down, for one).
    virtual void Abandon(const std::string& error) = 0;

protected:
    void FinishBase(OperationStatus status, std::string error, std::exception_ptr exception)
    {
        _status = status;
        _error = std::move(error);
        _exception = std::move(exception);
        // The last sample has to be taken before the source is dropped below, since later status
        // reads use only this copy.
        _final = _progress ? _progress() : DownloadStatus{};
        _final.IsDone = true;
        if (status == OperationStatus::Succeeded)
        {
            // The last sample may lag behind the end: 90 of 100 bytes becomes 100 of 100 on
            // success, while a failure keeps the 90.
            _final.DownloadedBytes = _final.TotalBytes;
        }
        _progress = nullptr;
        _waitStep = nullptr;
    }
    void RunCompleted()
    {
        // The list is moved out first because a callback may call AddCompleted(); the operation is
        // done by then, so the new callback runs at once and the list being walked does not
        // change.
        auto callbacks = std::move(_completed);
        _completed.clear();
        for (auto& callback : callbacks)
        {
            RunGuarded(callback);
        }
    }
    // An exception is logged and goes no further, so the callbacks after it still run and the code
    // that finished the operation is not interrupted.
    static void RunGuarded(const std::function<void()>& callback)
    {
        try
        {
            callback();
        }
        catch (const std::exception& error)
        {
            Debug::LogException(error);
        }
        catch (...)
        {
            Debug::LogError("A content completion callback failed");
        }
    }

private:
    std::string _debugName;
    // None means still running; any other value is final.
    OperationStatus _status = OperationStatus::None;
    std::string _error;
    std::exception_ptr _exception;
    std::function<DownloadStatus()> _progress;
    DownloadStatus _final;
    std::function<bool()> _waitStep;
    std::function<void()> _release;
    std::vector<std::function<void()>> _completed;
    bool _released = false;
};

// An operation of void has no value, so std::monostate takes its place and Succeed() can be called
// without an argument.
template <class T> class OperationState final : public OperationBase
{
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    using OperationBase::OperationBase;

    // A default value until Succeed() has run, and also after a failure, so the status has to be
    // checked first.
    const Value& Result() const { return _value; }

    void Succeed(Value value = Value{})
    {
        // The first outcome stands: a result that arrives after Abandon() is ignored.
        if (IsDone())
        {
            return;
        }
        _value = std::move(value);
        FinishBase(OperationStatus::Succeeded, {}, nullptr);
        if (_source)
        {
            if constexpr (std::is_void_v<T>)
            {
                _source->TrySetResult();
            }
            else
            {
                _source->TrySetResult(_value);
            }
        }
        RunCompleted();
    }

    void Fail(const std::string& error, std::exception_ptr exception = nullptr)
    {
        if (IsDone())
        {
            return;
        }
        // A caller with only a message still leaves an exception behind, so the task has something
        // to throw and Exception() is set after a failure.
        if (!exception)
        {
            exception = std::make_exception_ptr(ContentException(error));
        }
        FinishBase(OperationStatus::Failed, error, exception);
        if (_source)
        {
            _source->TrySetException(exception);
        }
        RunCompleted();
    }

    void Abandon(const std::string& error) override { Fail(error); }

    // A task that completes with the operation: its result, or its failure.
    Task<T> GetTask()
    {
        // The source is made on the first request, so operations nobody awaits go without one. If
        // the operation has ended already, the stored outcome is passed on here; otherwise
        // Succeed() or Fail() completes it later.
        if (!_source)
        {
            _source.emplace();
            if (Status() == OperationStatus::Succeeded)
            {
                if constexpr (std::is_void_v<T>)
                {
                    _source->TrySetResult();
                }
                else
                {
                    _source->TrySetResult(_value);
                }
            }
            else if (Status() == OperationStatus::Failed)
            {
                _source->TrySetException(Exception());
            }
        }
        return _source->GetTask();
    }

private:
    Value _value{};
    std::optional<TaskCompletionSource<T>> _source;
};

} // namespace Vantrel::Platform::Content::Detail
