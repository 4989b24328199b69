// One process of the real-process match test:
//   match_peer host <clients>     hosts a main match: prints "PORT <port>", waits for the clients, runs one
//                                 round to the game result and prints "ENTER <phase>" for each phase entered
//                                 and "RESULT <player id> <gold>" for its own result
//   match_peer client <port>      joins, follows the phases ("ENTER <phase>") and prints its own result
// Exit code 0 when the peer got there within its time limit.

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "modes/GameModeManager.h"
#include "modes/GamePhaseName.h"
#include "modes/MatchPrefabs.h"
#include "modes/phases/GamePhaseManager.h"
#include "modes/sync/InGameRaceResultSyncManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/toolkit/EventBus.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "tests/support/match/MatchParticipant.h"
#include "tests/support/match/MatchRunner.h"
#include "tests/support/process/RealTimeLoop.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Vantrel;
using namespace Vantrel::Engine;
using namespace Vantrel::Engine::Testing;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;
using Vantrel::Testing::RunUntil;

namespace
{

// Output to a pipe is normally held in a buffer, so each line is flushed. Otherwise the port line
// could stay inside the host while it waits for clients that cannot start without it.
void Print(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Prints every phase this peer enters.
class PhaseLog final : public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    // Registration lasts as long as the object, so it has to exist before the session starts for
    // the first phase entry to be printed.
    PhaseLog() { Platform::EventBus::Register<GamePhaseChangedEvent>(*this); }
    ~PhaseLog() override { Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this); }
    PhaseLog(const PhaseLog&) = delete;
    PhaseLog& operator=(const PhaseLog&) = delete;
    void OnEvent(const GamePhaseChangedEvent& event) override
    {
        Print("ENTER " + std::string(GamePhaseName(event.Phase)));
    }
};

// Non-owning pointers to the templates registered in the prefab table. The host spawns from them;
// a client needs the registration alone and drops the result.
struct Templates
{
    NetworkObject* game = nullptr;
    NetworkObject* match = nullptr;
    NetworkObject* participant = nullptr;
    NetworkObject* runner = nullptr;
};

// Builds a participant or runner template in code. The object is switched off before any component
// is added, and it is registered once its components are complete.
NetworkObject& Template(Platform::Net::NetworkPrefabTable& table, const std::string& name, bool runner)
{
    Platform::GameObject& object = Platform::GameObject::Create(name);
    object.SetActive(false);
    NetworkObject& network = object.AddComponent<NetworkObject>(name);
    if (runner)
    {
        object.AddComponent<MatchRunner>();
        object.AddComponent<Platform::CharacterController>();
        object.AddComponent<HeroMovementController>();
        // The orb timer and the VTObject sit on a child of the runner, not on the object that
        // carries the NetworkObject.
        Platform::GameObject& model = Platform::GameObject::Create("Model");
        model.transform().SetParent(&object.transform());
        model.AddComponent<VTObject>();
        model.AddComponent<OrbAcquireDelayTimer>();
    }
    else
    {
        object.AddComponent<MatchParticipant>();
    }
    table.Register(network);
    return network;
}

// What both roles share: the tables, the mode rules, a floor, and the templates in the same order.
Templates Prepare(Platform::Net::NetworkPrefabTable& table)
{
    // The stats and data tables are filled before the mode is set and before any manager template
    // is registered.
    StatsManager::Instance().Initialize();
    auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
    Data::DataManager::Instance().ConvertToData(*asset);
    Platform::GameObject::Create("GameModeManager")
        .AddComponent<GameModeManager>()
        .SetMode(Data::ModeType::Main);
    Platform::GameObject& floor = Platform::GameObject::Create("Floor");
    floor.transform().SetPosition(Platform::Vector3(0.0f, -1.0f, 0.0f));
    // Wide enough in x to lie under the runners, which the host places at 0, 2, 4 and so on.
    floor.AddComponent<Platform::BoxCollider>().SetSize(Platform::Vector3(200.0f, 1.0f, 20.0f));
    Templates t;
    t.game = &SessionPrefabs::RegisterGameManager(table, VANTREL_CONTENT_DIR);
    t.match = &MatchPrefabs::RegisterMatchManagers(table, VANTREL_CONTENT_DIR);
    t.participant = &Template(table, "Participant", false);
    t.runner = &Template(table, "Runner", true);
    return t;
}

