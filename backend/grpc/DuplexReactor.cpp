/*
 * Runs one bidirectional gRPC call and turns its reactions into task results. An operation claims
 * its slot under _mutex, starts the gRPC operation after unlocking, and its reaction settles the
 * task through Dispatch, either on the scheduler or inline. An operation that can no longer
 * succeed is settled by the call's status, waiting in _waitingForStatus until OnDone brings it.
 * Two holds, one for reading and one for writing, keep the call open between operations. _self
 * keeps the reactor alive from Start to OnDone, and Release cancels the call and waits for OnDone
 * to be through.
 */
#include "backend/grpc/DuplexReactor.h"

#include "backend/grpc/RpcException.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/engine/Debug.h"

#include <grpcpp/channel.h>

#include <chrono>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

// How long Release waits for gRPC to finish a cancelled call before it leaves the call to finish alone.
constexpr auto kReleaseWait = std::chrono::seconds(10);

std::string BytesOf(const grpc::ByteBuffer& buffer)
{
    // A message may arrive in several slices, so they are joined into one string.
    std::vector<grpc::Slice> slices;
    std::string bytes;
    if (buffer.Dump(&slices).ok())
    {
        bytes.reserve(buffer.Length());
        for (const auto& slice : slices)
        {
            bytes.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
        }
    }
    return bytes;
}

// The reactor whose completions this thread is running inline (on gRPC's thread, inside a reaction): a
// Release from there cannot wait for the call's end, which comes only once the reaction has returned.
thread_local const DuplexReactor* tCompleting = nullptr;

template <class T> Platform::Task<T> Failed(std::exception_ptr failure)
{
    return Platform::Task<T>::FromException(std::move(failure));
}

} // namespace

// Either scheduler may be null: without the first, completions run inline on the thread that
// dispatches them; without disposer, OnDone posts no share of the reactor.
DuplexReactor::DuplexReactor(std::shared_ptr<grpc::Channel> channel, Platform::AsyncScheduler* scheduler,
                             Platform::AsyncScheduler* disposer)
    : _channel(std::move(channel)), _stub(std::make_unique<grpc::GenericStub>(_channel)),
      _scheduler(scheduler), _disposer(disposer)
{
}

void DuplexReactor::Start(const std::string& method, const Metadata& metadata)
{
    // gRPC sends the metadata as the call starts, so it has to be in the context before then.
    for (const auto& [key, value] : metadata)
    {
        _context.AddMetadata(key, value);
    }
    // gRPC knows its reactor by raw pointer only. This reference to itself keeps the object alive
    // until OnDone, even when the DuplexCall is gone earlier.
    _self = shared_from_this();
    _readHold = true;
    _writeHold = true;
    _stub->PrepareBidiStreamingCall(&_context, method, grpc::StubOptions(), this);
    // Reads and writes are started from outside gRPC's reactions, which needs holds: without them
    // the call could finish while no operation is outstanding. They are added before StartCall.
    // The two stand for _readHold and _writeHold, and each flag is cleared by an exchange so that
    // its RemoveHold runs once.
    AddMultipleHolds(2);
    StartCall();
}

// Needs _mutex held and a final status. CANCELLED becomes OperationCanceledException only when a
// read's token was recorded in _cancelledBy; otherwise it stays an RpcException. The failure made
// for OK matters to writes and the half-close alone, as EndOfStream takes OK for a normal end.
std::exception_ptr DuplexReactor::FailureFor(const grpc::Status& status) const
{
    if (status.error_code() == grpc::StatusCode::CANCELLED && _cancelledBy.CanBeCanceled())
    {
        return std::make_exception_ptr(Platform::OperationCanceledException(_cancelledBy));
    }
    if (status.ok())
    {
        return std::make_exception_ptr(std::runtime_error("the stream has ended; nothing more can be sent"));
    }
    return std::make_exception_ptr(RpcException(status.error_code(), status.error_message()));
}

