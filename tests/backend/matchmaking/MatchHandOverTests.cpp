/*
 * Gives a matchmaking answer to the frontend client and follows it until the player's side has
 * joined the fixture's server as a client. The answer passes through the game launcher to the
 * session launcher, whose runner finds the server's session by region and room name on a shared
 * loopback network. Server and player share one process, so the connection settings and the agent
 * and player managers are process-wide state that SetUp prepares. Joining takes many frames, and
 * the tests step until a condition holds.
 */
#include "backend/auth/AuthManager.h"
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "platform/engine/Application.h"
#include "platform/services/LocalGuestIdentity.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingCrashReporter.h"
#include "platform/services/SilentPushMessaging.h"
#include "platform/services/SilentRewardedAds.h"
#include "session/game/SyncedLoadingManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"
#include "tests/support/match/MatchFixture.h"

#include <filesystem>
#include <memory>
#include <random>

namespace Vantrel::Engine::Testing
{
namespace
{

// A cloud-services check that never ends: the sign-in manager waits and signs nobody in.
class PendingCloudServices final : public ICloudServicesManager
{
public:
    bool IsInitializing() const override { return true; }
    bool IsInitialized() const override { return false; }
};

// A dedicated server of the match fixture hosting the session "room" in the region "eu" on the loopback, and
// in the same process the player's side: the game launcher on that loopback and the frontend client, whose
// matched answers enter rooms through the launcher.
class MatchHandOverTest : public MatchFixture
{
protected:
    // Goes from the inside out: the identity and endpoints, the sign-in manager built from them,
    // the frontend client, then the running server and last the launcher that will join it.
    void SetUp() override
    {
        MatchFixture::SetUp();
        std::random_device random;
        // The random suffix keeps runs on the same machine from sharing a guest identity folder.
        _folder = std::filesystem::temp_directory_path() / ("vantrel-handover-" + std::to_string(random()));
        std::filesystem::create_directories(_folder);
        _identity = std::make_unique<Platform::Services::LocalGuestIdentity>(_folder.string());
        StageInfo record;
        record.Region = "eu";
        // The tests hand their answers straight to the client, so they don't depend on a frontend
        // listening at this address.
        record.FrontendAddr = "http://127.0.0.1:1";
        StageTable stages;
        stages.Add(Stage::Prod, record);
        _endpoints = std::make_unique<VTServiceEndpointFactory>(std::move(stages), "http://127.0.0.1:1");
        _auth = std::make_unique<AuthManager>(AuthServices{*_identity,
                                                           _cloud,
                                                           _analytics,
                                                           _messaging,
                                                           _crashReporter,
                                                           _ads,
                                                           {},
                                                           [] { return std::chrono::system_clock::now(); },
                                                           {},
                                                           "device",
                                                           false});
        client = std::make_unique<FrontendServiceClient>(*_auth, *_endpoints, _analytics);

        deferLevelBuild = true;
        // This is the spelling the joining side has to arrive at, whatever case the answer or the
        // setting uses.
        peerRegion = "eu";
        // The fixture starts no clients of its own here, so the client that joins is the
        // launcher's.
        StartMatch(GameMode::Server, 0, 1, Data::ModeType::Main);
        // The room info is changed as a whole: copied out, renamed and assigned back. Renaming the
        // copy alone would not reach the server's game.
        NetworkRoomInfo room = Game(*_server).RoomInfo.Get();
        room.RoomName = "room";
        Game(*_server).RoomInfo = room;

        // Reset comes first, so that settings left by an earlier test are gone and the two calls
        // after it are not undone.
        NetworkConnectionSettings::Instance().Reset();
        NetworkConnectionSettings::Instance().SetLoopback(_network);
        NetworkConnectionSettings::Instance().SetTemplates(&_templates);
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<GameLauncher>();
        // The launcher takes the process's registries over; the fixture's server keeps reading its own.
        Core::VT::SetAgentManager(std::static_pointer_cast<Core::IAgentManager>(_agentRegistry));
        Core::VT::SetPlayerManager(std::static_pointer_cast<Core::IPlayerManager>(_playerRegistry));
        Step();
    }

    // The joined runner is shut down while the server it is connected to still exists. The
    // settings are reset only after the match fixture has ended, as they were given the loopback
    // network and a pointer to the fixture's templates.
    void TearDown() override
    {
        if (NetworkRunner* runner = SessionRunner())
        {
            // The shutdown is a task that ends over later frames, so frames are stepped until it
            // has.
            Platform::Task<> shutdown = runner->Shutdown(true, Platform::Net::ShutdownReason::Ok);
            StepUntil([&] { return shutdown.IsCompleted(); });
        }
        // The client is declared before the private members and would otherwise be destroyed after
        // the sign-in manager and endpoints it was built with.
        client.reset();
        _auth.reset();
        MatchFixture::TearDown();
        NetworkConnectionSettings::Instance().Reset();
        std::error_code error;
        // With the error code a failed removal does not throw, so a leftover folder can't fail the
        // test.
        std::filesystem::remove_all(_folder, error);
    }

