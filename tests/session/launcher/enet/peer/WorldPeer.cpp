// One process of the real-process world-spawn test:
//   world_peer server <uid>...   a dedicated server whose reservation holds the players; prints "PORT
//   <port>",
//                                then "WORLD", "ENTRIES" and "BOTS" lines once every reserved player has its
//                                record, "RECORDS <n>" whenever the number of player records changes, and
//                                ends when every player has left
//   world_peer client <port> leave|stay <file>
//                                a client that prints "SEEN <players> <bots> <entries>" once the session's
//                                records have arrived; "leave" then leaves as soon as the file exists, "stay"
//                                waits to see the leaver's record go, prints "GONE <players> <bots>" and
//                                leaves once the file exists (so no stay client leaves before every other
//                                one has seen only the leaver gone)
// Exit code 0 when the peer got there within its time limit.

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "hero/bots/Bot.h"
#include "modes/MatchPrefabs.h"
#include "modes/bots/BotDataGenerator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkPrefabTable.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"
#include "session/players/Player.h"
#include "session/spawn/VTHeroSpawner.h"
#include "tests/session/launcher/ItemSpawnerDouble.h"
#include "tests/session/launcher/headless/DedicatedServerDoubles.h"
#include "tests/session/support/SessionTestSupport.h"
#include "tests/support/process/RealTimeLoop.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Vantrel;
using namespace Vantrel::Engine;
using namespace Vantrel::Engine::Testing;
using Vantrel::Platform::Net::EnetTransport;
using Vantrel::Platform::Net::NetAddress;
using Vantrel::Platform::Net::NetworkObject;
using Vantrel::Platform::Net::NetworkRunner;
using Vantrel::Testing::RunUntil;