// Needs _mutex held. With the status known, settle is queued in out and runs once the caller has
// unlocked; otherwise it is parked for OnDone. OnDone sets _finished and empties the parked list
// under the same lock, so no operation can slip in between and stay unsettled.
void DuplexReactor::SettleWithStatus(StatusSettle settle, std::vector<Completion>& out)
{
    if (_finished)
    {
        out.push_back([settle = std::move(settle), status = _status, failure = FailureFor(_status)]
                      { settle(status, failure); });
        return;
    }
    _waitingForStatus.push_back(std::move(settle));
}

// Call it with _mutex free: an inline completion may resume a coroutine that goes straight into
// the next Write or Read, which lock it. That is why callers collect completions under the lock
// and hand them over afterwards.
void DuplexReactor::Dispatch(std::vector<Completion>& completions)
{
    for (auto& completion : completions)
    {
        if (_scheduler != nullptr)
        {
            _scheduler->Post(std::move(completion));
        }
        else
        {
            // Completions can nest on one thread, so the outer reactor is remembered and put back;
            // Release compares against this value.
            const DuplexReactor* outer = std::exchange(tCompleting, this);
            completion();
            tCompleting = outer;
        }
    }
    completions.clear();
}

Platform::Task<void> DuplexReactor::Write(std::string bytes)
{
    std::vector<Completion> completions;
    bool start = false;
    Platform::Task<void> task;
    {
        std::lock_guard lock(_mutex);
        if (_released)
        {
            return Failed<void>(std::make_exception_ptr(std::logic_error("the stream has been released")));
        }
        if (_write)
        {
            return Failed<void>(
                std::make_exception_ptr(std::logic_error("a write is still in flight on this stream")));
        }
        if (_halfCloseStarted)
        {
            return Failed<void>(
                std::make_exception_ptr(std::logic_error("the requests of this stream are completed")));
        }
        Platform::TaskCompletionSource<void> source;
        task = source.GetTask();
        // The write side is already over, so no gRPC write is started and _write stays empty; the
        // task fails with the call's status, or with a runtime_error if that is OK.
        if (_writeEnded)
        {
            SettleWithStatus([source](const grpc::Status&, std::exception_ptr failure) mutable
                             { source.TrySetException(failure); },
                             completions);
        }
        else
        {
            _write = source;
            grpc::Slice slice(bytes);
            // gRPC reads this buffer until OnWriteDone, so it is a member and not a local;
            // allowing one write at a time keeps it from being replaced early.
            _writeBuffer = grpc::ByteBuffer(&slice, 1);
            start = true;
        }
    }
    if (start)
    {
        // Starting after the unlock leaves no gap: _write is already set, which turns away a
        // second write and keeps the write hold in place until OnWriteDone.
        StartWrite(&_writeBuffer);
    }
    Dispatch(completions);
    return task;
}

Platform::Task<void> DuplexReactor::CompleteRequests()
{
    std::vector<Completion> completions;
    bool start = false;
    Platform::Task<void> task;
    {
        std::lock_guard lock(_mutex);
        // Tested before _released, so a repeated call gets the first task even after Release.
        if (_halfClose)
        {
            return _halfClose->GetTask();
        }
        if (_released)
        {
            return Failed<void>(std::make_exception_ptr(std::logic_error("the stream has been released")));
        }
        if (_write)
        {
            return Failed<void>(
                std::make_exception_ptr(std::logic_error("a write is still in flight on this stream")));
        }
        _halfClose.emplace();
        _halfCloseStarted = true;
        task = _halfClose->GetTask();
        if (_writeEnded)
        {
            SettleWithStatus([source = *_halfClose](const grpc::Status&, std::exception_ptr failure) mutable
                             { source.TrySetException(failure); },
                             completions);
        }
        else
        {
            start = true;
            // Marks a reaction still to come, unlike _halfClose, which stays set for good. The
            // branch above leaves it false because no OnWritesDoneDone will follow there, and
            // Release must not leave the holds to it.
            _halfClosePending = true;
        }
    }
    if (start)
    {
        StartWritesDone();
    }
    Dispatch(completions);
    return task;
}

