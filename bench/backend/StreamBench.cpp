#include "backend/grpc/ChannelAddress.h"
#include "backend/grpc/DuplexStream.h"
#include "backend/grpc/GrpcUtils.h"
#include "definition/matchmake.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/support/backend/ScriptedCall.h"
#include "tests/support/backend/ScriptedServer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

using namespace Vantrel;

namespace
{

constexpr const char* kMatchmakePath = "/frontend.Matchmake/Matchmake";
using Stream = Engine::DuplexStream<frontend::MatchmakeRequest, frontend::MatchmakeResponse>;
using Clock = std::chrono::steady_clock;

frontend::MatchmakeResponse Probe()
{
    frontend::MatchmakeResponse probe;
    probe.set_latencycheck(true);
    probe.set_matchmakeid("bench");
    return probe;
}

// The matchmaking client's answer to latency checks, as its loop runs it on the main thread: each check read
// is answered by writing the request again. `echoes` counts the answers written; `busy` adds up the time from
// an answer in hand to its request written.
Platform::Task<void> AnswerLatencyChecks(Stream& stream, const frontend::MatchmakeRequest& request,
                                         std::atomic<int>& echoes, Clock::duration& busy)
{
    Platform::Task<void> first = stream.Write(request);
    co_await first;
    while (true)
    {
        Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> next = stream.Read();
        const std::unique_ptr<frontend::MatchmakeResponse> answer = co_await next;
        if (!answer)
        {
            co_return;
        }
        const auto read = Clock::now();
        Platform::Task<void> again = stream.Write(request);
        co_await again;
        busy += Clock::now() - read;
        echoes.fetch_add(1, std::memory_order_release);
    }
}

// A latency-check echo on 127.0.0.1: the server writes a check whenever it has read the client's request;
// the client answers each on the main thread (the engine pumped as fast as it goes). Each iteration's time
// is one answer's, from the check in hand to the request written.
void BM_LatencyCheckEcho(benchmark::State& state)
{
    Platform::Engine engine;
    Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
    Testing::ScriptedServer server;
    server.SetDefault(kMatchmakePath, Testing::CallScript::Handle(
                                          [](Testing::ScriptedCall& call)
                                          {
                                              std::string bytes;
                                              while (call.ReadRaw(bytes) && call.Write(Probe()))
                                              {
                                              }
                                              return grpc::Status::OK;
                                          }));
    auto channel = Engine::GrpcUtils::CreateChannel(Engine::ChannelAddress::Parse(server.Url()));
    Stream stream(channel, kMatchmakePath, {{"token", "guest.bench.token"}});
    frontend::MatchmakeRequest request;
    auto* participant = request.add_participants();
    participant->set_uid("bench-user:bench-device");
    participant->set_heroid("1");
    std::atomic<int> echoes{0};
    Clock::duration busy{};
    Platform::Task<void> loop = AnswerLatencyChecks(stream, request, echoes, busy);
    int seen = 0;
    for (auto _ : state)
    {
        const Clock::duration before = busy;
        while (echoes.load(std::memory_order_acquire) == seen && !loop.IsCompleted())
        {
            engine.Step(0.0f);
        }
        if (loop.IsCompleted())
        {
            throw std::runtime_error("the echo ended early");
        }
        ++seen;
        state.SetIterationTime(std::chrono::duration<double>(busy - before).count());
    }
    stream.Release();
    while (!loop.IsCompleted())
    {
        engine.Step(0.0f);
    }
}
BENCHMARK(BM_LatencyCheckEcho)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Reads every message of the stream on gRPC's own thread and hands each, parsed, to a locked queue that
// another thread empties: the shape of a reader that only enqueues.
Platform::Task<void> ReadIntoQueue(Stream& stream, std::mutex& mutex,
                                   std::deque<std::unique_ptr<frontend::MatchmakeResponse>>& queue)
{
    Platform::Task<void> written = stream.Write(frontend::MatchmakeRequest());
    co_await written;
    while (true)
    {
        Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> next = stream.Read();
        std::unique_ptr<frontend::MatchmakeResponse> answer = co_await next;
        if (!answer)
        {
            co_return;
        }
        std::lock_guard lock(mutex);
        queue.push_back(std::move(answer));
    }
}

// Messages read from one duplex stream on 127.0.0.1 into a queue, per second: each iteration is one stream
// of `kMessages` messages, read to its end while the main thread drains the queue.
void BM_StreamReadIntoQueue(benchmark::State& state)
{
    constexpr int kMessages = 10000;
    Platform::Engine engine;
    Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
    Testing::ScriptedServer server;
    server.SetDefault(kMatchmakePath, Testing::CallScript::Handle(
                                          [](Testing::ScriptedCall& call)
                                          {
                                              std::string bytes;
                                              call.ReadRaw(bytes);
                                              const frontend::MatchmakeResponse message = Probe();
                                              for (int i = 0; i < kMessages && call.Write(message); ++i)
                                              {
                                              }
                                              return grpc::Status::OK;
                                          }));
    auto channel = Engine::GrpcUtils::CreateChannel(Engine::ChannelAddress::Parse(server.Url()));
    std::int64_t drained = 0;
    for (auto _ : state)
    {
        Stream stream(channel, kMatchmakePath, {}, Stream::Continuation::CallThread);
        std::mutex mutex;
        std::deque<std::unique_ptr<frontend::MatchmakeResponse>> queue;
        Platform::Task<void> reader = ReadIntoQueue(stream, mutex, queue);
        while (!reader.IsCompleted())
        {
            std::lock_guard lock(mutex);
            drained += static_cast<std::int64_t>(queue.size());
            queue.clear();
        }
        if (!reader.IsCompletedSuccessfully())
        {
            throw std::runtime_error("the stream's reading failed");
        }
        drained += static_cast<std::int64_t>(queue.size());
    }
    if (drained != kMessages * static_cast<std::int64_t>(state.iterations()))
    {
        state.SkipWithError("messages were lost");
    }
    state.SetItemsProcessed(drained);
}
BENCHMARK(BM_StreamReadIntoQueue)->Unit(benchmark::kMillisecond);

} // namespace
