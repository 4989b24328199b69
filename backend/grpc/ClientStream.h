#pragma once

#include "backend/grpc/DuplexCall.h"
#include "backend/grpc/RpcException.h"
#include "platform/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Engine
{

// A client-streaming backend call: the client writes its requests one at a time, half-closes, and the server
// answers once. It is started when it is made, without metadata, deadline or cancellation of its own, on a
// DuplexCall (which carries the same HTTP/2 stream a client-streaming stub would). One write may be in flight
// at a time. A write that fails or is cancelled ends the call: gRPC ends a client stream on a failed write,
// so every later write and the answer fail with the same status. Release (and the destructor) cancels a call
// still running.
//
//     ClientStream<orchestrator::ReportDedicatedServerLifecycleRequest, orchestrator::Response> stream(
//         channel, "/orchestrator.Orchestrator/ReportDedicatedServerLifecycle");
//     co_await written;               // stream.Write(snapshot), named first
//     auto answer = co_await ending;  // stream.CompleteAndAnswer(): null for an OK end without a message
template <class Request, class Response> class ClientStream
{
public:
    ClientStream(std::shared_ptr<grpc::Channel> channel, std::string method)
        : _call(std::move(channel), std::move(method), {})
    {
    }

    Platform::Task<void> Write(const Request& request) { return _call.Write(request.SerializeAsString()); }

    // Half-closes the call and waits for its one answer and its end. A status other than OK fails it with
    // RpcException; an answer that does not parse as Response with an INTERNAL one.
    Platform::Task<std::unique_ptr<Response>> CompleteAndAnswer() { return Answer(_call); }

    bool RequestsCompleted() const { return _call.RequestsCompleted(); }
    bool Finished() const { return _call.Finished(); }
    void Release() { _call.Release(); }

private:
    static Platform::Task<std::unique_ptr<Response>> Answer(DuplexCall& call)
    {
        Platform::Task<void> closing = call.CompleteRequests();
        co_await closing;
        Platform::Task<std::optional<std::string>> reading = call.Read();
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
};

} // namespace Vantrel::Engine