namespace
{

// Settles a read by the call's status: the end of the stream for OK, else the failure.
auto EndOfStream(Platform::TaskCompletionSource<std::optional<std::string>> source)
{
    return [source](const grpc::Status& status, std::exception_ptr failure) mutable
    {
        if (status.ok())
        {
            // The empty optional tells the end of the stream from a message of zero bytes, which
            // comes as an optional holding an empty string.
            source.TrySetResult(std::optional<std::string>());
        }
        else
        {
            source.TrySetException(failure);
        }
    };
}

} // namespace

Platform::Task<std::optional<std::string>> DuplexReactor::Read(Platform::CancellationToken token)
{
    using Result = std::optional<std::string>;
    // Comes before the state checks, so a cancelled token decides the result even on a released
    // stream; CancelCall does nothing once the call has finished.
    if (token.IsCancellationRequested())
    {
        CancelCall(token);
        return Failed<Result>(std::make_exception_ptr(Platform::OperationCanceledException(token)));
    }
    std::vector<Completion> completions;
    bool start = false;
    Platform::Task<Result> task;
    {
        std::lock_guard lock(_mutex);
        if (_released)
        {
            return Failed<Result>(std::make_exception_ptr(std::logic_error("the stream has been released")));
        }
        if (_read)
        {
            return Failed<Result>(
                std::make_exception_ptr(std::logic_error("a read is still in flight on this stream")));
        }
        Platform::TaskCompletionSource<Result> source;
        task = source.GetTask();
        if (_readEnded)
        {
            SettleWithStatus(EndOfStream(source), completions);
        }
        else
        {
            _read = source;
            _readToken = token;
            start = true;
        }
    }
    if (start)
    {
        if (token.CanBeCanceled())
        {
            // A weak pointer keeps a long-lived token from holding the reactor alive; once the
            // reactor is gone the callback does nothing.
            std::weak_ptr<DuplexReactor> watched = weak_from_this();
            // Registered with _mutex free, because the callback locks it in CancelCall and would
            // block if it ran from inside Register.
            Platform::CancellationTokenRegistration registration = token.Register(
                [watched]
                {
                    if (auto alive = watched.lock())
                    {
                        alive->CancelCall(std::nullopt);
                    }
                });
            std::lock_guard lock(_mutex);
            // Stored before StartRead, so that OnReadDone, which may run at once on another
            // thread, finds the registration to dispose of.
            _readRegistration = std::move(registration);
        }
        StartRead(&_readBuffer);
    }
    Dispatch(completions);
    return task;
}

// Records the cause first and cancels second, so the status that follows finds _cancelledBy set in
// FailureFor. A cause already recorded is kept. Without a token argument, as from the callback in
// Read, the token of the read in flight is used.
void DuplexReactor::CancelCall(std::optional<Platform::CancellationToken> token)
{
    {
        std::lock_guard lock(_mutex);
        // FailureFor also serves operations made after the end, so a cause recorded now would turn
        // an earlier CANCELLED status into a token's cancellation.
        if (_finished)
        {
            return;
        }
        if (!_cancelledBy.CanBeCanceled())
        {
            _cancelledBy = token ? *token : _readToken;
        }
    }
    _context.TryCancel();
}

bool DuplexReactor::RequestsCompleted() const
{
    std::lock_guard lock(_mutex);
    return _halfCloseStarted;
}

bool DuplexReactor::Finished() const
{
    std::lock_guard lock(_mutex);
    return _finished;
}

