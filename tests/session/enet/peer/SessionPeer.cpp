// One process of the real-process session test:
//   session_peer server <reserved uid>...   a dedicated server of the room; prints "PORT <port>", then
//                                           "READY" once it has declared every reserved player ready
//   session_peer client <port> <uid>        a client that joins, passes the loading barrier, reports loaded
//                                           with its user id and prints "SYNCED", "LOADED" and "SWITCHED"
// Exit code 0 when the peer got there within its time limit.

#include "match/core/backend/IAuthManager.h"
#include "platform/engine/Engine.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkPrefabTable.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"
#include "session/teams/TeamManager.h"
#include "tests/session/game/GameTestSupport.h"
#include "tests/support/process/RealTimeLoop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace Vantrel;
using namespace Vantrel::Engine;
using namespace Vantrel::Engine::Testing;
using Vantrel::Platform::Net::EnetTransport;
using Vantrel::Platform::Net::NetAddress;

using Vantrel::Testing::RunUntil;

namespace
{

// Both roles launch with this room name, so the client asks for the very room the server opened.
constexpr const char* kRoom = "enet-room";

// Flushes after each line because stdout is usually block-buffered when it is a pipe. Without the
// flush, a parent process waiting for "PORT" would see nothing while this process is still
// running.
void Print(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Stands in for a signed-in user whose id comes from the command line. Only the client role
// installs one.
class FixedAuth final : public IAuthManager
{
public:
    explicit FixedAuth(std::string uid) : _uid(std::move(uid)) {}
    std::string Uid() const override { return _uid; }
    bool HasSignedInUser() const override { return true; }

private:
    std::string _uid;
};

// Borrowed pointers to the objects that Register creates or obtains; nothing is freed through
// them.
struct Templates
{
    NetworkObject* game = nullptr;
    NetworkObject* teams = nullptr;
    NetworkObject* participant = nullptr;
};

// Server and client both run this before launching, so that an object the server spawns has a
// matching template on the client to be built from.
Templates Register(Platform::Net::NetworkPrefabTable& table)
{
    Templates t;
    t.game = &SessionPrefabs::RegisterGameManager(table, VANTREL_CONTENT_DIR);
    t.teams = &SessionPrefabs::RegisterTeamManager(table, VANTREL_CONTENT_DIR);
    Platform::GameObject& object = Platform::GameObject::Create("Participant");
    // Made inactive before it gets its components, so that the template itself stays dormant and
    // only spawned copies take part in the session.
    object.SetActive(false);
    t.participant = &object.AddComponent<NetworkObject>("Participant");
    object.AddComponent<NetParticipant>();
    table.Register(*t.participant);
    return t;
}

// Looks through the whole record of switches, not just the last one, so switches to other scenes
// before or after do not change the answer.
bool SwitchedToTheRace(const FakeSceneManager& scenes)
{
    for (const auto& [scene, name] : scenes.switches)
    {
        if (scene == SceneType::IN_GAME && name == "Level")
        {
            return true;
        }
    }
    return false;
}

// Runs the server role and returns the exit code: 1 when the launch fails or takes over 10
// seconds, 2 when no loading barrier appears within 60 seconds, 3 when the race is not reached
// within another 60, otherwise 0.
int RunServer(int argc, char** argv)
{
    Platform::Engine engine;
    Platform::Net::NetworkPrefabTable table;
    const Templates templates = Register(table);
    FakeSceneManager scenes;
    IGameSceneManager::SetInstance(&scenes);
    FakeOrchestrator orchestrator;
    // Creates an empty reservation list. Without it Players() would return null, which means no
    // list at all rather than a list with nobody in it.
    orchestrator.players.emplace();
    // User ids start at index 2, after the program name and the role: "server u1 u2" gives argc 4
    // and reserves argv[2] and argv[3].
    for (int i = 2; i < argc; ++i)
    {
        orchestrator.players->emplace_back().set_userid(argv[i]);
    }
    IOrchestratorServiceClient::SetInstance(&orchestrator);

    // Kept here as well as in the factory, which hands out this same object, so that the bound
    // port can be read from it after the launch.
    auto transport = std::make_shared<EnetTransport>();
    NetworkConnectionSettings& settings = NetworkConnectionSettings::Instance();
    settings.SetTemplates(&table);
    // Port 0 lets the operating system pick a free port, so that several runs can share a machine.
    // The number actually bound is printed below.
    settings.SetAddress(NetAddress{"127.0.0.1", 0});
    settings.SetTransportFactory([transport] { return transport; });

    SessionLauncher& launcher =
        Platform::GameObject::Create("SessionLauncher").AddComponent<SessionLauncher>();
    SessionLauncherArgs args;
    args.GameMode = Platform::Net::GameMode::Server;
    args.RoomInfo.RoomName = kRoom;
    args.RoomInfo.Region = "eu";
    // Runs later, while the engine is being pumped, so the captured templates must stay alive
    // until then. The map has to be set here because readiness is not declared while the session
    // has no map.
    args.OnSpawnWorld = [&templates](Platform::Net::NetworkRunner& runner, const NetworkRoomInfo&)
    {
        NetworkObject* game = runner.Spawn(*templates.game);
        runner.Spawn(*templates.teams);
        game->GetComponent<GameManager>()->SetMap(NetworkRoomInfo::OfficialCreatorId, "Tower");
    };
    // Gives the player a team first, then spawns a participant with that player as its input
    // authority, which is where NetParticipant takes its player reference from.
    args.OnSpawnPlayer = [&templates](Platform::Net::NetworkRunner& runner, PlayerRef player, bool)
    {
        Core::VT::TeamManager()->NewTeam(player);
        runner.Spawn(*templates.participant, std::nullopt, std::nullopt, player);
    };
    args.OnDespawnPlayer = [](Platform::Net::NetworkRunner&, PlayerRef) {};
    Platform::Task<bool> launch = launcher.Launch(std::move(args));
    // Nothing advances unless RunUntil pumps the engine. The result is read only once the task has
    // completed, because a timeout already decides the condition on its left side.
    if (!RunUntil(
            engine, [&] { return launch.IsCompleted(); }, 10.0) ||
        !launch.GetResult())
    {
        std::fprintf(stderr, "server: cannot start\n");
        return 1;
    }
    Print("PORT " + std::to_string(transport->BoundPort()));
    // The world is spawned at the first join; the server has then loaded its game lobby.
    if (!RunUntil(
            engine, [] { return SyncedLoadingManager::Instance() != nullptr; }, 60.0))
    {
        std::fprintf(stderr, "server: nobody joined\n");
        return 2;
    }
    // Reset comes before the report, since a reset afterwards could wipe out what this peer has
    // just reported.
    SyncedLoadingManager::Instance()->Reset();
    SyncedLoadingManager::Instance()->OnLocalLoaded();
    if (!RunUntil(
            engine, [&] { return SwitchedToTheRace(scenes); }, 60.0))
    {
        std::fprintf(stderr, "server: the players were not declared ready\n");
        return 3;
    }
    Print("READY");
    // Long enough for the clients to hear of it.
    RunUntil(
        engine, [] { return false; }, 3.0);
    // The fakes were declared after the engine and are therefore destroyed before it. Clearing the
    // instances keeps the engine's teardown from reaching them through dangling pointers.
    IOrchestratorServiceClient::SetInstance(nullptr);
    IGameSceneManager::SetInstance(nullptr);
    return 0;
}

// Runs the client role and returns the exit code: 1 when it cannot join, 2 when the session's
// objects do not arrive, 3 when the barrier stays shut, 4 when the switch to the race does not
// come, otherwise 0.
int RunClient(std::uint16_t port, const std::string& uid)
{
    Platform::Engine engine;
    Platform::Net::NetworkPrefabTable table;
    Register(table);
    FakeSceneManager scenes;
    scenes.scene = SceneType::GAME_LOBBY;
    IGameSceneManager::SetInstance(&scenes);
    FixedAuth auth(uid);
    IAuthManager::SetInstance(&auth);
    NetworkConnectionSettings& settings = NetworkConnectionSettings::Instance();
    settings.SetTemplates(&table);
    settings.SetAddress(NetAddress{"127.0.0.1", port});

    SessionLauncher& launcher =
        Platform::GameObject::Create("SessionLauncher").AddComponent<SessionLauncher>();
    SessionLauncherArgs args;
    args.GameMode = Platform::Net::GameMode::Client;
    args.RoomInfo.RoomName = kRoom;
    // Differs from the server's "eu" in case only, and the join has to succeed all the same.
    args.RoomInfo.Region = "EU";
    // Status goes to stderr, which leaves stdout to the lines that the parent process waits for.
    args.OnConnectionStatusUpdate =
        [](Platform::Net::NetworkRunner*, ConnectionStatus status, const std::string& text)
    { std::fprintf(stderr, "client: status %d %s\n", static_cast<int>(status), text.c_str()); };
    Platform::Task<bool> launch = launcher.Launch(std::move(args));
    if (!RunUntil(
            engine, [&] { return launch.IsCompleted(); }, 20.0) ||
        !launch.GetResult())
    {
        std::fprintf(stderr, "client: cannot join\n");
        return 1;
    }
    // Both managers must have arrived, along with at least two participants. A dedicated server
    // has none of its own, so a lone client would wait out the 30 seconds and exit with 2.
    const auto loadedHere = []
    {
        return GameManager::Instance() != nullptr && SyncedLoadingManager::Instance() != nullptr &&
               PlayerManager::ActivePlayerCount() >= 2;
    };
    if (!RunUntil(engine, loadedHere, 30.0))
    {
        std::fprintf(stderr, "client: the session's objects did not arrive\n");
        return 2;
    }
    SyncedLoadingManager::Instance()->Reset();
    SyncedLoadingManager::Instance()->OnLocalLoaded();
    if (!RunUntil(
            engine, [] { return SyncedLoadingManager::Instance()->AllSynced(); }, 30.0))
    {
        std::fprintf(stderr, "client: the loading barrier did not open\n");
        return 3;
    }
    Print("SYNCED");
    // Called only after the barrier has opened. "LOADED" says that the report was made, not that
    // the server has accepted it; the wait for the switch shows that.
    GameManager::Instance()->OnLocalLoaded();
    Print("LOADED");
    if (!RunUntil(
            engine, [&] { return SwitchedToTheRace(scenes); }, 30.0))
    {
        std::fprintf(stderr, "client: the server did not move it to the race\n");
        return 4;
    }
    Print("SWITCHED");
    IAuthManager::SetInstance(nullptr);
    IGameSceneManager::SetInstance(nullptr);
    return 0;
}

} // namespace

// A server may be started without user ids, while a client needs both port and id, hence argc
// above 3. Anything else ends with 64, which no role returns, so a wrong command line can be told
// from a failed session.
int main(int argc, char** argv)
{
    const std::string role = argc > 1 ? argv[1] : "";
    if (role == "server")
    {
        return RunServer(argc, argv);
    }
    if (role == "client" && argc > 3)
    {
        return RunClient(static_cast<std::uint16_t>(std::atoi(argv[2])), argv[3]);
    }
    std::fprintf(stderr, "usage: session_peer server <uid>... | client <port> <uid>\n");
    return 64;
}
