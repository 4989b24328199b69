/*
 * Checks session launches from the first status to the shutdown: lobby and in-scene starts, joins,
 * refused and failed connections, a missing team manager, a second session in the same process and
 * the start commands. The tests step the engine by frames and then compare the journals, popups,
 * scene switches and log lines with what the launch should have caused. Since authority and
 * clients share one process, a separate journal for each launcher shows which of them acted.
 * Several tests step on after a count is reached, so that a duplicate has time to appear.
 */
#include "tests/session/launcher/LauncherTestSupport.h"

#include "session/game/GameShutdownReasons.h"
#include "session/players/ILobbyGameStarter.h"

#include "platform/engine/SceneManager.h"
#include "platform/net/INetworkSceneManager.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using LaunchTest = LauncherPeers;

// Follows one host from the call of Launch to a session of three players, checking at each stage
// what the host alone may do.
TEST_F(LaunchTest, ALobbyLaunchReturnsAtOnceAndSpawnsTheWorldWhenTheHostsPlayerJoins)
{
    LaunchJournal& host = NewJournal();
    SessionLauncher& launcher = NewLauncher();
    Platform::Task<bool> launch = launcher.Launch(Args(GameMode::Host, SceneType::NONE, host));
    // No frame has been stepped yet, so the launch must have completed inside the Launch call
    // itself.
    ASSERT_TRUE(launch.IsCompleted()) << "a host starts at once and a launch without a scene does not wait";
    EXPECT_TRUE(launch.GetResult());
    ASSERT_FALSE(host.statuses.empty());
    EXPECT_EQ(host.statuses.front(),
              (std::pair<ConnectionStatus, std::string>{ConnectionStatus::Connecting, ""}));
    // Args asks for "EU", so this also shows that the launch passes the room's region on to the
    // shared settings.
    EXPECT_EQ(NetworkConnectionSettings::Instance().FixedRegion(), "eu")
        << "the region is kept in lower case";
    EXPECT_EQ(Core::VT::NetworkObjectPoolManager(),
              static_cast<Core::INetworkObjectPoolManager*>(launcher.Pool()));
    // Checked before the client launchers are added to the same process.
    EXPECT_EQ(SessionLauncher::Instance(), &launcher);

    ASSERT_GE(StepUntil([&] { return host.spawnedPlayers.size() == 1; }), 0);
    EXPECT_EQ(host.worldSpawns, 1) << "the host's own player's join spawns the world";

    // The journals stay at their addresses as more are added, so pointers to them can be kept.
    std::vector<LaunchJournal*> clients{&NewJournal(), &NewJournal()};
    for (LaunchJournal* client : clients)
    {
        SessionLauncher& joining = NewLauncher("ClientLauncher");
        EXPECT_TRUE(LaunchAndWait(joining, Args(GameMode::Client, SceneType::NONE, *client)));
    }
    // The host's own player and the two clients make three.
    ASSERT_GE(StepUntil([&] { return host.spawnedPlayers.size() == 3; }), 0);
    // The wait above ends on the very frame the third player appears; these extra frames would let
    // a repeated player or world spawn show up.
    Step(120);
    EXPECT_EQ(host.worldSpawns, 1);
    EXPECT_EQ(host.spawnedPlayers.size(), 3u) << "each joining player is spawned once";
    for (const auto& [player, isMatchmaking] : host.spawnedPlayers)
    {
        EXPECT_FALSE(isMatchmaking) << player.ToString()
                                    << ": only a dedicated server's players are matchmade";
    }
    // The clients were given the same spawn callbacks as the host, so empty journals mean that
    // their launchers never called them.
    for (const LaunchJournal* client : clients)
    {
        EXPECT_EQ(client->worldSpawns, 0) << "only the session's server spawns the world";
        EXPECT_TRUE(client->spawnedPlayers.empty());
    }
    EXPECT_TRUE(_scenes.switches.empty()) << "a lobby session stays in its scene";
}

// One way to open a session with a target scene: the mode of the launcher that has authority, and
// how many clients join it.
struct TargetSceneCase
{
    // Becomes the suffix of the test's name, so GoogleTest needs it to be unique and made of
    // letters and digits.
    const char* name;
    GameMode authority;
    int clients;
};

class TargetSceneTest : public LauncherPeers, public ::testing::WithParamInterface<TargetSceneCase>
{
};

