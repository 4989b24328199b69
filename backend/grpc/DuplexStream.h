#pragma once

#include "backend/grpc/DuplexCall.h"
#include "backend/grpc/RpcException.h"
#include "platform/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Engine
{

// A duplex-streaming backend call of one request and one response type, on a DuplexCall (which tells its
// rules: metadata only, one write in flight, one half-close, reads under the caller's token, released on
// destruction). A message that does not parse as Response fails its read with an INTERNAL RpcException.
//
//     DuplexStream<frontend::MatchmakeRequest, frontend::MatchmakeResponse> stream(channel,
//         "/frontend.Matchmake/Matchmake", headers);
//     co_await written;                          // stream.Write(request), named first
//     while (auto answer = co_await next) ...    // stream.Read(token): none at the end of the stream
template <class Request, class Response> class DuplexStream
{
public:
    using Metadata = DuplexCall::Metadata;
    using Continuation = DuplexCall::Continuation;

    DuplexStream(std::shared_ptr<grpc::Channel> channel, std::string method, const Metadata& metadata,
                 Continuation continuation = Continuation::MainThread)
        : _call(std::move(channel), std::move(method), metadata, continuation)
    {
    }

    Platform::Task<void> Write(const Request& request) { return _call.Write(request.SerializeAsString()); }
    Platform::Task<void> CompleteRequests() { return _call.CompleteRequests(); }
    // The next answer; null once the server has ended the stream with OK.
    Platform::Task<std::unique_ptr<Response>> Read(Platform::CancellationToken token = {})
    {
        return Decode(_call.Read(std::move(token)));
    }

    bool RequestsCompleted() const { return _call.RequestsCompleted(); }
    bool Finished() const { return _call.Finished(); }
    void Release() { _call.Release(); }

private:
    static Platform::Task<std::unique_ptr<Response>> Decode(Platform::Task<std::optional<std::string>> read)
    {
        std::optional<std::string> bytes = co_await read;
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
        co_return response;
    }

    DuplexCall _call;
};

} // namespace Vantrel::Engine
