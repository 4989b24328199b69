// One process of the real-process ride test:
//   ride_peer server          prints "PORT <port>", waits for the client, spawns the level-object managers
//   and
//                             builds the level (a floor, a belt and a platform on a rail), starts the belt
//                             and the rail ("MOVEALL <tick>") and spawns two runners of the client: one
//                             standing on the belt, one on the platform. After their ride it prints "RIDE
//                             <name> <digest> <x> <y>" for each, its runs of the ride's ticks, and stops the
//                             session.
//   ride_peer client <port>   joins, builds the same level when the managers arrive ("BUILT <tick>"),
//   predicts
//                             its runners and prints the same lines from its own newest runs of those ticks,
//                             and "CORRECTIONS <count>" over the ride.
// The ride's ticks are [spawn + kRideFrom, spawn + kRideFrom + kRideTicks) of the runner's spawn tick.

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "tests/hero/movement/MovingAgent.h"
#include "tests/levelobjects/platform/RideLevelBuilder.h"
#include "tests/levelobjects/platform/RidePrefabs.h"
#include "tests/support/process/RealTimeLoop.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Vantrel;
using namespace Vantrel::Engine;
using namespace Vantrel::Engine::Testing;
using Platform::Vector3;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;
using Vantrel::Testing::RunUntil;

