// Costs of the session runtime.
//
//   BM_PooledAcquireRelease   one acquisition and release, through the session's network object pool, of a
//   warm
//                             runner and of a warm networked effect (the pair the target counts; under 5 µs).
//                             Counter "instantiated": copies made during the run (must stay 0).
//   BM_DedicatedServerSessionTick
//                             the per-tick work of a dedicated server's session objects with four players:
//                             the game manager with its loading barrier, the team manager and the four player
//                             records, as the runner calls them each tick (target under 20 µs).

#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/Networked.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/pools/NetworkObjectPool.h"
#include "session/teams/TeamManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace Game = Vantrel::Engine;
using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Net;

namespace
{

// Raised by the copy constructor of Counted and never reset; a benchmark takes the difference
// between two readings.
std::shared_ptr<int> g_copies = std::make_shared<int>(0);

// A networked component that counts the copies made of it, with a few words of state like a runner's.
class Counted final : public Cloneable<Counted, NetworkBehaviour>
{
public:
    // Both members are given the object they belong to. The copy constructor names only the base,
    // so in a copy they are built anew by these initializers with the copy's own address, and are
    // not copied from the source.
    Networked<std::int32_t> Hp{this, "Hp"};
    Networked<float> Speed{this, "Speed"};
    Counted() = default;
    Counted(const Counted& other) : Cloneable(other) { ++*g_copies; }
};

// Makes an object with a network identity and a counting component, and registers it in the table.
// The name goes to both the object and its NetworkObject, and the pool benchmark later looks up
// its ids by the same names.
NetworkObject& MakeTemplate(NetworkPrefabTable& table, const char* name)
{
    GameObject& object = GameObject::Create(name);
    // Comes before the components are added, so they are attached to an inactive object.
    object.SetActive(false);
    NetworkObject& network = object.AddComponent<NetworkObject>(name);
    object.AddComponent<Counted>();
    table.Register(network);
    return network;
}

void BM_PooledAcquireRelease(benchmark::State& state)
{
    // Declared first and so destroyed last, after the table and the other locals.
    Vantrel::Platform::Engine engine;
    NetworkPrefabTable table;
    NetworkObject& runnerTemplate = MakeTemplate(table, "Runner");
    NetworkObject& effectTemplate = MakeTemplate(table, "Effect");
    GameObject& launcher = GameObject::Create("SessionLauncher");
    auto& pool = launcher.AddComponent<Game::NetworkObjectPool>();
    pool.SetTemplates(&table);
    auto& runner = launcher.AddComponent<NetworkRunner>();
    StartGameArgs args;
    args.Mode = GameMode::Single;
    args.Templates = &table;
    args.ObjectProvider = &pool;
    Task<StartGameResult> start = runner.StartGame(args);
    // StartGame returns a task and not a finished result, so the engine is stepped once before the
    // pools are filled and used.
    engine.Step(1.0f / 60.0f);
    // The loop holds one runner at a time and returns it before the next iteration, so one
    // instance is enough.
    pool.MakePool("Runner/Vuva", runnerTemplate, 1);
    pool.MakePool("Effect/Spark", effectTemplate, Game::NetworkObjectPool::POOL_SIZE);
    NetworkPrefabId runnerId;
    NetworkPrefabId effectId;
    table.TryGetId("Runner", runnerId);
    table.TryGetId("Effect", effectId);
    // Read after the pools are made, so the copies that fill them are not counted.
    const int before = *g_copies;
    for (auto _ : state)
    {
        // One iteration covers two acquisitions and two releases. Both objects are held together
        // and both go back before it ends, so each iteration finds the pools as the last one did.
        NetworkObject* hero = pool.AcquireInstance(runner, runnerId);
        NetworkObject* effect = pool.AcquireInstance(runner, effectId);
        pool.ReleaseInstance(runner, *effect, false);
        pool.ReleaseInstance(runner, *hero, false);
        benchmark::DoNotOptimize(hero);
        benchmark::DoNotOptimize(effect);
    }
    state.counters["instantiated"] = static_cast<double>(*g_copies - before);
}
BENCHMARK(BM_PooledAcquireRelease);

// Stands in for the service with a list in memory. Players hands out a pointer to that list, so
// entries added after the instance is set are seen too.
class ReservedPlayers final : public Game::IOrchestratorServiceClient
{
public:
    std::vector<commons::PlayerEntry> players;
    const std::vector<commons::PlayerEntry>* Players() const override { return &players; }
};

// Builds a server and four clients in one process, spawns the session objects on the server, and
// then times only direct calls to their per-tick method. Engine steps and network traffic stay in
// the set-up.
void BM_DedicatedServerSessionTick(benchmark::State& state)
{
    Vantrel::Platform::Engine engine;
    NetworkPrefabTable table;
    NetworkObject& gameTemplate = Game::SessionPrefabs::RegisterGameManager(table, VANTREL_CONTENT_DIR);
    NetworkObject& teamTemplate = Game::SessionPrefabs::RegisterTeamManager(table, VANTREL_CONTENT_DIR);
    NetworkObject& playerTemplate = MakeTemplate(table, "Player");
    auto network = LoopbackNetwork::Create();
    std::vector<Task<StartGameResult>> starts;
    // Starts a peer on the shared table and loopback network, under the one session name. The
    // tasks are kept in a list outside the lambda, so they outlive the call that started them.
    auto startPeer = [&](GameMode mode) -> NetworkRunner&
    {
        NetworkRunner& runner = GameObject::Create("Runner").AddComponent<NetworkRunner>();
        StartGameArgs args;
        args.Mode = mode;
        args.SessionName = "bench";
        args.Templates = &table;
        args.Transport = network->CreateTransport();
        starts.push_back(runner.StartGame(args));
        return runner;
    };
    NetworkRunner& server = startPeer(GameMode::Server);
    // The server gets a step of its own before the first client asks to join.
    engine.Step(1.0f / 60.0f);
    std::vector<NetworkRunner*> clients;
    for (int i = 0; i < 4; ++i)
    {
        clients.push_back(&startPeer(GameMode::Client));
    }
    // 120 steps of 1/60 s are 2 simulated seconds for the clients to join; their LocalPlayer
    // values are needed below.
    for (int frame = 0; frame < 120; ++frame)
    {
        engine.Step(1.0f / 60.0f);
    }
    ReservedPlayers reserved;
    // The global holds a plain pointer to a local object, so it must be cleared before this
    // function returns.
    Game::IOrchestratorServiceClient::SetInstance(&reserved);
    NetworkObject* game = server.Spawn(gameTemplate);
    NetworkObject* teams = server.Spawn(teamTemplate);
    std::vector<NetworkObject*> sessionObjects{game, teams};
    for (NetworkRunner* client : clients)
    {
        // The entry is added before the player's object is spawned. A raw value of 3 gives the id
        // "user-3".
        reserved.players.emplace_back().set_userid("user-" +
                                                   std::to_string(client->LocalPlayer().RawValue()));
        sessionObjects.push_back(
            server.Spawn(playerTemplate, std::nullopt, std::nullopt, client->LocalPlayer()));
        teams->GetComponent<Game::TeamManager>()->NewTeam(client->LocalPlayer());
    }
    game->GetComponent<Game::GameManager>()->SetMap(Game::NetworkRoomInfo::OfficialCreatorId, "Tower");
    engine.Step(1.0f / 60.0f);
    // The behaviours are collected once, with the game manager's first, then the team manager's
    // and then the players', so the timed loop does not pay for finding them.
    std::vector<NetworkBehaviour*> behaviours;
    for (NetworkObject* object : sessionObjects)
    {
        for (NetworkBehaviour* behaviour : object->NetworkedBehaviours())
        {
            behaviours.push_back(behaviour);
        }
    }
    for (auto _ : state)
    {
        for (NetworkBehaviour* behaviour : behaviours)
        {
            behaviour->FixedUpdateNetwork();
        }
        // Makes the compiler treat memory as read, so the writes of the calls cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.counters["behaviours"] = static_cast<double>(behaviours.size());
    // The library may call this function several times to settle the iteration count, so the
    // global state is undone here: the pointer to the local list and the player manager.
    Game::IOrchestratorServiceClient::SetInstance(nullptr);
    Game::PlayerManager::ResetPlayerManager();
}
BENCHMARK(BM_DedicatedServerSessionTick);

} // namespace