namespace
{

// The room and region a client asks for must equal what FakeServerConfig returns from SessionName
// and Region, since the server opens its session under those.
constexpr const char* kRoom = "server-7";
constexpr const char* kRegion = "asia";

// Standard output into a pipe is buffered in blocks, so without the flush the test would not see
// the PORT line while the server keeps running, and would wait for it in vain.
void Print(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Builds a template with one component of type T beside its network object and registers it in the
// table. The object is made inactive before the components are added, so the template itself is
// not active in this process.
template <class T> NetworkObject& Template(Platform::Net::NetworkPrefabTable& table, const std::string& name)
{
    Platform::GameObject& object = Platform::GameObject::Create(name);
    object.SetActive(false);
    NetworkObject& network = object.AddComponent<NetworkObject>(name);
    object.AddComponent<T>();
    table.Register(network);
    return network;
}

// The same templates in the same order in every process.
WorldTemplates Register(Platform::Net::NetworkPrefabTable& table)
{
    WorldTemplates t;
    t.GameManager = &SessionPrefabs::RegisterGameManager(table, VANTREL_CONTENT_DIR);
    t.GamePhaseManager = &MatchPrefabs::RegisterMatchManagers(table, VANTREL_CONTENT_DIR);
    t.TeamManager = &SessionPrefabs::RegisterTeamManager(table, VANTREL_CONTENT_DIR);
    t.ItemObjectSpawner = &Template<ItemSpawnerDouble>(table, "ItemObjectSpawner");
    t.HeroSpawner = &Template<VTHeroSpawner>(table, "HeroSpawner");
    t.Player = &Template<Player>(table, "Player");
    t.Bot = &Template<Bot>(table, "Bot");
    return t;
}

// Collects the T components of this runner's spawned objects, in the runner's order, skipping null
// slots. The pointers stay owned by their objects, so the waits below call it afresh on each check
// and do not keep a list across engine steps.
template <class T> std::vector<T*> Own(NetworkRunner& runner)
{
    std::vector<T*> found;
    for (NetworkObject* object : runner.SpawnedObjects())
    {
        if (T* component = object != nullptr ? object->GetComponent<T>() : nullptr)
        {
            found.push_back(component);
        }
    }
    return found;
}

// A reservation entry that differs from the others just in its uid, which also serves as the
// nickname.
commons::PlayerEntry Reserved(const std::string& uid)
{
    commons::PlayerEntry entry;
    entry.set_userid(uid);
    entry.set_nickname(uid);
    entry.set_mmr(1100.0f);
    entry.set_ranked(true);
    entry.mutable_selectedhero()->set_heroid("1");
    entry.mutable_selectedhero()->set_selectedskinid("0");
    entry.mutable_selectedhero()->set_level(3);
    return entry;
}

// Goes through three waits, each with its own exit code on a timeout: 1 when the session does not
// start, 2 when the reserved players do not all get a record, 3 when they do not all leave. The
// test doubles are locals handed to global accessors by pointer, so they have to outlive every
// engine step made here.
int RunServer(int argc, char** argv)
{
    Platform::Engine engine;
    const auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
    Data::DataManager::Instance().ConvertToData(*asset);
    // The fixed seed makes the bot draw repeatable from run to run.
    Platform::Random random(19);
    BotDataGenerator generator(Data::DataManager::Instance(), &random);
    Platform::Net::NetworkPrefabTable table;
    const WorldTemplates templates = Register(table);
    FakeSceneManager scenes;
    IGameSceneManager::SetInstance(&scenes);
    FakeServerConfig config;
    // This type leads to the IN_GAME scene, and bots are off in the fake by default, so both
    // fields must be set for a match with a bot.
    config.serverType = "ServerTypeStandard";
    config.botsEnabled = true;
    IDedicatedServerConfig::SetInstance(&config);
    ReservingOrchestrator orchestrator;
    IOrchestratorServiceClient::SetInstance(&orchestrator);

    // The factory returns this same transport, not a new one, so that the port it was bound to can
    // be read from it once the session runs.
    auto transport = std::make_shared<EnetTransport>();
    NetworkConnectionSettings& settings = NetworkConnectionSettings::Instance();
    settings.SetTemplates(&table);
    // Port 0 lets the system pick a free port, so test runs side by side do not collide.
    settings.SetAddress(NetAddress{"127.0.0.1", 0});
    settings.SetTransportFactory([transport] { return transport; });

    // Templates and generator are handed over before the engine is stepped for the first time in
    // the wait below.
    GameLauncher& launcher = Platform::GameObject::Create("GameLauncher").AddComponent<GameLauncher>();
    launcher.SetWorldTemplates(templates);
    launcher.SetBotGenerator(&generator);
    // Looks the runner up anew on each call and gives null while there is no session or it is not
    // running. The places that dereference the result directly do so right after a wait that has
    // just seen it non-null.
    const auto runner = []() -> NetworkRunner*
    {
        SessionLauncher* session = SessionLauncher::Instance();
        NetworkRunner* r = session != nullptr ? session->Runner() : nullptr;
        return r != nullptr && r->IsRunning() ? r : nullptr;
    };
    if (!RunUntil(
            engine, [&] { return runner() != nullptr && !Own<GameManager>(*runner()).empty(); }, 20.0))
    {
        std::fprintf(stderr, "server: cannot start\n");
        return 1;
    }
    // Printed after the game manager exists, so a client started on this line meets a session that
    // already has it.
    Print("PORT " + std::to_string(transport->BoundPort()));
    // The orchestrator's standby answer: the players, then the room with its map.
    orchestrator.players.emplace();
    // The uids start at index 2, after program name and role. Nothing steps the engine between
    // creating the list and filling it, so the next step finds it complete.
    for (int i = 2; i < argc; ++i)
    {
        orchestrator.players->push_back(Reserved(argv[i]));
    }
    // Starting from the launcher's own room keeps its name and region; just the map fields are
    // replaced. Assigning the result to the game manager comes after the players are in place,
    // because the room is what ends the wait for the reservation.
    GameManager& gm = *Own<GameManager>(*runner()).front();
    NetworkRoomInfo room = SessionLauncher::Instance()->LauncherArgs().RoomInfo;
    room.MapCreatorId = NetworkRoomInfo::OfficialCreatorId;
    room.MapName = "Tower";
    gm.RoomInfo = room;
    // With the arguments "server a:1 b:2 c:3" argc is 5, which gives 3. Bots are counted
    // separately through their own record type.
    const auto humans = static_cast<std::size_t>(argc - 2);
    if (!RunUntil(
            engine, [&] { return runner() != nullptr && Own<Player>(*runner()).size() == humans; }, 60.0))
    {
        std::fprintf(stderr, "server: the players did not all join\n");
        return 2;
    }
    std::string world;
    for (Platform::Transform* child : launcher.SessionObjectsRoot()->Children())
    {
        world += (world.empty() ? "" : " ") + child->gameObject().Name();
    }
    Print("WORLD " + world);
    std::string entries;
    for (const auto& [key, info] : gm.AllPlayerInfo.Entries())
    {
        // Gives pairs such as "0:a:1", where 0 is the key and "a:1" the uid, which has a colon of
        // its own.
        entries += (entries.empty() ? "" : " ") + std::to_string(key) + ":" + info.Uid.ToString();
    }
    Print("ENTRIES " + entries);
    std::string bots;
    for (Bot* bot : Own<Bot>(*runner()))
    {
        bots += (bots.empty() ? "" : " ") + std::to_string(bot->PlayerRef().PlayerId());
    }
    Print("BOTS " + bots);
    // Starts at the number just waited for, so the loop below prints on a change and not on its
    // first check.
    std::size_t shown = humans;
    Print("RECORDS " + std::to_string(shown));
    const bool allLeft = RunUntil(
        engine,
        [&]
        {
            NetworkRunner* r = runner();
            // A runner that is gone or has stopped counts as zero records, so the end of the
            // session also ends the wait.
            const std::size_t now = r != nullptr ? Own<Player>(*r).size() : 0;
            if (now != shown)
            {
                shown = now;
                Print("RECORDS " + std::to_string(shown));
            }
            return now == 0;
        },
        60.0);
    // The accessors point at locals of this function and are cleared before those are destroyed.
    IOrchestratorServiceClient::SetInstance(nullptr);
    IDedicatedServerConfig::SetInstance(nullptr);
    IGameSceneManager::SetInstance(nullptr);
    return allLeft ? 0 : 3;
}

// Joins, waits for the full session, optionally watches the leaver go, then waits for its signal
// file and shuts down. Exit codes 1 to 4 tell which of these waits failed. The file is the leave
// signal for the leaver and the done signal for a client that stays.
int RunClient(std::uint16_t port, bool leaves, const std::filesystem::path& leaveSignal)
{
    Platform::Engine engine;
    Platform::Net::NetworkPrefabTable table;
    // The returned templates are not needed here: the client uses the filled table, while the
    // server also passes the templates to its launcher.
    Register(table);
    Platform::GameObject& object = Platform::GameObject::Create("Client");
    NetworkRunner& runner = object.AddComponent<NetworkRunner>();
    Platform::Net::StartGameArgs args;
    args.Mode = Platform::Net::GameMode::Client;
    args.SessionName = kRoom;
    args.Region = kRegion;
    args.Address = NetAddress{"127.0.0.1", port};
    args.Templates = &table;
    Platform::Task<Platform::Net::StartGameResult> start = runner.StartGame(std::move(args));
    // The result is read after the task has completed; on a timeout the first half is already true
    // and GetResult is not called.
    if (!RunUntil(
            engine, [&] { return start.IsCompleted(); }, 20.0) ||
        !start.GetResult().Ok)
    {
        std::fprintf(stderr, "client: cannot join\n");
        return 1;
    }
    // Zero until the game manager has arrived, so the wait below can call this from its first
    // step.
    const auto entries = [&]
    {
        const std::vector<GameManager*> games = Own<GameManager>(runner);
        return games.empty() ? std::size_t{0} : games.front()->AllPlayerInfo.Count();
    };
    // Records and the manager's entries are checked together, as seeing one does not prove the
    // others are there. The numbers fit three reserved players and one bot, giving 3 + 1 = 4
    // entries; another line-up in the test needs them changed here.
    if (!RunUntil(
            engine,
            [&] { return Own<Player>(runner).size() == 3 && !Own<Bot>(runner).empty() && entries() == 4; },
            60.0))
    {
        std::fprintf(stderr, "client: the session's records did not arrive\n");
        return 2;
    }
    Print("SEEN " + std::to_string(Own<Player>(runner).size()) + " " +
          std::to_string(Own<Bot>(runner).size()) + " " + std::to_string(entries()));
    // Three players less the leaver makes 2. A client that stays must see this before it looks for
    // its file.
    if (!leaves)
    {
        if (!RunUntil(
                engine, [&] { return Own<Player>(runner).size() == 2; }, 60.0))
        {
            std::fprintf(stderr, "client: the leaver's record stayed\n");
            return 3;
        }
        Print("GONE " + std::to_string(Own<Player>(runner).size()) + " " +
              std::to_string(Own<Bot>(runner).size()));
    }
    // The existence of the file is the whole signal; its content is not read.
    if (!RunUntil(
            engine, [&] { return std::filesystem::exists(leaveSignal); }, 60.0))
    {
        std::fprintf(stderr, "client: never told to leave\n");
        return 4;
    }
    // Shutdown is a task, so the engine is stepped until it completes, for ten seconds at most.
    Platform::Task<> shutdown = runner.Shutdown(true, Platform::Net::ShutdownReason::Ok);
    RunUntil(
        engine, [&] { return shutdown.IsCompleted(); }, 10.0);
    return 0;
}

} // namespace

// The server role is handled first because its argument 2 is a uid, not a port. A client needs
// exactly five arguments, such as "world_peer client 5000 stay /tmp/done"; otherwise the mode
// stays empty and the call ends in the usage text with 64, a code the two roles do not use.
int main(int argc, char** argv)
{
    const std::string role = argc > 1 ? argv[1] : "";
    if (role == "server")
    {
        return RunServer(argc, argv);
    }
    const auto port = argc > 2 ? static_cast<std::uint16_t>(std::atoi(argv[2])) : std::uint16_t{0};
    const std::string how = argc == 5 ? argv[3] : "";
    if (role == "client" && (how == "stay" || how == "leave"))
    {
        return RunClient(port, how == "leave", std::filesystem::path(argv[4]));
    }
    std::fprintf(stderr, "usage: world_peer server <uid>... | client <port> leave|stay <file>\n");
    return 64;
}