namespace
{

constexpr std::int32_t kRideFrom = 120;
constexpr std::int32_t kRideTicks = 20 * 60;
const Vector3 kBeltAt{-40.0f, 0.0f, 0.0f};
const Vector3 kOnBelt{-48.0f, 0.05f, 0.0f};

void Print(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

struct Templates
{
    Platform::Net::NetworkPrefabTable table;
    NetworkObject* managers = nullptr;
    NetworkObject* runner = nullptr;
};

// What both roles share: the tables, the prefabs, a floor whose top is at y = 0, and the templates.
void Prepare(Templates& t)
{
    AgentManager::Clear();
    StatsManager::Instance().Initialize();
    auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
    Data::DataManager::Instance().ConvertToData(*asset);
    LoadRidePrefabs();
    Platform::GameObject& floor = Platform::GameObject::Create("Ground");
    floor.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<Platform::BoxCollider>().SetSize(Vector3(400.0f, 1.0f, 10.0f));

    Platform::GameObject& managers = Platform::GameObject::Create("RideManagers");
    managers.SetActive(false);
    t.managers = &managers.AddComponent<NetworkObject>("RideManagers");
    managers.AddComponent<PlatformObjectManager>();
    managers.AddComponent<ConveyorBeltManager>();
    managers.AddComponent<OneWayPlatformManager>();
    managers.AddComponent<InteractionRailManager>();
    t.table.Register(*t.managers);

    Platform::GameObject& runner = Platform::GameObject::Create("Runner");
    runner.SetActive(false);
    t.runner = &runner.AddComponent<NetworkObject>("Runner");
    auto& controller = runner.AddComponent<Platform::CharacterController>();
    controller.SetHeight(2.0f);
    controller.SetRadius(0.5f);
    controller.SetCenter({0.0f, 1.0f, 0.0f});
    runner.AddComponent<HeroMovementController>();
    runner.AddComponent<MovingAgent>().fromInput = true;
    Platform::GameObject& model = Platform::GameObject::Create("Model");
    model.transform().SetParent(&runner.transform());
    model.AddComponent<VTObject>();
    model.AddComponent<OrbAcquireDelayTimer>();
    t.table.Register(*t.runner);
}

// The level of both peers, on the peer's copy of the managers: a belt and a platform on a rail.
void BuildLevel(NetworkRunner& peer, Platform::GameObject& managers)
{
    const RideLevelBuilder level(peer, managers);
    level.AddBelt(kBeltAt, 24, 0.4f, ConveyorBeltDirection::Right);
    level.AddRail({0, 4}, {8, 4});
    MovingPlatform& platform = level.AddMovingPlatform({4.0f, 4.0f, 0.0f}, 4);
    if (!level.PutOnRail({4, 4}, RailObjectMode::Normal, platform))
    {
        throw std::runtime_error("the platform is on no rail");
    }
}

class Session final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    PlayerRef joined = PlayerRef::None();
    bool ended = false;

    void OnPlayerJoined(NetworkRunner& runner, PlayerRef player) override
    {
        if (player != runner.LocalPlayer())
        {
            joined = player;
        }
    }
    void OnShutdown(NetworkRunner&, Platform::Net::ShutdownReason) override { ended = true; }
    // The client's runners stand still: every tick's input record asks for nothing.
    void OnInput(NetworkRunner&, Platform::Net::NetworkInput& input) override { input.Set(MoveInput{}); }
};

// The runner's runs of the ride's ticks: its place at the last tick this peer ran, then one FNV-1a digest of
// the state words per tick, "-" for a tick this peer never ran (a client far behind may be set forward by a
// snapshot past some ticks).
std::string RideOf(const MovingAgent& agent)
{
    const std::int32_t from = agent.Object()->SpawnTick().Raw + kRideFrom;
    std::string ticks;
    const std::vector<std::uint32_t>* last = nullptr;
    for (std::int32_t t = from; t < from + kRideTicks; ++t)
    {
        const auto it = agent.words.find(t);
        if (it == agent.words.end())
        {
            ticks += " -";
            continue;
        }
        std::uint64_t digest = 1469598103934665603ull;
        for (std::uint32_t word : it->second)
        {
            digest = (digest ^ word) * 1099511628211ull;
        }
        char text[24];
        std::snprintf(text, sizeof text, " %016llx", static_cast<unsigned long long>(digest));
        ticks += text;
        last = &it->second;
    }
    if (last == nullptr)
    {
        return "none";
    }
    const std::size_t n = last->size();
    char place[64];
    std::snprintf(place, sizeof place, "%.3f %.3f", static_cast<double>(std::bit_cast<float>((*last)[n - 3])),
                  static_cast<double>(std::bit_cast<float>((*last)[n - 2])));
    return place + ticks;
}

NetworkRunner& Start(Templates& t, Platform::Net::GameMode mode, std::uint16_t port,
                     std::shared_ptr<Platform::Net::EnetTransport> transport, Session& session,
                     Platform::Task<Platform::Net::StartGameResult>& start)
{
    NetworkRunner& runner = Platform::GameObject::Create("Session").AddComponent<NetworkRunner>();
    runner.AddCallbacks(session);
    Platform::Net::StartGameArgs args;
    args.Mode = mode;
    args.SessionName = "ride-room";
    args.PlayerCount = 1;
    args.Templates = &t.table;
    args.Address = Platform::Net::NetAddress{"127.0.0.1", port};
    args.Transport = std::move(transport);
    start = runner.StartGame(std::move(args));
    return runner;
}

int RunServer(const std::string& ride)
{
    Platform::Engine engine;
    Templates t;
    Prepare(t);
    Session session;
    Platform::Task<Platform::Net::StartGameResult> start;
    auto transport = std::make_shared<Platform::Net::EnetTransport>();
    NetworkRunner& runner = Start(t, Platform::Net::GameMode::Server, 0, transport, session, start);
    if (!RunUntil(
            engine, [&] { return start.IsCompleted(); }, 10.0) ||
        !runner.IsRunning())
    {
        std::fprintf(stderr, "server: cannot start\n");
        return 1;
    }
    Print("PORT " + std::to_string(transport->BoundPort()));
    if (!RunUntil(
            engine, [&] { return !session.joined.IsNone(); }, 30.0))
    {
        std::fprintf(stderr, "server: the client did not join\n");
        return 2;
    }
    NetworkObject* managers = runner.Spawn(*t.managers);
    if (managers == nullptr)
    {
        std::fprintf(stderr, "server: cannot spawn the managers\n");
        return 3;
    }
    BuildLevel(runner, managers->gameObject());
    // The client builds its copy of the level when the managers reach it; the belt and the rail start a
    // second later, and the test checks that the client had built by then.
    const std::int32_t startAt = runner.Tick().Raw + 60;
    RunUntil(
        engine, [&] { return runner.Tick().Raw >= startAt; }, 10.0);
    managers->GetComponent<ConveyorBeltManager>()->MoveAll();
    managers->GetComponent<InteractionRailManager>()->MoveAll();
    Print("MOVEALL " + std::to_string(runner.Tick().Raw));
    const PlatformObject& platform = *managers->GetComponent<PlatformObjectManager>()->At(0);
    const Vector3 at =
        ride == "belt" ? kOnBelt : platform.transform().Position() + Vector3(0.0f, 0.05f, 0.0f);
    NetworkObject* spawned = runner.Spawn(
        *t.runner, at, Platform::Quaternion::Euler({0.0f, 90.0f, 0.0f}), session.joined,
        [](NetworkRunner&, NetworkObject& o) { o.GetComponent<MovingAgent>()->SetState(NetState::Active); });
    if (spawned == nullptr)
    {
        std::fprintf(stderr, "server: cannot spawn the runner\n");
        return 3;
    }
    const MovingAgent& rider = *spawned->GetComponent<MovingAgent>();
    const std::int32_t until = spawned->SpawnTick().Raw + kRideFrom + kRideTicks;
    // Half a second more, so that the client has the snapshots of the ride's last ticks.
    if (!RunUntil(
            engine, [&] { return runner.Tick().Raw >= until + 30; }, 90.0))
    {
        std::fprintf(stderr, "server: the ride did not end in time\n");
        return 4;
    }
    Print("RIDE " + RideOf(rider));
    runner.Shutdown(false, Platform::Net::ShutdownReason::Ok).Forget();
    RunUntil(
        engine, [&] { return session.ended; }, 5.0);
    runner.RemoveCallbacks(session);
    return 0;
}

int RunClient(std::uint16_t port)
{
    Platform::Engine engine;
    Templates t;
    Prepare(t);
    Session session;
    Platform::Task<Platform::Net::StartGameResult> start;
    NetworkRunner& runner = Start(t, Platform::Net::GameMode::Client, port, nullptr, session, start);
    if (!RunUntil(
            engine, [&] { return start.IsCompleted(); }, 15.0) ||
        !runner.IsRunning())
    {
        std::fprintf(stderr, "client: cannot join\n");
        return 1;
    }
    bool built = false;
    MovingAgent* rider = nullptr;
    std::string ride;
    std::int32_t rideFrom = -1;
    std::optional<std::uint64_t> correctionsBefore;
    std::uint64_t corrections = 0;
    const bool ended = RunUntil(
        engine,
        [&]
        {
            if (session.ended)
            {
                return true;
            }
            for (NetworkObject* object : runner.SpawnedObjects())
            {
                if (!built && object->GetComponent<PlatformObjectManager>() != nullptr)
                {
                    BuildLevel(runner, object->gameObject());
                    built = true;
                    Print("BUILT " + std::to_string(runner.Tick().Raw));
                }
                if (MovingAgent* agent = object->GetComponent<MovingAgent>();
                    agent != nullptr && rider == nullptr)
                {
                    rider = agent;
                    rideFrom = object->SpawnTick().Raw + kRideFrom;
                }
            }
            // Corrections are counted from the first snapshot of the ride on; the runs are read once the
            // snapshots of the whole ride are in, while the runner is still there.
            if (rideFrom >= 0 && !correctionsBefore && runner.Tick().Raw >= rideFrom)
            {
                correctionsBefore = runner.GetPredictionStatistics().Corrections;
            }
            if (correctionsBefore && ride.empty() && runner.Tick().Raw >= rideFrom + kRideTicks + 5)
            {
                ride = RideOf(*rider);
                corrections = runner.GetPredictionStatistics().Corrections - *correctionsBefore;
            }
            return false;
        },
        120.0);
    if (!ended || ride.empty())
    {
        std::fprintf(stderr, "client: the session did not end as expected\n");
        return 2;
    }
    Print("RIDE " + ride);
    Print("CORRECTIONS " + std::to_string(corrections));
    runner.RemoveCallbacks(session);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string role = argc > 1 ? argv[1] : "";
    try
    {
        if (role == "server" && argc > 2 &&
            (std::string(argv[2]) == "belt" || std::string(argv[2]) == "platform"))
        {
            return RunServer(argv[2]);
        }
        if (role == "client" && argc > 2)
        {
            return RunClient(static_cast<std::uint16_t>(std::atoi(argv[2])));
        }
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "ride_peer: %s\n", e.what());
        return 70;
    }
    std::fprintf(stderr, "usage: ride_peer server belt|platform | client <port>\n");
    return 64;
}