    // Null until a session launcher exists and has a runner. Callers ask again on each step and
    // don't keep an early result.
    static NetworkRunner* SessionRunner()
    {
        SessionLauncher* session = SessionLauncher::Instance();
        return session != nullptr ? session->Runner() : nullptr;
    }

    // The room id equals the server's room name, which is how the session is found. Only the
    // region varies; the other values are there to be recognised in the launcher's arguments.
    static frontend::MatchmakeResponse ActiveAnswer(const std::string& region)
    {
        frontend::MatchmakeResponse answer;
        answer.set_matchmakeid("mm-7");
        answer.set_region(region);
        answer.set_roomid("room");
        answer.set_mapcreatorid("Vantrel");
        answer.set_mapname("first-steps");
        return answer;
    }

    std::unique_ptr<FrontendServiceClient> client;
    // Belongs to the game object created in SetUp; the fixture only points at it.
    GameLauncher* launcher = nullptr;

private:
    std::filesystem::path _folder;
    PendingCloudServices _cloud;
    Platform::Services::RecordingAnalytics _analytics;
    Platform::Services::SilentPushMessaging _messaging;
    Platform::Services::RecordingCrashReporter _crashReporter;
    Platform::Services::SilentRewardedAds _ads;
    // Members are destroyed in reverse order, so the sign-in manager declared last goes before the
    // identity and the service doubles it was given.
    std::unique_ptr<Platform::Services::LocalGuestIdentity> _identity;
    std::unique_ptr<VTServiceEndpointFactory> _endpoints;
    std::unique_ptr<AuthManager> _auth;
};

TEST_F(MatchHandOverTest, AnActiveAnswerJoinsTheServersSessionAsAClientAndReachesTheLoadingBarrier)
{
    // The answer's region in upper case: the session is found under it in lower case.
    client->HandleMatchmakeResponse(ActiveAnswer("EU"));
    // The mode is already set when the handler returns; no frame has been stepped yet.
    EXPECT_EQ(launcher->NetworkGameMode(), GameMode::Client);
    // StepUntil gives a negative number when the condition was not met within the frame limit,
    // here 600, so zero or more means success.
    ASSERT_GE(StepUntil([] { return SessionRunner() != nullptr && SessionRunner()->IsRunning(); }, 600), 0);
    NetworkRunner& joined = *SessionRunner();
    EXPECT_TRUE(joined.IsClient());
    EXPECT_EQ(joined.SessionName(), "room");
    EXPECT_EQ(joined.Region(), "eu");
    EXPECT_EQ(NetworkConnectionSettings::Instance().FixedRegion(), "eu");

    const NetworkRoomInfo& room = SessionLauncher::Instance()->LauncherArgs().RoomInfo;
    EXPECT_EQ(room.MatchmakeId.ToString(), "mm-7");
    // The room info keeps the region as the answer spelled it, EU, while the runner and the fixed
    // region setting above use eu.
    EXPECT_EQ(room.Region.ToString(), "EU");
    EXPECT_EQ(room.RoomName.ToString(), "room");
    EXPECT_EQ(room.MapCreatorId.ToString(), "Vantrel");
    EXPECT_EQ(room.MapName.ToString(), "first-steps");
    EXPECT_EQ(room.Mode, Data::ModeType::Main);
    EXPECT_EQ(room.MatchType, MatchType::HostJoin);

    // The launcher asks for the match scene; once it has loaded, the client reports at the barrier.
    ASSERT_GE(StepUntil([&] { return !_scenes.switches.empty(); }, 600), 0);
    EXPECT_EQ(_scenes.switches.front().first, SceneType::IN_GAME);
    // The client's own barrier object has to exist on the joined runner before the test can report
    // through it.
    ASSERT_GE(StepUntil([&] { return On<SyncedLoadingManager>(joined, _gameId) != nullptr; }), 0);
    // The test itself reports the end of loading here. The report is then looked for in the
    // server's barrier object, so it must have crossed the loopback network.
    On<SyncedLoadingManager>(joined, _gameId)->OnLocalLoaded();
    SyncedLoadingManager* barrier = On<SyncedLoadingManager>(*_server, _gameId);
    ASSERT_NE(barrier, nullptr);
    EXPECT_GE(StepUntil([&] { return barrier->SpawnedPlayerRefs().contains(joined.LocalPlayer()); }), 0)
        << "the server has the client's report";
}

TEST_F(MatchHandOverTest, AnAnswerWithoutARegionKeepsTheRegionSettingAndStillFindsTheSession)
{
    // The answer brings no region, so this setting decides. The runner still ends up in eu, which
    // shows that the setting is lowered in case as well.
    NetworkConnectionSettings::Instance().SetFixedRegion("EU");
    client->HandleMatchmakeResponse(ActiveAnswer(""));
    ASSERT_GE(StepUntil([] { return SessionRunner() != nullptr && SessionRunner()->IsRunning(); }, 600), 0);
    EXPECT_EQ(SessionRunner()->Region(), "eu");
    EXPECT_EQ(SessionRunner()->SessionName(), "room");
}

} // namespace
} // namespace Vantrel::Engine::Testing
