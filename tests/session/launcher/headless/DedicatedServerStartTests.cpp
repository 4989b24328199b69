/*
 * Starts the launcher as a dedicated server under each configured server type and checks the path
 * from configuration to open lobby. Fakes supply the settings and record the endpoint calls. The
 * main test first compares the session's arguments with the configuration, then lets more than a
 * minute of frames pass without a reservation, and at last writes the room itself to see the lobby
 * succeed.
 */
#include "framework/tools/CommandLineUtils.h"
#include "tests/session/launcher/GameLauncherTestSupport.h"
#include "tests/session/launcher/headless/DedicatedServerDoubles.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// This program tests the dedicated server's build: it links the headless flavour.
TEST(DedicatedServerStartFlavour, IsTheDedicatedServers)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
}

struct ServerTypeCase
{
    const char* serverType;
    SceneType scene;
};

// Each double is declared before the scoped instance that points at it. Members are destroyed in
// reverse order, so the instance is withdrawn while its double still exists; keep the pairs in
// this order.
class DedicatedServerStartTest : public GameLauncherPeers,
                                 public ::testing::WithParamInterface<ServerTypeCase>
{
protected:
    void SetUp() override
    {
        // Type and room flag are set before the base SetUp runs, so they are in place for whatever
        // it starts.
        _config.serverType = GetParam().serverType;
        // The dedicated server's world spawn leaves the room to the reservation.
        _world->writeRoom = false;
        GameLauncherPeers::SetUp();
    }

    FakeServerConfig _config;
    ScopedInstance<IDedicatedServerConfig> _configInstance{&_config};
    DedicatedEndpoints _endpoints;
    ScopedInstance<IVTServiceEndpointFactory> _endpointsInstance{&_endpoints};
};

TEST_P(DedicatedServerStartTest, TheStartEntersTheConfiguredRoomAndWaitsForItsReservationWithoutALimit)
{
    // Waits for the session and for one world spawn, as the arguments below are read from the
    // running session.
    ASSERT_GE(StepUntil([&] { return SessionLauncher::Instance() != nullptr && _world->worlds == 1; }), 0);
    const SessionLauncherArgs& args = SessionLauncher::Instance()->LauncherArgs();
    EXPECT_EQ(args.GameMode, GameMode::Server);
    EXPECT_EQ(args.SceneType, GetParam().scene);
    EXPECT_EQ(args.RoomInfo.RoomName.ToString(), "server-7");
    EXPECT_EQ(args.RoomInfo.Region.ToString(), "asia");
    EXPECT_EQ(args.RoomInfo.MapCreatorId.ToString(), "Vantrel");
    EXPECT_EQ(args.RoomInfo.MapName.ToString(), "Tower");
    EXPECT_EQ(args.RoomInfo.MatchType, MatchType::HostJoin);
    EXPECT_EQ(args.RoomInfo.LobbySessionState, LobbySessionState::None);
    EXPECT_EQ(_endpoints.stage, Engine::Stage::Prod);
    EXPECT_EQ(_endpoints.region, "asia");
    EXPECT_EQ(_endpoints.initialised, 1);
    EXPECT_TRUE(Logged("Starting session server-7 in region asia"));
    EXPECT_TRUE(Logged("Started as headless server instance with version"));
    EXPECT_TRUE(_analytics->Entries().empty()) << "no analytics on the dedicated server";

    // Dividing by the frame length turns 70 seconds into a number of steps, so this is stepped
    // time. Afterwards the runner must still run, with no lobby event and no popup.
    Step(static_cast<int>(70.0f / kFrame));
    ASSERT_NE(SessionRunner(), nullptr);
    EXPECT_TRUE(SessionRunner()->IsRunning()) << "the reservation may take longer than a client's wait";
    EXPECT_TRUE(_events.seen.empty());
    EXPECT_TRUE(_popups.empty());
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    // The room is written back with the same values the session started with: the write to the
    // game manager is what completes the reservation, and exactly one success event must follow.
    NetworkRoomInfo reserved = args.RoomInfo;
    game->RoomInfo = reserved;
    ASSERT_GE(StepUntil([&] { return !_events.seen.empty(); }), 0);
    EXPECT_EQ(_events.seen,
              (std::vector<UI::LobbySessionEvent::E>{UI::LobbySessionEvent::E::SuccessMakeLobby}));
}

// The last case differs from the first in letter case alone and yields IN_GAME, so the type is
// matched by exact spelling and a near miss gets the same scene as the standard type.
INSTANTIATE_TEST_SUITE_P(ServerTypes, DedicatedServerStartTest,
                         ::testing::Values(ServerTypeCase{"ServerTypeEphemeral", SceneType::GAME_LOBBY},
                                           ServerTypeCase{"ServerTypeStandard", SceneType::IN_GAME},
                                           ServerTypeCase{"servertypeephemeral", SceneType::IN_GAME}));

} // namespace
} // namespace Vantrel::Engine::Testing