// Begins hosting or joining and returns at once. The task handed back through start completes
// while the engine is stepped, so the caller has to run the loop before using the session. The
// arguments hold a plain pointer to the table, which therefore has to outlive the runner.
NetworkRunner& Start(Platform::Net::NetworkPrefabTable& table, Platform::Net::GameMode mode,
                     std::uint16_t port, std::shared_ptr<Platform::Net::EnetTransport> transport,
                     Platform::Task<Platform::Net::StartGameResult>& start)
{
    NetworkRunner& runner = Platform::GameObject::Create("Runner").AddComponent<NetworkRunner>();
    Platform::Net::StartGameArgs args;
    args.Mode = mode;
    args.SessionName = "match-room";
    args.Templates = &table;
    // Loopback, since all peers run on one machine. The host passes port 0 to be given a free one,
    // so parallel runs do not collide.
    args.Address = Platform::Net::NetAddress{"127.0.0.1", port};
    args.Transport = std::move(transport);
    start = runner.StartGame(std::move(args));
    return runner;
}

// Returns the first component of type T among the spawned objects, or null when there is none yet,
// as on a client the match objects have not reached.
template <class T> T* Find(NetworkRunner& runner)
{
    for (NetworkObject* object : runner.SpawnedObjects())
    {
        if (T* found = object->GetComponent<T>())
        {
            return found;
        }
    }
    return nullptr;
}

// Drives the whole match from the host. Each stage has its own exit code: 1 for no start, 2 for
// missing clients, 3 when the race does not begin, 4 when no result comes and 0 for success.
int RunHost(int clients)
{
    Platform::Engine engine;
    Platform::Net::NetworkPrefabTable table;
    const Templates templates = Prepare(table);
    // Declared after the engine and the table, so it unregisters before either of them is
    // destroyed.
    PhaseLog log;
    Platform::Task<Platform::Net::StartGameResult> start;
    // Kept in a variable as well as given to the runner, because the port is known only after the
    // start and is read back from here.
    auto transport = std::make_shared<Platform::Net::EnetTransport>();
    NetworkRunner& runner = Start(table, Platform::Net::GameMode::Host, 0, transport, start);
    // A completed task may also be a failed start, so IsRunning is asked as well.
    if (!RunUntil(
            engine, [&] { return start.IsCompleted(); }, 10.0) ||
        !runner.IsRunning())
    {
        std::fprintf(stderr, "host: cannot start\n");
        return 1;
    }
    Print("PORT " + std::to_string(transport->BoundPort()));
    // The host counts as a player too: two clients mean waiting for three active players.
    if (!RunUntil(
            engine, [&] { return static_cast<int>(runner.ActivePlayers().size()) == clients + 1; }, 60.0))
    {
        std::fprintf(stderr, "host: the clients did not join\n");
        return 2;
    }
    runner.Spawn(*templates.game);
    NetworkObject* match = runner.Spawn(*templates.match);
    for (PlayerRef player : runner.ActivePlayers())
    {
        // One participant per player, the host included, with hero and lives set in the spawn
        // callback.
        runner.Spawn(*templates.participant, std::nullopt, std::nullopt, player,
                     [](NetworkRunner&, NetworkObject& o)
                     {
                         auto& p = *o.GetComponent<MatchParticipant>();
                         p.Hero = 1;
                         p.Lives = 1;
                     });
    }
    GamePhaseManager& phases = *match->GetComponent<GamePhaseManager>();
    // The clients take a moment to receive the match's objects.
    RunUntil(
        engine, [] { return false; }, 1.0);
    phases.ChangeState(GamePhase::Loading);
    // A condition that is never true turns RunUntil into a plain wait that keeps the engine and
    // the network running; its false result is expected and ignored.
    RunUntil(
        engine, [] { return false; }, 0.5);
    // Sets the runners two units apart so they do not start inside one another: three players
    // stand at x 0, 2 and 4.
    float x = 0.0f;
    for (PlayerRef player : runner.ActivePlayers())
    {
        runner.Spawn(*templates.runner, Platform::Vector3(x, 0.0f, 0.0f), std::nullopt, player,
                     [](NetworkRunner&, NetworkObject& o)
                     {
                         auto& r = *o.GetComponent<MatchRunner>();
                         r.DataID = 1;
                         r.SetState(NetState::Active);
                     });
        x += 2.0f;
    }
    // Called once the runners are there; the phase then has 30 seconds to get through the
    // countdown to Running.
    GameModeManager::Current()->InGameSceneReady();
    if (!RunUntil(
            engine, [&] { return phases.CurrentPhase() == GamePhase::Running; }, 30.0))
    {
        std::fprintf(stderr, "host: the countdown did not end in the race\n");
        return 3;
    }
    RunUntil(
        engine, [] { return false; }, 0.5);
    // Taken as a copy, so the loop stays valid even if a death changes the registry's own list.
    const std::vector<IAgent*> agents = AgentManager::AllAgents();
    for (IAgent* agent : agents)
    {
        // All runners but the host's die, which leaves one racer: with three players two fall and
        // the race can be decided.
        if (agent->PlayerRef() != runner.LocalPlayer())
        {
            agent->OnDead();
        }
    }
    InGameRaceResultSyncManager& results = *match->GetComponent<InGameRaceResultSyncManager>();
    // Waits for both the host's own result and the end of the game result phase, since leaving on
    // the first could cut the last phase short.
    if (!RunUntil(
            engine, [&] { return results.ResultsReceived() >= 1 && results.IsGameResultEnd(); }, 30.0))
    {
        std::fprintf(stderr, "host: no game result\n");
        return 4;
    }
    // The test compares this text as a whole, so the order, player id and then gold, and the
    // single space matter.
    Print("RESULT " + std::to_string(results.LastOwnResult().PlayerRef.PlayerId()) + " " +
          std::to_string(results.LastOwnResult().Gold));
    // Long enough for the clients to hear of it.
    RunUntil(
        engine, [] { return false; }, 4.0);
    return 0;
}