// Clients start joining while the authority is still in its one-second wait, so the first join and
// the end of the wait can both ask for the world. Only one spawn may result.
TEST_P(TargetSceneTest, TheWorldIsSpawnedExactlyOnceAndTheSceneSwitchedAfterASecond)
{
    const TargetSceneCase& c = GetParam();
    LaunchJournal& server = NewJournal();
    SessionLauncher& launcher = NewLauncher();
    Platform::Task<bool> launch = launcher.Launch(Args(c.authority, SceneType::IN_GAME, server));
    for (int i = 0; i < c.clients; ++i)
    {
        // The client launches are not awaited; that they joined is seen later in the server's list
        // of spawned players.
        NewLauncher("ClientLauncher").Launch(Args(GameMode::Client, SceneType::NONE, NewJournal())).Forget();
    }
    // At 60 frames a second this is half of the one-second wait.
    Step(30);
    EXPECT_FALSE(launch.IsCompleted()) << "a launch with a scene waits a second before it switches";
    ASSERT_GE(StepUntil([&] { return launch.IsCompleted(); }), 0);
    EXPECT_TRUE(launch.GetResult());
    // A host or single player counts itself, a dedicated server does not: 2 + 1 = 3 for the host,
    // 3 + 0 = 3 for the server and 0 + 1 = 1 for single player.
    const std::size_t players =
        static_cast<std::size_t>(c.clients) + (c.authority != GameMode::Server ? 1 : 0);
    ASSERT_GE(StepUntil([&] { return server.spawnedPlayers.size() == players; }), 0);
    // Another second in which a second world spawn or a repeated player would be counted.
    Step(60);
    EXPECT_EQ(server.worldSpawns, 1) << "both the first join and the one-second step try to spawn it";
    EXPECT_EQ(server.spawnedPlayers.size(), players);
    for (const auto& spawned : server.spawnedPlayers)
    {
        EXPECT_EQ(spawned.second, c.authority == GameMode::Server) << "matchmade only on a dedicated server";
    }
    // All launchers here share this scene manager. The clients launch with NONE, so the single
    // switch is the authority's.
    ASSERT_EQ(_scenes.switches.size(), 1u);
    EXPECT_EQ(_scenes.switches[0], (std::pair<SceneType, std::string>{SceneType::IN_GAME, ""}));
}