void DuplexReactor::OnReadDone(bool ok)
{
    std::vector<Completion> completions;
    Platform::CancellationTokenRegistration registration;
    bool dropReadHold = false;
    bool dropWriteHold = false;
    {
        std::lock_guard lock(_mutex);
        registration = std::move(_readRegistration);
        _readToken = {};
        auto source = std::move(*_read);
        // The slot is emptied before the completion runs, so the code awaiting this message can
        // ask for the next one right away.
        _read.reset();
        if (ok)
        {
            // The bytes are copied out under the lock, before Clear, since the next read fills the
            // same buffer.
            completions.push_back([source, bytes = BytesOf(_readBuffer)]() mutable
                                  { source.TrySetResult(std::optional<std::string>(std::move(bytes))); });
            _readBuffer.Clear();
        }
        else
        {
            // The server's side is over: no message can come, and nothing written would be read.
            _readEnded = true;
            dropReadHold = std::exchange(_readHold, false);
            // A write in flight or a half-close already started still needs the write hold, so the
            // write side is closed here only when it is idle.
            if (!_write && !_halfCloseStarted)
            {
                _writeEnded = true;
                dropWriteHold = std::exchange(_writeHold, false);
            }
            // A failed read does not say why the stream ended. The task waits for the status,
            // which makes it an end of stream for OK and a failure otherwise.
            SettleWithStatus(EndOfStream(source), completions);
        }
        // A released stream's holds go once its last operation is back, from here rather than from Release.
        if (_released && !_read && !_write && !_halfClosePending)
        {
            // The exchange stands left of the || so that it is evaluated in any case. If the
            // branch above has taken the hold already, it gives false and the right side keeps the
            // earlier true.
            dropReadHold = std::exchange(_readHold, false) || dropReadHold;
            dropWriteHold = std::exchange(_writeHold, false) || dropWriteHold;
        }
    }
    // Disposed with _mutex free, because the callback being withdrawn locks it in CancelCall.
    registration.Dispose();
    Dispatch(completions);
    // Holds are removed last and outside the lock: once the final one is gone the call can go on
    // to OnDone, which locks _mutex.
    if (dropReadHold)
    {
        RemoveHold();
    }
    if (dropWriteHold)
    {
        RemoveHold();
    }
}

void DuplexReactor::OnWriteDone(bool ok)
{
    std::vector<Completion> completions;
    bool dropReadHold = false;
    bool dropWriteHold = false;
    {
        std::lock_guard lock(_mutex);
        auto source = std::move(*_write);
        _write.reset();
        if (ok)
        {
            // The write hold stays on after a successful write, ready for the next one.
            completions.push_back([source]() mutable { source.TrySetResult(); });
        }
        else
        {
            // The call is over: no later write or read can succeed.
            _writeEnded = true;
            dropWriteHold = std::exchange(_writeHold, false);
            // A read in flight comes back through OnReadDone, which drops the read hold itself;
            // only an idle read side is closed from here.
            if (!_read)
            {
                _readEnded = true;
                dropReadHold = std::exchange(_readHold, false);
            }
            SettleWithStatus([source](const grpc::Status&, std::exception_ptr failure) mutable
                             { source.TrySetException(failure); },
                             completions);
        }
        // A released stream's holds go once its last operation is back, from here rather than from Release.
        if (_released && !_read && !_write && !_halfClosePending)
        {
            dropReadHold = std::exchange(_readHold, false) || dropReadHold;
            dropWriteHold = std::exchange(_writeHold, false) || dropWriteHold;
        }
    }
    Dispatch(completions);
    if (dropWriteHold)
    {
        RemoveHold();
    }
    if (dropReadHold)
    {
        RemoveHold();
    }
}

