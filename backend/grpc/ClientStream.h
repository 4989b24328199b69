#pragma once

#include "backend/grpc/DuplexCall.h"
#include "backend/grpc/RpcException.h"
#include "platform/async/Task.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

// A client-streaming backend call: the client writes its requests one at a time, half-closes, and the server
// answers once. It is started when it is made, without metadata, deadline or cancellation of its own, on a
// DuplexCall (which carries the same HTTP/2 stream a client-streaming stub would). One write may be in flight
// at a time. The read of the answer is under way from the start, so a server that ends the call early is
// seen at once: every later write fails with the status it ended the call with (a write into such a call
// would otherwise be taken by the transport and go nowhere). A write that fails or is cancelled ends the
// call too: gRPC ends a client stream on a failed write, so later writes and the answer fail. Release (and
// the destructor) cancels a call still running.
//
//     ClientStream<orchestrator::ReportDedicatedServerLifecycleRequest, orchestrator::Response> stream(
//         channel, "/orchestrator.Orchestrator/ReportDedicatedServerLifecycle");
//     co_await written;               // stream.Write(snapshot), named first
//     auto answer = co_await ending;  // stream.CompleteAndAnswer(): null for an OK end without a message
template <class Request, class Response> class ClientStream
{
public:
    ClientStream(std::shared_ptr<grpc::Channel> channel, std::string method)
        : _call(std::move(channel), std::move(method), {}), _answer(_call.Read())
    {
    }
    ~ClientStream()
    {
        _call.Release();
        if (_answer.IsValid())
        {
            // The read ends with the call (on the next frame at the latest): its end is nobody's concern.
            Drop(std::move(_answer)).Forget();
        }
    }
    ClientStream(const ClientStream&) = delete;
    ClientStream& operator=(const ClientStream&) = delete;

    Platform::Task<void> Write(const Request& request) { return _call.Write(request.SerializeAsString()); }

    // Half-closes the call and waits for its one answer and its end. A status other than OK fails it with
    // RpcException; an answer that does not parse as Response with an INTERNAL one.
    Platform::Task<std::unique_ptr<Response>> CompleteAndAnswer()
    {
        return Answer(_call, std::move(_answer));
    }

    bool RequestsCompleted() const { return _call.RequestsCompleted(); }
    bool Finished() const { return _call.Finished(); }
    void Release() { _call.Release(); }

private:
    static Platform::Task<void> Drop(Platform::Task<std::optional<std::string>> read)
    {
        try
        {
            co_await read;
        }
        catch (...)
        {
        }
    }

    static Platform::Task<std::unique_ptr<Response>>
    Answer(DuplexCall& call, Platform::Task<std::optional<std::string>> reading)
    {
        if (!reading.IsValid())
        {
            throw std::logic_error("the answer of this stream has been asked for already");
        }
        Platform::Task<void> closing = call.CompleteRequests();
        co_await closing;
        std::optional<std::string> bytes = co_await reading;
        if (!bytes)
        {
            co_return nullptr;
        }
        auto response = std::make_unique<Response>();
        if (!response->ParseFromString(*bytes))
        {
            throw RpcException(grpc::StatusCode::INTERNAL,
                               "the answer does not read as " + response->GetTypeName());
        }
        // The call's end: a client stream answers once, then the status follows.
        Platform::Task<std::optional<std::string>> ending = call.Read();
        co_await ending;
        co_return response;
    }

    DuplexCall _call;
    // The one answer's read, started with the call.
    Platform::Task<std::optional<std::string>> _answer;
};

} // namespace Vantrel::Engine
