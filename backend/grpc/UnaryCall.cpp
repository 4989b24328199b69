#include "backend/grpc/UnaryCall.h"

#include "platform/async/AsyncScheduler.h"
#include "platform/async/CancellationTokenRegistration.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/TaskCompletionSource.h"

#include <google/protobuf/message.h>
#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/support/byte_buffer.h>

#include <atomic>
#include <functional>
#include <vector>

namespace Vantrel::Engine
{

namespace
{

constexpr float kLetGoSeconds = 0.1f;

// Calls sent whose awaiting code has not yet been handed their end.
std::atomic<std::size_t> g_callsInFlight{0};

// Everything one call needs until it completes. The completion callback holds it; the cancellation
// callback only looks at it.
struct CallState
{
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<grpc::GenericStub> stub;
    grpc::ClientContext context;
    grpc::ByteBuffer request;
    grpc::ByteBuffer response;
    Platform::TaskCompletionSource<std::optional<std::string>> source;
    Platform::CancellationToken token;
    Platform::CancellationTokenRegistration registration;
    // The main thread's scheduler, read only in work it runs; any other thread goes through `main`.
    Platform::AsyncScheduler* scheduler = nullptr;
    Platform::MainThreadPoster main;
};

std::string BytesOf(const grpc::ByteBuffer& buffer)
{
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

// Main thread: ends the call's task by its status.
void Complete(CallState& state, const grpc::Status& status)
{
    state.registration.Dispose();
    if (status.ok())
    {
        state.source.TrySetResult(state.response.Valid() ? std::optional<std::string>(BytesOf(state.response))
                                                         : std::optional<std::string>());
        return;
    }
    if (status.error_code() == grpc::StatusCode::CANCELLED && state.token.IsCancellationRequested())
    {
        state.source.TrySetCanceled(state.token);
        return;
    }
    state.source.TrySetException(
        std::make_exception_ptr(RpcException(status.error_code(), status.error_message())));
}

} // namespace

std::size_t UnaryCall::CallsInFlight()
{
    return g_callsInFlight.load();
}

std::string UnaryCall::Serialize(const google::protobuf::Message& request)
{
    return request.SerializeAsString();
}

Platform::Task<std::optional<std::string>> UnaryCall::Send(std::shared_ptr<grpc::Channel> channel,
                                                           std::string method, std::string request,
                                                           CallOptions options)
{
    if (options.Cancellation.IsCancellationRequested())
    {
        return Platform::Task<std::optional<std::string>>::FromException(
            std::make_exception_ptr(Platform::OperationCanceledException(options.Cancellation)));
    }

    auto state = std::make_shared<CallState>();
    state->scheduler = &Platform::AsyncScheduler::Current();
    state->main = state->scheduler->Poster();
    state->channel = std::move(channel);
    state->stub = std::make_unique<grpc::GenericStub>(state->channel);
    state->token = options.Cancellation;
    for (const auto& [key, value] : options.Metadata)
    {
        state->context.AddMetadata(key, value);
    }
    if (options.Deadline)
    {
        state->context.set_deadline(std::chrono::system_clock::now() + *options.Deadline);
    }
    grpc::Slice slice(request);
    state->request = grpc::ByteBuffer(&slice, 1);

    auto task = state->source.GetTask();
    g_callsInFlight.fetch_add(1);
    // The completion hands the call to the main thread and keeps no hold of it: gRPC's thread may still be on
    // its way out of the completion, and ending the call's channel (often the process's last) under it trips
    // gRPC, so the call is let go of a moment after it ended, on the main thread. When the main thread's
    // scheduler has ended meanwhile (its engine torn down with the call in flight), nobody awaits the answer:
    // the call is let go of here, and nothing touches the ended scheduler.
    state->stub->UnaryCall(&state->context, method, grpc::StubOptions(), &state->request, &state->response,
                           [state](grpc::Status status) mutable
                           {
                               const Platform::MainThreadPoster main = state->main;
                               std::function<void()> complete =
                                   [state = std::move(state), status = std::move(status)]() mutable
                               {
                                   Complete(*state, status);
                                   g_callsInFlight.fetch_sub(1);
                                   Platform::AsyncScheduler* scheduler = state->scheduler;
                                   scheduler->ScheduleCallback(kLetGoSeconds, Platform::DelayType::Realtime,
                                                               [state = std::move(state)] {});
                               };
                               if (!main.TryPost(std::move(complete)))
                               {
                                   g_callsInFlight.fetch_sub(1);
                               }
                           });
    if (state->token.CanBeCanceled())
    {
        std::weak_ptr<CallState> watched = state;
        state->registration = state->token.Register(
            [watched]
            {
                if (auto alive = watched.lock())
                {
                    alive->context.TryCancel();
                }
            });
    }
    return task;
}

} // namespace Vantrel::Engine