void DuplexReactor::OnWritesDoneDone(bool ok)
{
    std::vector<Completion> completions;
    bool dropReadHold = false;
    bool dropWriteHold = false;
    {
        std::lock_guard lock(_mutex);
        // Nothing can be written after a half-close, whether it succeeded or not, so the write
        // hold goes in both cases. The read hold stays, and the server's remaining messages can
        // still be read.
        _writeEnded = true;
        _halfClosePending = false;
        dropWriteHold = std::exchange(_writeHold, false);
        // Copied and not moved, as _halfClose has to keep handing out its task to later
        // CompleteRequests calls.
        auto source = *_halfClose;
        if (ok)
        {
            completions.push_back([source]() mutable { source.TrySetResult(); });
        }
        else
        {
            SettleWithStatus([source](const grpc::Status&, std::exception_ptr failure) mutable
                             { source.TrySetException(failure); },
                             completions);
        }
        // A released stream's holds go once its last operation is back, from here rather than from Release.
        if (_released && !_read && !_write && !_halfClosePending)
        {
            dropReadHold = std::exchange(_readHold, false) || dropReadHold;
            dropWriteHold = std::exchange(_writeHold, false) || dropWriteHold;
        }
    }
    Dispatch(completions);
    if (dropWriteHold)
    {
        RemoveHold();
    }
    if (dropReadHold)
    {
        RemoveHold();
    }
}

void DuplexReactor::OnDone(const grpc::Status& status)
{
    std::vector<Completion> completions;
    std::shared_ptr<DuplexReactor> self;
    {
        std::lock_guard lock(_mutex);
        _finished = true;
        _status = status;
        for (auto& settle : _waitingForStatus)
        {
            completions.push_back([settle = std::move(settle), status, failure = FailureFor(status)]
                                  { settle(status, failure); });
        }
        _waitingForStatus.clear();
        // Moved to a local, so the reactor lives until this method returns even if the other
        // shares are gone, and the reference to itself is broken.
        self = std::move(_self);
    }
    Dispatch(completions);
    // gRPC does not take its channel ended on its own thread well: a share of the reactor goes to the main
    // thread, which normally lets go of it last. It is posted before Release may return, while the main
    // thread's scheduler surely lives.
    if (_disposer != nullptr)
    {
        _disposer->Post([held = self] {});
    }
    {
        std::lock_guard lock(_mutex);
        // Release waits for _letGo and not for _finished, which is already true while completions
        // are still being dispatched and the disposer's share is not yet posted.
        _letGo = true;
        _finishedChanged.notify_all();
    }
    // Nothing of the reactor is touched after this; `self` goes last.
}

void DuplexReactor::Release()
{
    bool live = false;
    bool dropReadHold = false;
    bool dropWriteHold = false;
    {
        std::lock_guard lock(_mutex);
        // A repeated Release, such as the one from DuplexCall's destructor after an explicit call,
        // returns at once without waiting.
        if (_released)
        {
            return;
        }
        _released = true;
        live = !_finished;
        _readEnded = true;
        _writeEnded = true;
        // With an operation in flight, its reaction drops the holds once it is back (the cancellation
        // brings it back): holds are not taken off from here while gRPC's thread is inside the call.
        if (!_read && !_write && !_halfClosePending)
        {
            dropReadHold = std::exchange(_readHold, false);
            dropWriteHold = std::exchange(_writeHold, false);
        }
    }
    if (live)
    {
        _context.TryCancel();
    }
    // With only a read in flight and no half-close, neither flag is set here: the cancelled read
    // comes back with ok false, OnReadDone drops both holds, and OnDone can follow. On an idle
    // stream both holds go from here.
    if (dropReadHold)
    {
        RemoveHold();
    }
    if (dropWriteHold)
    {
        RemoveHold();
    }
    // Only this reactor's own completion is turned away; releasing a different stream from inside
    // a completion still waits below.
    if (tCompleting == this)
    {
        // Waiting here would wait for this very completion to return.
        Platform::Debug::LogError("a stream was released from its own completion; its call finishes alone");
        return;
    }
    std::unique_lock lock(_mutex);
    // The condition is tested before sleeping, so a call that is already through returns at once.
    // After a timeout _self still keeps the reactor alive until OnDone.
    if (!_finishedChanged.wait_for(lock, kReleaseWait, [this] { return _letGo; }))
    {
        Platform::Debug::LogWarning("a released stream's call did not finish in time; it finishes alone");
    }
}

} // namespace Vantrel::Engine
