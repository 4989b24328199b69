#include "backend/grpc/ChannelAddress.h"
#include "backend/grpc/GrpcUtils.h"
#include "backend/grpc/UnaryCall.h"
#include "definition/user_data.grpc.pb.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/support/backend/ScriptedServer.h"
#include "tests/support/backend/TestCertificate.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

using namespace Vantrel;

namespace
{

// An engine with a content folder holding a certificate asset, and the scripted frontend on 127.0.0.1.
class CallBenchWorld
{
public:
    static constexpr const char* kCertKey = "Assets/Cert/bench/frontend.txt";

    CallBenchWorld()
    {
        std::random_device random;
        _root =
            std::filesystem::temp_directory_path() / ("vantrel-backend-bench-" + std::to_string(random()));
        std::filesystem::create_directories(_root / "content");
        std::ofstream(_root / "content/frontend.txt")
            << Testing::TestCertificate::Generate().CertificatePem();
        std::ofstream(_root / "content/catalog.json")
            << R"({"locations":[{"address":")" << kCertKey << R"(","internalId":"frontend.txt"}]})";
        Platform::Application::SetPersistentDataPath((_root / "persistent").string());
        Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (_root / "content").string();
        settings.BuiltInCatalog = "catalog.json";
        settings.CacheFolder = (_root / "cache").string();
        _content = std::make_unique<Platform::Content::ContentSystem>(settings);

        frontend::LookupUserResponse answer;
        answer.set_userid("someone");
        answer.set_runnertag("RUN-1");
        answer.set_topmmr(1234.5f);
        server.SetDefault("/frontend.UserData/LookupUser", Testing::CallScript().Answer(answer));
    }

    ~CallBenchWorld()
    {
        _content.reset();
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    // A new channel (its certificate loaded and checked) and one lookup on it, stepped to its end.
    void RoundTrip()
    {
        auto call = Call(server.Url());
        while (!call.IsCompleted())
        {
            engine.Step(0.0f);
            if (!call.IsCompleted())
            {
                std::this_thread::yield();
            }
        }
        if (!call.IsCompletedSuccessfully() || call.GetResult()->userid() != "someone")
        {
            throw std::runtime_error("the bench's lookup failed");
        }
    }

    // One lookup on a channel made before.
    void CallOn(const std::shared_ptr<grpc::Channel>& channel)
    {
        frontend::LookupUserRequest request;
        request.set_userid("someone");
        auto call = Engine::UnaryCall::Call<frontend::LookupUserResponse>(
            channel, "/frontend.UserData/LookupUser", request, {});
        while (!call.IsCompleted())
        {
            engine.Step(0.0f);
        }
        if (!call.IsCompletedSuccessfully())
        {
            throw std::runtime_error("the bench's lookup failed");
        }
    }

    // A new channel alone, stepped to its end.
    void OpenChannel()
    {
        auto opening = Engine::GrpcUtils::GetChannel(server.Url(), kCertKey);
        while (!opening.IsCompleted())
        {
            engine.Step(0.0f);
        }
        if (!opening.IsCompletedSuccessfully())
        {
            throw std::runtime_error("the bench's channel failed");
        }
    }

    Platform::Engine engine;
    Testing::ScriptedServer server;

private:
    static Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> Call(std::string address)
    {
        Platform::Task<std::shared_ptr<grpc::Channel>> opening =
            Engine::GrpcUtils::GetChannel(address, kCertKey);
        auto channel = co_await opening;
        frontend::LookupUserRequest request;
        request.set_userid("someone");
        Engine::CallOptions options;
        options.Metadata = {{"token", "guest.bench.token"}};
        options.Deadline = std::chrono::seconds(30);
        Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> call =
            Engine::UnaryCall::Call<frontend::LookupUserResponse>(channel, "/frontend.UserData/LookupUser",
                                                                  request, std::move(options));
        co_return co_await call;
    }

    std::filesystem::path _root;
    std::unique_ptr<Platform::Content::ContentSystem> _content;
};

// A whole unary call as the frontend client makes it: a new channel with its certificate check, the call on
// 127.0.0.1 with metadata and a deadline, the answer on the main thread.
void BM_UnaryCallOnANewChannel(benchmark::State& state)
{
    CallBenchWorld world;
    world.RoundTrip(); // the first connection
    for (auto _ : state)
    {
        world.RoundTrip();
    }
}
BENCHMARK(BM_UnaryCallOnANewChannel)->Unit(benchmark::kMicrosecond);

// The channel's part of it: the certificate asset loaded through the content system and checked, the channel
// made.
void BM_OpenChannel(benchmark::State& state)
{
    CallBenchWorld world;
    for (auto _ : state)
    {
        world.OpenChannel();
    }
}
BENCHMARK(BM_OpenChannel)->Unit(benchmark::kMicrosecond);

// The call's part of it, on a channel kept open (its connection made once).
void BM_UnaryCallOnAnOpenChannel(benchmark::State& state)
{
    CallBenchWorld world;
    auto channel = Engine::GrpcUtils::CreateChannel(Engine::ChannelAddress::Parse(world.server.Url()));
    world.CallOn(channel);
    for (auto _ : state)
    {
        world.CallOn(channel);
    }
}
BENCHMARK(BM_UnaryCallOnAnOpenChannel)->Unit(benchmark::kMicrosecond);

} // namespace
