// The local services' cost per call (target: under 100 µs): a sign-in (Sync) and a purchase as a client makes
// them, over gRPC on 127.0.0.1, with the accounts in memory and with a state file written before each answer;
// and the account store's own work for a purchase, without the transport.
#include "definition/shop.grpc.pb.h"
#include "definition/sync.grpc.pb.h"
#include "tools/localservices/AccountStore.h"
#include "tools/localservices/LocalServicesServer.h"
#include "tools/localservices/ScenarioReader.h"

#include <benchmark/benchmark.h>
#include <grpcpp/client_context.h>
#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <filesystem>
#include <random>

using namespace Vantrel;

namespace
{

std::string BenchUserId(int seed)
{
    std::string id = "bench" + std::to_string(seed);
    id.append(28 - id.size(), 'y');
    return id;
}

std::string BenchToken(const std::string& userId)
{
    return "guest." + userId + ".0123456789abcdefghijABCDEFGHIJ01";
}

// The services on 127.0.0.1, with or without a state file in a folder of their own.
class LocalServicesBenchWorld
{
public:
    explicit LocalServicesBenchWorld(bool withState)
    {
        std::optional<std::filesystem::path> state;
        if (withState)
        {
            std::random_device random;
            _folder =
                std::filesystem::temp_directory_path() / ("vantrel-local-bench-" + std::to_string(random()));
            std::filesystem::create_directories(_folder);
            state = _folder / "state.json";
        }
        _server = std::make_unique<LocalServices::LocalServicesServer>(
            LocalServices::ScenarioReader::ReadFile(VANTREL_LOCAL_SCENARIO), state,
            ScriptedBackend::ServerOptions{}, nullptr);
        _channel = grpc::CreateChannel(_server->Address(), grpc::InsecureChannelCredentials());
    }

    ~LocalServicesBenchWorld()
    {
        _server.reset();
        if (!_folder.empty())
        {
            std::filesystem::remove_all(_folder);
        }
    }

    const std::shared_ptr<grpc::Channel>& Channel() const { return _channel; }

private:
    std::filesystem::path _folder;
    std::unique_ptr<LocalServices::LocalServicesServer> _server;
    std::shared_ptr<grpc::Channel> _channel;
};

void BM_LocalServicesSync(benchmark::State& state)
{
    LocalServicesBenchWorld world(state.range(0) != 0);
    auto stub = frontend::Sync::NewStub(world.Channel());
    const std::string token = BenchToken(BenchUserId(1));
    frontend::SyncRequest request;
    frontend::SyncResponse answer;
    for (auto _ : state)
    {
        grpc::ClientContext context;
        context.AddMetadata("token", token);
        if (!stub->Sync(&context, request, &answer).ok())
        {
            state.SkipWithError("Sync failed");
            break;
        }
    }
    state.SetLabel(state.range(0) != 0 ? "with state file" : "in memory");
}
BENCHMARK(BM_LocalServicesSync)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LocalServicesPurchase(benchmark::State& state)
{
    LocalServicesBenchWorld world(state.range(0) != 0);
    auto sync = frontend::Sync::NewStub(world.Channel());
    auto shop = frontend::Shop::NewStub(world.Channel());
    frontend::PurchaseRequest request;
    request.set_productid("gem_100"); // 2000 gold
    frontend::PurchaseResponse answer;
    int player = 0;
    int left = 0;
    std::string token;
    for (auto _ : state)
    {
        if (left == 0)
        {
            // A new player, with gold for one purchase (3000), whose sign-in is not measured.
            state.PauseTiming();
            token = BenchToken(BenchUserId(++player));
            grpc::ClientContext context;
            context.AddMetadata("token", token);
            frontend::SyncResponse synced;
            sync->Sync(&context, frontend::SyncRequest(), &synced);
            left = 1;
            state.ResumeTiming();
        }
        grpc::ClientContext context;
        context.AddMetadata("token", token);
        if (!shop->Purchase(&context, request, &answer).ok())
        {
            state.SkipWithError("Purchase failed");
            break;
        }
        --left;
    }
    state.SetLabel(state.range(0) != 0 ? "with state file" : "in memory");
}
BENCHMARK(BM_LocalServicesPurchase)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_AccountStorePurchase(benchmark::State& state)
{
    const auto scenario = LocalServices::ScenarioReader::ReadFile(VANTREL_LOCAL_SCENARIO);
    LocalServices::AccountStore store(scenario);
    const std::string userId = BenchUserId(1);
    store.SignIn(userId);
    std::vector<frontend::RewardClaimEntry> granted;
    for (auto _ : state)
    {
        granted.clear();
        // gold_1000 for 10 gems, then gem_100 for 2000 gold... balanced so the account never runs dry.
        store.Purchase(userId, "gold_1000", granted);
        store.Purchase(userId, "gold_1000", granted);
        store.Purchase(userId, "gem_100", granted);
        benchmark::DoNotOptimize(granted.data());
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_AccountStorePurchase)->Unit(benchmark::kMicrosecond);

} // namespace
