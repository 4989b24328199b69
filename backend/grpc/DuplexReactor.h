#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenRegistration.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

#include <grpcpp/client_context.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/support/byte_buffer.h>
#include <grpcpp/support/client_callback.h>
#include <grpcpp/support/status.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class AsyncScheduler;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The gRPC side of one DuplexCall. It holds the call open with two holds, one for the read flow and one for
// the write flow (operations are started from outside gRPC's reactions), and drops each when its flow can
// have no more operations: a read that comes back without a message, the half-close done, a failed write,
// or Release. gRPC then delivers the final status (OnDone), which settles what waited for it. The reactor
// keeps itself alive until OnDone. Never calls into gRPC while holding its own lock.
class DuplexReactor final : public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer>,
                            public std::enable_shared_from_this<DuplexReactor>
{
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    // `scheduler`: where completions continue (none: inline, on gRPC's thread); `disposer`: where the
    // reactor is let go of when its call ends after its owner has released it (none: where it ends).
    DuplexReactor(std::shared_ptr<grpc::Channel> channel, Platform::AsyncScheduler* scheduler,
                  Platform::AsyncScheduler* disposer);
    DuplexReactor(const DuplexReactor&) = delete;
    DuplexReactor& operator=(const DuplexReactor&) = delete;

    // Takes the holds and starts the call.
    void Start(const std::string& method, const Metadata& metadata);

    Platform::Task<void> Write(std::string bytes);
    Platform::Task<void> CompleteRequests();
    Platform::Task<std::optional<std::string>> Read(Platform::CancellationToken token);
    bool RequestsCompleted() const;
    bool Finished() const;
    void Release();

    void OnReadDone(bool ok) override;
    void OnWriteDone(bool ok) override;
    void OnWritesDoneDone(bool ok) override;
    void OnDone(const grpc::Status& status) override;

private:
    using Completion = std::function<void()>;
    // Settles an operation by the call's status: the status, and the failure it means for an operation.
    using StatusSettle = std::function<void(const grpc::Status& status, std::exception_ptr failure)>;

    // Under the lock: the failure of an operation on a call that ended with `status`.
    std::exception_ptr FailureFor(const grpc::Status& status) const;
    // Under the lock: settles now when the status is known, else when it comes.
    void SettleWithStatus(StatusSettle settle, std::vector<Completion>& out);
    // Cancels the call for the token of the read in flight (or `token`).
    void CancelCall(std::optional<Platform::CancellationToken> token);
    void Dispatch(std::vector<Completion>& completions);

    std::shared_ptr<grpc::Channel> _channel;
    std::unique_ptr<grpc::GenericStub> _stub;
    grpc::ClientContext _context;
    Platform::AsyncScheduler* _scheduler;
    Platform::AsyncScheduler* _disposer;

    mutable std::mutex _mutex;
    std::condition_variable _finishedChanged;
    std::shared_ptr<DuplexReactor> _self;

    grpc::ByteBuffer _writeBuffer;
    grpc::ByteBuffer _readBuffer;
    std::optional<Platform::TaskCompletionSource<void>> _write;
    std::optional<Platform::TaskCompletionSource<std::optional<std::string>>> _read;
    Platform::CancellationToken _readToken;
    Platform::CancellationTokenRegistration _readRegistration;
    std::optional<Platform::TaskCompletionSource<void>> _halfClose;

    bool _readHold = false;
    bool _writeHold = false;
    // No further read (write) can reach the wire: later ones settle by the status.
    bool _readEnded = false;
    bool _writeEnded = false;
    bool _halfCloseStarted = false;
    bool _halfClosePending = false;
    bool _released = false;
    bool _finished = false;
    // OnDone has handed the reactor on and touches it no more.
    bool _letGo = false;
    grpc::Status _status;
    // The token of the read that cancelled the call, if one did.
    Platform::CancellationToken _cancelledBy;
    std::vector<StatusSettle> _waitingForStatus;
};

} // namespace Vantrel::Engine