// Joins and then just steps the engine; phases and results arrive from the host. Exit code 1 means
// it could not join, 2 that no result came in time.
int RunClient(std::uint16_t port)
{
    Platform::Engine engine;
    Platform::Net::NetworkPrefabTable table;
    // Registers the same templates as the host, so that objects spawned there can be built here.
    Prepare(table);
    PhaseLog log;
    Platform::Task<Platform::Net::StartGameResult> start;
    NetworkRunner& runner = Start(table, Platform::Net::GameMode::Client, port,
                                  std::make_shared<Platform::Net::EnetTransport>(), start);
    if (!RunUntil(
            engine, [&] { return start.IsCompleted(); }, 20.0) ||
        !runner.IsRunning())
    {
        std::fprintf(stderr, "client: cannot join\n");
        return 1;
    }
    InGameRaceResultSyncManager* results = nullptr;
    const bool done = RunUntil(
        engine,
        [&]
        {
            // The search is repeated until the manager has arrived, and the pointer is then kept.
            // It is declared outside the condition because the result is read through it
            // afterwards.
            results = results != nullptr ? results : Find<InGameRaceResultSyncManager>(runner);
            return results != nullptr && results->ResultsReceived() >= 1 && results->IsGameResultEnd();
        },
        60.0);
    if (!done)
    {
        std::fprintf(stderr, "client: no game result\n");
        return 2;
    }
    Print("RESULT " + std::to_string(results->LastOwnResult().PlayerRef.PlayerId()) + " " +
          std::to_string(results->LastOwnResult().Gold));
    // Lets the test check that the result above belongs to this very client.
    Print("LOCAL " + std::to_string(runner.LocalPlayer().PlayerId()));
    return 0;
}

} // namespace

// Picks the role from the first argument. An unknown role or a missing second argument ends in the
// usage text and a code that neither role returns.
int main(int argc, char** argv)
{
    const std::string role = argc > 1 ? argv[1] : "";
    if (role == "host" && argc > 2)
    {
        return RunHost(std::atoi(argv[2]));
    }
    if (role == "client" && argc > 2)
    {
        return RunClient(static_cast<std::uint16_t>(std::atoi(argv[2])));
    }
    std::fprintf(stderr, "usage: match_peer host <clients> | client <port>\n");
    return 64;
}
