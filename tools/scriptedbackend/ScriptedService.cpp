/*
 * Registers one generic handler for each method of the protocol's schema, so no generated service
 * class is needed. Messages pass through as grpc::ByteBuffer, which gRPC neither parses nor
 * builds, so the server works on the raw bytes. Each handler wraps its kind of stream in a read
 * and a write function and calls ScriptedServer::Serve, whose status becomes the result of the
 * call. Serve returns only when the script is done, so these functions may refer to the handler's
 * locals and stream objects.
 */
#include "tools/scriptedbackend/ScriptedService.h"

#include "protocol/ProtocolSchema.h"
#include "tools/scriptedbackend/ScriptedServer.h"

#include <google/protobuf/descriptor.h>
#include <grpcpp/impl/rpc_service_method.h>
#include <grpcpp/support/byte_buffer.h>
#include <grpcpp/support/method_handler.h>
#include <grpcpp/support/sync_stream.h>

#include <vector>

namespace Vantrel::ScriptedBackend
{

namespace
{

// Joins the slices in which gRPC may hold a message: slices of 10, 20 and 5 bytes give a string of
// 35. A buffer that cannot be dumped gives an empty string, the same as a message of no bytes.
std::string ToBytes(const grpc::ByteBuffer& buffer)
{
    std::vector<grpc::Slice> slices;
    std::string bytes;
    if (buffer.Dump(&slices).ok())
    {
        for (const auto& slice : slices)
        {
            bytes.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
        }
    }
    return bytes;
}

// The slice copies the bytes and the buffer shares the slice by reference count, so the result
// stays valid after `bytes` and the local slice are gone.
grpc::ByteBuffer ToBuffer(const std::string& bytes)
{
    grpc::Slice slice(bytes);
    return grpc::ByteBuffer(&slice, 1);
}

} // namespace

// Only stores a reference to the server in the handlers and calls nothing on it, which matters
// because the server is itself still being constructed at this point.
ScriptedService::ScriptedService(ScriptedServer& server)
{
    using grpc::ByteBuffer;
    using grpc::internal::RpcMethod;
    using grpc::internal::RpcServiceMethod;

    for (const auto* service : Commons::ProtocolSchema::Services())
    {
        for (int i = 0; i < service->method_count(); ++i)
        {
            const auto* method = service->method(i);
            // The path must stay at the same address for as long as the service lives:
            // RpcServiceMethod keeps the bare character pointer and the lambda a reference.
            // `_paths` therefore has to keep its elements in place while it grows.
            const std::string& path = _paths.emplace_back(Commons::ProtocolSchema::MethodPath(*method));

            switch (Commons::ProtocolSchema::Kind(*method))
            {
            case Commons::MethodKind::Unary:
                // Served as a stream of at most one answer, which is the same on the wire: a unary handler
                // cannot end a call with OK and no message, which a script may want.
                AddMethod(new RpcServiceMethod(
                    path.c_str(), RpcMethod::SERVER_STREAMING,
                    new grpc::internal::ServerStreamingHandler<ScriptedService, ByteBuffer, ByteBuffer>(
                        [&server, method, &path](ScriptedService*, grpc::ServerContext* context,
                                                 const ByteBuffer* request,
                                                 grpc::ServerWriter<ByteBuffer>* writer)
                        {
                            const std::string requestBytes = ToBytes(*request);
                            bool read = false;
                            // Serve receives the request twice over: by pointer, to record it on
                            // arrival even if the script never reads, and through the read
                            // function, for the script.
                            return server.Serve(
                                *method, path, *context, &requestBytes,
                                [&](std::string& bytes)
                                {
                                    // Makes the single request look like a stream of one: the
                                    // first read delivers it, the second reports the end.
                                    if (read)
                                    {
                                        return false;
                                    }
                                    read = true;
                                    bytes = requestBytes;
                                    return true;
                                },
                                [writer](const std::string& bytes)
                                { return writer->Write(ToBuffer(bytes)); });
                        },
                        this)));
                break;
            case Commons::MethodKind::ClientStreaming:
                // AddMethod takes ownership of the method object, which in turn owns its handler,
                // so nothing here is deleted by hand.
                AddMethod(new RpcServiceMethod(
                    path.c_str(), RpcMethod::CLIENT_STREAMING,
                    new grpc::internal::ClientStreamingHandler<ScriptedService, ByteBuffer, ByteBuffer>(
                        [&server, method, &path](ScriptedService*, grpc::ServerContext* context,
                                                 grpc::ServerReader<ByteBuffer>* reader, ByteBuffer* response)
                        {
                            // The null request tells Serve that nothing has been read yet;
                            // ScriptedCall::ReadRaw records each message as the script takes it.
                            return server.Serve(
                                *method, path, *context, nullptr,
                                [reader](std::string& bytes)
                                {
                                    ByteBuffer buffer;
                                    // False means that the client has half-closed or that the call
                                    // has broken off. ReadRaw tells the two apart by asking
                                    // whether the call is cancelled.
                                    if (!reader->Read(&buffer))
                                    {
                                        return false;
                                    }
                                    bytes = ToBytes(buffer);
                                    return true;
                                },
                                [response](const std::string& bytes)
                                {
                                    *response = ToBuffer(bytes);
                                    // Writing only fills the response, which gRPC sends after the
                                    // handler returns, so it cannot fail here. A second write
                                    // replaces the first.
                                    return true;
                                });
                        },
                        this)));
                break;
            // The handler is the same as for unary calls; the difference lies in Serve, which
            // reads the kind from the method descriptor and lets a server-streaming call end with
            // OK after no answers at all.
            case Commons::MethodKind::ServerStreaming:
                AddMethod(new RpcServiceMethod(
                    path.c_str(), RpcMethod::SERVER_STREAMING,
                    new grpc::internal::ServerStreamingHandler<ScriptedService, ByteBuffer, ByteBuffer>(
                        [&server, method, &path](ScriptedService*, grpc::ServerContext* context,
                                                 const ByteBuffer* request,
                                                 grpc::ServerWriter<ByteBuffer>* writer)
                        {
                            const std::string requestBytes = ToBytes(*request);
                            bool read = false;
                            return server.Serve(
                                *method, path, *context, &requestBytes,
                                [&](std::string& bytes)
                                {
                                    if (read)
                                    {
                                        return false;
                                    }
                                    read = true;
                                    // Copied and not moved, since the string is const and Serve
                                    // also holds a pointer to it.
                                    bytes = requestBytes;
                                    return true;
                                },
                                [writer](const std::string& bytes)
                                { return writer->Write(ToBuffer(bytes)); });
                        },
                        this)));
                break;
            case Commons::MethodKind::DuplexStreaming:
                AddMethod(new RpcServiceMethod(
                    path.c_str(), RpcMethod::BIDI_STREAMING,
                    new grpc::internal::BidiStreamingHandler<ScriptedService, ByteBuffer, ByteBuffer>(
                        [&server, method, &path](ScriptedService*, grpc::ServerContext* context,
                                                 grpc::ServerReaderWriter<ByteBuffer, ByteBuffer>* stream)
                        {
                            // Both functions share the one stream object, so a script may mix
                            // reads and writes in whatever order it likes, such as answering
                            // before the first request. Requests are recorded as they are read, as
                            // for client streaming.
                            return server.Serve(
                                *method, path, *context, nullptr,
                                [stream](std::string& bytes)
                                {
                                    ByteBuffer buffer;
                                    if (!stream->Read(&buffer))
                                    {
                                        return false;
                                    }
                                    bytes = ToBytes(buffer);
                                    return true;
                                },
                                [stream](const std::string& bytes)
                                { return stream->Write(ToBuffer(bytes)); });
                        },
                        this)));
                break;
            }
        }
    }
}

} // namespace Vantrel::ScriptedBackend
