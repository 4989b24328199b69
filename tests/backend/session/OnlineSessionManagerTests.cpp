#include "PresenceFixture.h"

#include <grpcpp/support/status.h>

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;
using SessionStrings = std::vector<std::string>;

// How the server ends every presence stream, and what the manager makes of it. (The channel itself tries a
// call that ends UNAVAILABLE up to three times before the stream sees it: the rows use statuses it does not
// try again.)
struct SessionEndRow
{
    const char* name;
    grpc::StatusCode code;
    const char* detail;
    std::size_t streamsOpened;
    bool enabledAfter;
    int failuresCounted;
    const char* logLine;
};

class SessionEnds : public PresenceFixture, public ::testing::WithParamInterface<SessionEndRow>
{
};

TEST_P(SessionEnds, DecideTheReconnections)
{
    const SessionEndRow& row = GetParam();
    server.SetDefault(kSessionPath, CallScript().Finish(grpc::Status(row.code, row.detail)));
    Connect();
    // Each stream's reader meets the end at once. A failed reader stops its ping loop, and a retry opens the
    // next stream; after the server's normal end the ping loop ends at its first write, 20 s on.
    for (std::size_t opened = 1; opened <= row.streamsOpened; ++opened)
    {
        SCOPED_TRACE("stream " + std::to_string(opened));
        ASSERT_TRUE(RunOutEndedStream(opened));
    }
    ASSERT_TRUE(Pump([&] { return !manager->SessionRunning(); }));
    PumpFor(std::chrono::milliseconds(200));
    Advance(kPingSeconds);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(SessionCalls().size(), row.streamsOpened);
    EXPECT_EQ(manager->SessionEnable(), row.enabledAfter);
    EXPECT_EQ(manager->SessionConnectCount(), row.failuresCounted);
    EXPECT_TRUE(LoggedAt(Platform::LogType::Error, row.logLine)) << row.logLine;
    // Every stream's ping loop ended without writing a ping that was read.
    EXPECT_TRUE(Logged("Error sending ping: "));
}

