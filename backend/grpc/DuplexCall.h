#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grpc
{
class Channel;
} // namespace grpc

namespace Vantrel::Engine
{

class DuplexReactor;

// One duplex-streaming backend call on gRPC's callback API, carrying raw message bytes (DuplexStream gives
// it message types). The call is started when it is made, with its metadata only: no deadline and no
// cancellation on the call itself. One write may be in flight at a time; the half-close is sent at most once
// (a second CompleteRequests gets the first one's task). Each read may carry a cancellation token: cancelling
// it cancels the call, and the read then fails with Platform::OperationCanceledException (a read started
// with a token already cancelled fails so at once, and cancels the call too).
//
// Failures: a read ends with none when the server ends the stream with OK; any other end of the call fails
// the pending and later operations with RpcException (its status; CANCELLED when the server or the
// transport cancelled it), or with OperationCanceledException when a read's token cancelled it. A write or
// half-close on a stream the server has ended with OK fails with std::runtime_error. Starting a second write
// or read while one is in flight, or writing after the half-close, fails with std::logic_error.
//
// Completions continue on the main thread (the scheduler that was current when the call was made), or, with
// Continuation::CallThread, on gRPC's own thread (for a reader that only hands the messages on). Release
// (and the destructor) cancels the call when it still runs, and returns once gRPC has finished with it, so a
// stream the client never half-closes ends cleanly and no call is left running on the server.
class DuplexCall
{
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    enum class Continuation
    {
        MainThread,
        CallThread,
    };

    DuplexCall(std::shared_ptr<grpc::Channel> channel, std::string method, const Metadata& metadata,
               Continuation continuation = Continuation::MainThread);
    ~DuplexCall();
    DuplexCall(const DuplexCall&) = delete;
    DuplexCall& operator=(const DuplexCall&) = delete;

    Platform::Task<void> Write(std::string bytes);
    // Ends the client's side of the stream (once).
    Platform::Task<void> CompleteRequests();
    // The next message; none once the server has ended the stream with OK.
    Platform::Task<std::optional<std::string>> Read(Platform::CancellationToken token = {});

    // Whether CompleteRequests has been asked for.
    bool RequestsCompleted() const;
    // Whether gRPC has finished the call (its status is known).
    bool Finished() const;

    // Cancels the call when it still runs and waits until gRPC has finished with it. Later operations fail.
    // A reader on gRPC's thread hands its stream to another thread to release it: released from one of its
    // own completions, the stream cannot wait (the call ends only once that completion has returned), so it
    // logs an error and leaves the call to finish alone.
    void Release();

    // Whether a stream operation's failure is a cancellation: OperationCanceledException, or an RpcException
    // with status CANCELLED.
    static bool IsCancellation(const std::exception_ptr& failure);

private:
    std::shared_ptr<DuplexReactor> _reactor;
};

} // namespace Vantrel::Engine
