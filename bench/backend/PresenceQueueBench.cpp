#include "backend/grpc/ChannelAddress.h"
#include "backend/grpc/DuplexStream.h"
#include "backend/grpc/GrpcUtils.h"
#include "backend/session/SessionActionQueue.h"
#include "definition/session.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/support/backend/ScriptedCall.h"
#include "tests/support/backend/ScriptedServer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

using namespace Vantrel;

namespace
{

constexpr const char* kSessionPath = "/frontend.Session/SessionStream";
using SessionStream = Engine::DuplexStream<frontend::SessionRequest, frontend::SessionResponse>;

// The presence reader's shape: every notification read on gRPC's thread is handed, as an action for the
// main thread, to the presence queue; `ran` counts the actions the main thread has run.
Platform::Task<void> ReadIntoPresenceQueue(SessionStream& stream, Engine::SessionActionQueue& queue,
                                           std::atomic<std::int64_t>& ran)
{
    while (true)
    {
        Platform::Task<std::unique_ptr<frontend::SessionResponse>> next = stream.Read();
        std::unique_ptr<frontend::SessionResponse> notification = co_await next;
        if (!notification)
        {
            co_return;
        }
        queue.Enqueue(
            [type = notification->type(), message = notification->message(), &ran]
            { ran.fetch_add(type == frontend::SERVER_NOTIFICATION_GROUP && !message.empty() ? 1 : 0); });
    }
}

// Notifications read from one presence stream on 127.0.0.1 into the presence queue, per second: each
// iteration is one stream of `kMessages` notifications, read to its end on gRPC's thread while the main
// thread takes the queued actions out and runs them.
void BM_PresenceStreamIntoQueue(benchmark::State& state)
{
    constexpr int kMessages = 10000;
    Platform::Engine engine;
    Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
    Testing::ScriptedServer server;
    server.SetDefault(kSessionPath, Testing::CallScript::Handle(
                                        [](Testing::ScriptedCall& call)
                                        {
                                            frontend::SessionResponse notification;
                                            notification.set_type(frontend::SERVER_NOTIFICATION_GROUP);
                                            notification.set_message("party invite");
                                            for (int i = 0; i < kMessages && call.Write(notification); ++i)
                                            {
                                            }
                                            return grpc::Status::OK;
                                        }));
    auto channel = Engine::GrpcUtils::CreateChannel(Engine::ChannelAddress::Parse(server.Url()));
    std::atomic<std::int64_t> ran{0};
    for (auto _ : state)
    {
        SessionStream stream(channel, kSessionPath, {{"token", "guest.bench.token"}},
                             SessionStream::Continuation::CallThread);
        Engine::SessionActionQueue queue;
        Platform::Task<void> reader = ReadIntoPresenceQueue(stream, queue, ran);
        const auto drain = [&queue]
        {
            while (auto action = queue.TryDequeue())
            {
                (*action)();
            }
        };
        while (!reader.IsCompleted())
        {
            drain();
        }
        if (!reader.IsCompletedSuccessfully())
        {
            throw std::runtime_error("the presence stream's reading failed");
        }
        drain();
    }
    if (ran.load() != kMessages * static_cast<std::int64_t>(state.iterations()))
    {
        state.SkipWithError("notifications were lost");
    }
    state.SetItemsProcessed(ran.load());
}
BENCHMARK(BM_PresenceStreamIntoQueue)->Unit(benchmark::kMillisecond);

} // namespace