INSTANTIATE_TEST_SUITE_P(
    Presence, SessionEnds,
    ::testing::Values(SessionEndRow{"TheServerEndsItNormally", grpc::StatusCode::OK, "", 1, true, 0,
                                    "Error sending ping: "},
                      SessionEndRow{"TheServerRefuses", grpc::StatusCode::UNAUTHENTICATED, "token expired", 3,
                                    false, 3, "RPC failed: token expired"},
                      SessionEndRow{"TheServerCancels", grpc::StatusCode::CANCELLED, "presence stopped", 3,
                                    false, 3, "RPC failed: presence stopped"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresenceFixture, ANotificationThatDoesNotReadFailsTheStreamWhichIsOpenedAgain)
{
    // The server keeps each stream open: only the reader's own failure can end it.
    server.SetDefault(kSessionPath, CallScript().WriteBytes("\xff\xff\xff").ReadAll());
    Connect();
    ASSERT_TRUE(Pump([&] { return SessionCalls().size() == 3u && !manager->SessionRunning(); }));
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(SessionCalls().size(), 3u);
    EXPECT_FALSE(manager->SessionEnable());
    EXPECT_EQ(manager->SessionConnectCount(), 3);
    EXPECT_TRUE(Logged("RPC failed: the answer does not read as frontend.SessionResponse"));
    // Each failed stream's call was let go of: none is left running on the server.
    EXPECT_TRUE(server.WaitUntil(
        [](const auto& calls)
        {
            for (const auto& call : calls)
            {
                if (!call.Finished() || !call.Cancelled())
                {
                    return false;
                }
            }
            return calls.size() == 3;
        }));
}

TEST_F(PresenceFixture, ADisconnectResetsTheFailuresSoThatTheNextConnectOpensAgain)
{
    server.SetDefault(kSessionPath, CallScript().Fail(grpc::StatusCode::UNAUTHENTICATED, "token expired"));
    Connect();
    for (std::size_t opened = 1; opened <= 3; ++opened)
    {
        ASSERT_TRUE(RunOutEndedStream(opened));
    }
    ASSERT_TRUE(Pump([&] { return !manager->SessionRunning(); }));
    ASSERT_EQ(manager->SessionConnectCount(), 3);
    EXPECT_TRUE(Logged("Group Notification was faulted"));
    EXPECT_TRUE(Logged("Unexpected error setting up session: "));
    // Past the limit a connect only sets the presence.
    Connect();
    EXPECT_FALSE(manager->SessionEnable());
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(SessionCalls().size(), 3u);

    manager->DisConnectSessionStream();
    EXPECT_EQ(manager->SessionConnectCount(), 0);
    EXPECT_FALSE(manager->SessionInit());
    server.SetDefault(kSessionPath, HeldOpen());
    Connect();
    EXPECT_TRUE(manager->SessionEnable());
    EXPECT_TRUE(manager->SessionInit());
    ASSERT_TRUE(Pump([&] { return SessionCalls().size() == 4u && client->PingWaiting(); }));
}

TEST_F(PresenceFixture, AConnectWhileAStreamRunsOnlySetsOnline)
{
    server.SetDefault(kSessionPath, HeldOpen());
    Connect();
    ASSERT_TRUE(UntilPinged(0));
    client->SetPingType(frontend::PING_IN_GROUP);
    Connect();
    EXPECT_TRUE(connects.back().IsCompletedSuccessfully());
    EXPECT_EQ(client->PingType(), frontend::PING_ONLINE);
    ASSERT_TRUE(UntilPinged(1));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(SessionCalls().size(), 1u);
    EXPECT_EQ(Pings(), (SessionStrings{"08 01"}));
}

TEST_F(PresenceFixture, ADisconnectEndsTheStreamQuietlyAndLeavesNoCallOnTheServer)
{
    server.SetDefault(kSessionPath, HeldOpen());
    Platform::Task<void>& connect = Connect();
    ASSERT_TRUE(UntilPinged(0));
    manager->DisConnectSessionStream();
    EXPECT_EQ(client->PingType(), frontend::PING_OFFLINE);
    ASSERT_TRUE(Pump([&] { return connect.IsCompleted() && !manager->SessionRunning(); }));
    EXPECT_TRUE(connect.IsCompletedSuccessfully());
    ASSERT_TRUE(server.WaitUntil([](const auto& calls) { return calls.size() == 1 && calls[0].Finished(); }));
    EXPECT_TRUE(SessionCalls()[0].Cancelled());
    EXPECT_FALSE(SessionCalls()[0].ClientHalfClosed());
    // The offline state came while the loop was stopping: its write had not started, so it is not sent.
    EXPECT_TRUE(Pings().empty());
    EXPECT_TRUE(Logged("SessionStream was canceled."));
    EXPECT_FALSE(Logged("Unexpected error setting up session"));
    EXPECT_FALSE(manager->SessionEnable());
    EXPECT_EQ(manager->SessionConnectCount(), 0);
}

// The notifications the server sends at the stream's start (after the first ping), in this order.
std::vector<frontend::SessionResponse> SentNotifications()
{
    std::vector<frontend::SessionResponse> sent;
    for (const auto type :
         {frontend::SERVER_NOTIFICATION_FRIEND, frontend::SERVER_NOTIFICATION_GROUP,
          frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE, frontend::SERVER_NOTIFICATION_GROUP_KICK,
          static_cast<frontend::ServerNotificationType>(9), frontend::SERVER_NOTIFICATION_FRIEND})
    {
        frontend::SessionResponse notification;
        notification.set_type(type);
        notification.set_message("note " + std::to_string(static_cast<int>(type)));
        sent.push_back(notification);
    }
    return sent;
}

// A scene, and the party's reloads after each frame of working off the six notifications above.
struct DispatchRow
{
    const char* name;
    SceneType scene;
    std::vector<SessionStrings> callsAfterFrame;
};

class NotificationDispatch : public PresenceFixture, public ::testing::WithParamInterface<DispatchRow>
{
};

TEST_P(NotificationDispatch, RunsOneNotificationPerFrameAndActsOnlyInTheLobby)
{
    CallScript script;
    script.Read();
    for (const auto& notification : SentNotifications())
    {
        script.Write(notification);
    }
    server.SetDefault(kSessionPath, script.ReadAll());
    scenes.type = GetParam().scene;
    Connect();
    ASSERT_TRUE(UntilPinged(0));
    // The frames stop working the queue off while the manager is disabled.
    manager->SetEnabled(false);
    client->SetPingType(frontend::PING_IN_GROUP);
    ASSERT_TRUE(Pump([&] { return manager->QueuedNotifications() == 6; }));
    EXPECT_TRUE(party.calls.empty());
    EXPECT_TRUE(Logged("Received ServerNotificationFriend message: note 0"));
    EXPECT_TRUE(Logged("Received ServerNofitivationFriendStatusChange message: note 4"));
    EXPECT_TRUE(Logged("Received 9 message: note 9"));

    manager->SetEnabled(true);
    for (std::size_t frame = 0; frame < GetParam().callsAfterFrame.size(); ++frame)
    {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        engine.Step(0.0f);
        EXPECT_EQ(manager->QueuedNotifications(), 5 - frame);
        EXPECT_EQ(party.calls, GetParam().callsAfterFrame[frame]);
    }
}

const std::vector<SessionStrings> kNoReloads(6);

INSTANTIATE_TEST_SUITE_P(
    Presence, NotificationDispatch,
    ::testing::Values(DispatchRow{"InTheLobby",
                                  SceneType::LOBBY,
                                  {{"AsyncRequestsData(true)"},
                                   {"AsyncRequestsData(true)", "AsyncInvitesData(true)"},
                                   {"AsyncRequestsData(true)", "AsyncInvitesData(true)", "AsyncRunnerData"},
                                   {"AsyncRequestsData(true)", "AsyncInvitesData(true)", "AsyncRunnerData"},
                                   {"AsyncRequestsData(true)", "AsyncInvitesData(true)", "AsyncRunnerData"},
                                   {"AsyncRequestsData(true)", "AsyncInvitesData(true)", "AsyncRunnerData",
                                    "AsyncRequestsData(true)"}}},
                      DispatchRow{"InAMatch", SceneType::IN_GAME, kNoReloads},
                      DispatchRow{"InTheGameLobby", SceneType::GAME_LOBBY, kNoReloads},
                      DispatchRow{"OnTheTitle", SceneType::TITLE, kNoReloads}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresenceFixture, NotificationsQueuedWhileNoStreamIsEnabledRunAfterTheNextConnect)
{
    manager->SessionStreamCallback(frontend::SERVER_NOTIFICATION_GROUP, "invite");
    engine.Step(0.0f);
    engine.Step(0.0f);
    EXPECT_EQ(manager->QueuedNotifications(), 1u);
    EXPECT_TRUE(party.calls.empty());

    server.SetDefault(kSessionPath, HeldOpen());
    Connect();
    engine.Step(0.0f);
    EXPECT_EQ(manager->QueuedNotifications(), 0u);
    EXPECT_EQ(party.calls, (SessionStrings{"AsyncInvitesData(true)"}));
}

} // namespace
} // namespace Vantrel::Engine::Testing