INSTANTIATE_TEST_SUITE_P(Authorities, TargetSceneTest,
                         ::testing::Values(TargetSceneCase{"HostWithTwoClients", GameMode::Host, 2},
                                           TargetSceneCase{"DedicatedServerWithThreeClients",
                                                           GameMode::Server, 3},
                                           TargetSceneCase{"SinglePlayer", GameMode::Single, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene-manager hook that only notes the runner it serves.
class NotingSceneHook final : public Platform::Net::INetworkSceneManager
{
public:
    // Holding the runner between Initialize and Shutdown lets a test see whether the hook is in
    // use.
    void Initialize(NetworkRunner& runner) override { served = &runner; }
    void Shutdown(NetworkRunner&) override { served = nullptr; }
    NetworkRunner* served = nullptr;
};

// Loads the same scene into two sessions, first without a hook and then with one, and looks at
// whether its placed object became valid on the network.
TEST_F(LaunchTest, TheRunnerTakesALoadedScenesObjectsOnlyWithoutASceneManagerHook)
{
    Platform::Net::NetworkObject* placed = nullptr;
    Platform::SceneManager::RegisterScene(
        "LaunchTestScene", [&placed](Platform::Scene)
        { placed = &Platform::GameObject::Create("Placed").AddComponent<Platform::Net::NetworkObject>(); });
    // The hook is local to each pass, so the session that uses it is shut down before the pass
    // ends.
    for (const bool hooked : {false, true})
    {
        NotingSceneHook hook;
        LaunchJournal& journal = NewJournal();
        SessionLauncherArgs args = Args(GameMode::Single, SceneType::NONE, journal);
        args.SceneManager = hooked ? &hook : nullptr;
        SessionLauncher& launcher = NewLauncher();
        ASSERT_TRUE(LaunchAndWait(launcher, std::move(args)));
        // Without being passed in the arguments the hook must stay untouched, hence null in the
        // first pass.
        EXPECT_EQ(hook.served, hooked ? launcher.Runner() : nullptr);
        Platform::SceneManager::LoadScene("LaunchTestScene");
        Step(2);
        ASSERT_NE(placed, nullptr);
        // An object counts as valid here once the runner has taken it. In the second pass it
        // exists in the scene but must stay unregistered.
        EXPECT_EQ(placed->IsValid(), !hooked) << (hooked ? "the hook registers after its switch" : "no hook");
        Platform::Task<> shutdown = launcher.Runner()->Shutdown(true, Platform::Net::ShutdownReason::Ok);
        StepUntil([&] { return shutdown.IsCompleted(); });
        // Cleared so that the null check in the next pass proves the scene was built again.
        placed = nullptr;
    }
}

// Each pass launches a client for a room that no launcher hosts; only the lobby state differs, and
// it alone decides whether the player sees a popup.
TEST_F(LaunchTest, AFailedStartShowsTheJoinErrorExceptForAClientOfAPrivateLobby)
{
    struct Case
    {
        LobbySessionState state;
        int popups;
    };
    for (const Case c : {Case{LobbySessionState::ClientInLobby, 0}, Case{LobbySessionState::None, 1},
                         Case{LobbySessionState::GroupMemberInLobby, 1}})
    {
        // The popup list is shared by the passes, so each one must start from an empty list for
        // its count to hold.
        _popups.clear();
        LaunchJournal& client = NewJournal();
        SessionLauncherArgs args = Args(GameMode::Client, SceneType::IN_GAME, client, c.state);
        args.RoomInfo.RoomName = "nobody-hosts-this";
        // Allows 1200 frames instead of the usual 900 for the connection attempt to give up.
        EXPECT_FALSE(LaunchAndWait(NewLauncher(), std::move(args), 1200));
        ASSERT_EQ(static_cast<int>(_popups.size()), c.popups) << static_cast<int>(c.state);
        if (c.popups > 0)
        {
            EXPECT_EQ(_popups[0], "error_msg_join_match") << "the localised text of the key";
        }
        // The arguments ask for IN_GAME, so an empty list shows that a failed start never gets as
        // far as the switch.
        EXPECT_TRUE(_scenes.switches.empty());
    }
}

// The host and three clients fill the session with four players, and the next client must be
// turned away.
TEST_F(LaunchTest, AFullServerRefusesWithItsPopupAndOtherFailuresOnlyLog)
{
    LaunchJournal& host = NewJournal();
    EXPECT_TRUE(LaunchAndWait(NewLauncher(), Args(GameMode::Host, SceneType::NONE, host)));
    for (int i = 0; i < 3; ++i)
    {
        LaunchJournal& client = NewJournal();
        EXPECT_TRUE(LaunchAndWait(NewLauncher("Client"), Args(GameMode::Client, SceneType::NONE, client)));
    }
    LaunchJournal& fifth = NewJournal();
    // Drops whatever came up while the others joined, so the popup found below belongs to the
    // refused client.
    _popups.clear();
    EXPECT_FALSE(LaunchAndWait(NewLauncher("Fifth"), Args(GameMode::Client, SceneType::NONE, fifth)));
    ASSERT_FALSE(fifth.statuses.empty());
    // The launcher reports other statuses too, so the first Failed one is looked up instead of
    // taken from a fixed place.
    const auto failed = std::find_if(fifth.statuses.begin(), fifth.statuses.end(),
                                     [](const auto& s) { return s.first == ConnectionStatus::Failed; });
    ASSERT_NE(failed, fifth.statuses.end());
    EXPECT_EQ(failed->second, "ServerFull");
    EXPECT_NE(std::find(_popups.begin(), _popups.end(), "Server is full!"), _popups.end());
}

// The host's world spawn runs without creating a team manager, so no player can be given a place
// and the wait for one has to run out.
TEST_F(LaunchTest, APlayerIsDisconnectedWhenNoTeamManagerAppearsInTenSeconds)
{
    LaunchJournal& host = NewJournal();
    SessionLauncher& launcher = NewLauncher();
    EXPECT_TRUE(
        LaunchAndWait(launcher, Args(GameMode::Host, SceneType::NONE, host, LobbySessionState::None, false)));
    LaunchJournal& client = NewJournal();
    SessionLauncher& joining = NewLauncher("Client");
    EXPECT_TRUE(LaunchAndWait(joining, Args(GameMode::Client, SceneType::NONE, client)));
    // Read while the client is still connected, because it is needed after the disconnect.
    const PlayerRef clientPlayer = joining.Runner()->LocalPlayer();
    // 540 frames are nine seconds, just short of the limit. The next wait allows up to five more,
    // so the disconnect has to fall in that window.
    Step(9 * 60);
    EXPECT_TRUE(joining.Runner() != nullptr && joining.Runner()->IsRunning()) << "still waiting";
    ASSERT_GE(StepUntil([&] { return host.despawnedPlayers.size() == 1; }, 5 * 60), 0);
    // The first player dropped must be the client, not the host's own.
    EXPECT_EQ(host.despawnedPlayers[0], clientPlayer);
    EXPECT_TRUE(host.spawnedPlayers.empty());
    EXPECT_TRUE(Logged("disconnecting the player"));
}

// Ends one hosted session and starts another, to show that neither the launcher, the session
// objects, the player list nor the first journal carries over.
TEST_F(LaunchTest, ASecondLaunchInOneProcessStartsACleanSession)
{
    FakeGameLauncher gameLauncher;
    Platform::GameObject& persistent = Platform::GameObject::Create("GameLauncher");
    // The game launcher's object outlives sessions, while what hangs below it is expected to go
    // with each one.
    gameLauncher.root = &persistent.Transform();
    ScopedInstance<IGameLauncher> launcherInstance(&gameLauncher);
    _scenes.scene = SceneType::IN_GAME;
    LaunchJournal& first = NewJournal();
    SessionLauncher& one = NewLauncher();
    EXPECT_TRUE(LaunchAndWait(one, Args(GameMode::Host, SceneType::NONE, first)));
    ASSERT_GE(StepUntil([&] { return first.spawnedPlayers.size() == 1; }), 0);
    Platform::GameObject& managers = Platform::GameObject::Create("SessionManagers", &persistent.Transform());
    // These references turn null when their object is destroyed, so they can be asked after the
    // shutdown, when the plain references may dangle.
    Platform::Ref<Platform::GameObject> managersRef(&managers);
    Platform::Ref<SessionLauncher> oneRef(&one);
    // Put into the player manager by hand, so the empty list below must come from the shutdown and
    // not from there having been no players.
    FakePlayer leftover(PlayerRef::FromPlayerId(0));
    PlayerManager::AddPlayer(&leftover);
    Platform::Task<> shutdown = one.Runner()->Shutdown(false, ShutdownReason_ReturnToLobby);
    // The launcher and the objects must be gone within two frames of the request.
    Step(2);
    EXPECT_EQ(oneRef.Get(), nullptr) << "the shutdown ends the launcher with its runner";
    EXPECT_EQ(managersRef.Get(), nullptr) << "the session objects under the game launcher go";
    EXPECT_NE(Platform::Ref<Platform::GameObject>(&persistent).Get(), nullptr) << "the game launcher stays";
    EXPECT_TRUE(PlayerManager::ActivePlayers().empty());

    LaunchJournal& second = NewJournal();
    SessionLauncher& two = NewLauncher();
    EXPECT_TRUE(LaunchAndWait(two, Args(GameMode::Host, SceneType::NONE, second)));
    ASSERT_GE(StepUntil([&] { return second.spawnedPlayers.size() == 1; }), 0);
    EXPECT_EQ(second.worldSpawns, 1);
    EXPECT_EQ(SessionLauncher::Instance(), &two);
    // The shared pool manager must now be the new launcher's pool, not the one that went with the
    // first session.
    EXPECT_EQ(Core::VT::NetworkObjectPoolManager(),
              static_cast<Core::INetworkObjectPoolManager*>(two.Pool()));
    // Still one: the second session must not reach the first launcher's callbacks.
    EXPECT_EQ(first.worldSpawns, 1);
}

// Calls both start commands on a joined client, which must keep running and log no new kind of
// error.
TEST_F(LaunchTest, StartCommandsDoNothingOnAClient)
{
    LaunchJournal& host = NewJournal();
    EXPECT_TRUE(LaunchAndWait(NewLauncher(), Args(GameMode::Host, SceneType::NONE, host)));
    LaunchJournal& client = NewJournal();
    SessionLauncher& joining = NewLauncher("Client");
    EXPECT_TRUE(LaunchAndWait(joining, Args(GameMode::Client, SceneType::NONE, client)));
    joining.StartGame();
    joining.StartSingleGameWithBot();
    EXPECT_TRUE(joining.Runner()->IsRunning());
    for (const std::string& line : *_errors)
    {
        // A position of 0 means the line begins with this text. Such lines are accepted, any other
        // error fails the test, and an empty log passes.
        EXPECT_EQ(line.find("Existing team manager"), 0u) << line;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

// The local player's record as far as the launcher's start commands use it.
class StartingPlayer final : public IPlayer, public ILobbyGameStarter
{
public:
    // The object must not be null: its input authority decides which player this record stands
    // for.
    explicit StartingPlayer(NetworkObject* object) : _player(object->InputAuthority())
    {
        _player.object = object;
    }
    // Counters rather than flags, so that a command delivered twice would be noticed.
    int lobbyStarts = 0;
    int botStarts = 0;
    void RPC_StartGameInLobby() override { ++lobbyStarts; }
    void StartSingleGameWithBot() override { ++botStarts; }

    // The network object and player reference come from the wrapped fake, which ties the record to
    // a peer. The other getters give fixed values.
    NetworkObject* NetObject() const override { return _player.NetObject(); }
    Platform::Net::PlayerRef PlayerRef() const override { return _player.PlayerRef(); }
    std::int32_t HeroID() const override { return 0; }
    // The setters drop their value, so nothing written through IPlayer can be read back here.
    void SetHeroID(std::int32_t) override {}
    std::int32_t HeroLevel() const override { return 0; }
    void SetHeroLevel(std::int32_t) override {}
    std::int32_t SkinID() const override { return 0; }
    void SetSkinID(std::int32_t) override {}
    std::int32_t MasteryLevel() const override { return 0; }
    void SetMasteryLevel(std::int32_t) override {}
    float MasteryExp() const override { return 0; }
    void SetMasteryExp(float) override {}
    std::vector<DeckItemNetworkStruct> DeckItems() const override { return {}; }
    std::string PlayerName() const override { return "host"; }
    void SetPlayerName(const std::string&) override {}
    float Mmr() const override { return 0; }
    void SetMmr(float) override {}
    bool Ranked() const override { return false; }
    void SetRanked(bool) override {}
    std::uint8_t WinCount() const override { return 0; }
    void SetWinCount(std::uint8_t) override {}
    std::uint8_t LastRank() const override { return 0; }
    void SetLastRank(std::uint8_t) override {}
    std::uint8_t Life() const override { return 2; }
    void SetLife(std::uint8_t) override {}
    float Score() const override { return 0; }
    void SetScore(float) override {}
    double Rtt() const override { return 0; }
    Platform::Vector3 LastPosition() const override { return {}; }
    void SetLastPosition(const Platform::Vector3&) override {}
    bool Ready() const override { return false; }
    void SetReady(bool) override {}
    bool RoundWin() const override { return false; }
    void SetRoundWin(bool) override {}
    std::int32_t DeathTime() const override { return 0; }
    void SetDeathTime(std::int32_t) override {}
    double AliveTime() const override { return 0; }
    void SetAliveTime(double) override {}
    std::shared_ptr<PlayerPlayData> PlayData() const override { return nullptr; }
    void SetPlayData(std::shared_ptr<PlayerPlayData>) override {}
    void ResetReady() override {}
    bool IsBot() const override { return false; }
    bool IsValid() const override { return true; }

private:
    FakePlayer _player;
};

// Sends one command through the event bus and one by a direct call, and expects each to reach the
// local player's record exactly once.
TEST_F(LauncherPeers, TheHostsStartCommandsReachItsOwnPlayerRecord)
{
    LaunchJournal& journal = NewJournal();
    SessionLauncher& launcher = NewLauncher();
    ASSERT_TRUE(LaunchAndWait(launcher, Args(GameMode::Host, SceneType::NONE, journal)));
    // The team template is used simply as something that can be spawned; what matters is the last
    // argument, which gives the object to the host's own player.
    NetworkObject* object = launcher.Runner()->Spawn(*_teamTemplate, std::nullopt, std::nullopt,
                                                     launcher.Runner()->LocalPlayer());
    StartingPlayer host(object);
    PlayerManager::AddPlayer(&host);
    // The launcher is not called here: it has to be listening for this event itself.
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::PlayGame);
    launcher.StartSingleGameWithBot();
    EXPECT_EQ(host.lobbyStarts, 1) << "the lobby's play command starts the game";
    EXPECT_EQ(host.botStarts, 1);
    // The record lives on this function's stack, so the player manager must let go of it before
    // the test returns.
    PlayerManager::ResetPlayerManager();
}

} // namespace
} // namespace Vantrel::Engine::Testing
