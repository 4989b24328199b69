#pragma once

#include "backend/grpc/CallOptions.h"
#include "backend/grpc/RpcException.h"
#include "platform/async/Task.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace grpc
{
class Channel;
} // namespace grpc

namespace Vantrel::Engine
{

// One unary backend call on gRPC's asynchronous API. It is started where it is called (the main thread); its
// completion arrives on a gRPC thread and the awaiting code goes on on the main thread. The call's context
// lives until the call completes; the options' token cancels it. Failures: RpcException (the status that
// ended the call), Platform::OperationCanceledException (the token cancelled it).
class UnaryCall
{
public:
    UnaryCall() = delete;

    // The answer's bytes; none for an OK status that came without a message.
    static Platform::Task<std::optional<std::string>> Send(std::shared_ptr<grpc::Channel> channel,
                                                           std::string method, std::string request,
                                                           CallOptions options);

    // The answer as a Response; null for an OK status without a message. An answer that does not parse
    // fails the call with an INTERNAL RpcException.
    template <class Response>
    static Platform::Task<std::unique_ptr<Response>>
    Call(std::shared_ptr<grpc::Channel> channel, std::string method, const google::protobuf::Message& request,
         CallOptions options)
    {
        return Decode<Response>(
            Send(std::move(channel), std::move(method), Serialize(request), std::move(options)));
    }

    // The calls of this process sent and not yet ended for the code awaiting them: an answer that has
    // arrived counts until the main thread has handed it on.
    static std::size_t CallsInFlight();

private:
    static std::string Serialize(const google::protobuf::Message& request);

    template <class Response>
    static Platform::Task<std::unique_ptr<Response>> Decode(Platform::Task<std::optional<std::string>> sent)
    {
        std::optional<std::string> bytes = co_await sent;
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
};

} // namespace Vantrel::Engine
