/*
 * Checks what the client writes on the presence stream and when: the regular ping every 20 s, the
 * immediate ping on a change of type, and the type chosen on pause, resume and lobby events. The
 * stream tests first wait with UntilPinged until the ping loop is waiting, then move the frame
 * clock or change the type, and read the bytes the scripted server recorded. The tests that look
 * at the client's current type alone need no stream and call no Connect.
 */
#include "PresenceFixture.h"

#include "platform/engine/Application.h"

#include <string>
#include <tuple>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Strings = std::vector<std::string>;
using Command = UI::LobbySessionEvent::E;

TEST_F(PresenceFixture, PingsGoOutEveryTwentySecondsFromTheStreamsOpening)
{
    server.SetDefault(kSessionPath, HeldOpen());
    Connect();
    // With a count of 0 this waits for the open stream and a waiting ping loop. Without it the
    // clock could move before the 20 s wait has begun, and the frame counts below would be off.
    ASSERT_TRUE(UntilPinged(0));
    for (std::size_t ping = 1; ping <= 3; ++ping)
    {
        SCOPED_TRACE("ping " + std::to_string(ping));
        // 639 of the 640 frames, or 19.96875 s. The frame after the check completes the 20 s, so a
        // ping that is early or late by a single frame shows up.
        Advance(kPingSeconds - kFrame);
        PumpFor(std::chrono::milliseconds(100));
        EXPECT_EQ(Pings().size(), ping - 1) << "one frame before the 20 s are up";
        Advance(kFrame);
        ASSERT_TRUE(UntilPinged(ping));
    }
    // The stream's own state, online, as the type field alone.
    EXPECT_EQ(Pings(), (Strings{"08 01", "08 01", "08 01"}));
    ASSERT_EQ(SessionCalls().size(), 1u);
    EXPECT_FALSE(SessionCalls()[0].Header("token").value_or("").empty());
    // The stream is meant to stay open for as long as the player is connected, so a deadline on
    // the call would cut it off.
    EXPECT_FALSE(SessionCalls()[0].HasDeadline());
}

TEST_F(PresenceFixture, AChangeOfTypeIsWrittenAtOnceAndTheNextWaitStartsAfterIt)
{
    server.SetDefault(kSessionPath, HeldOpen());
    Connect();
    ASSERT_TRUE(UntilPinged(0));
    // 160 frames, a quarter of the way into the wait, so the ping that follows can come from the
    // change of type and not from the 20 s running out.
    Advance(5.0f);
    client->SetPingType(frontend::PING_IN_GROUP);
    ASSERT_TRUE(UntilPinged(1));
    // 08 is the protobuf tag of field 1 as a varint ((1 << 3) | 0), and 02 is the value of
    // PING_IN_GROUP.
    EXPECT_EQ(Pings(), (Strings{"08 02"}));
    EXPECT_TRUE(TaggedLogged(FrontendServiceClient::kPingTag, "PingServerAsync delay was canceled."));
    EXPECT_TRUE(
        TaggedLogged(FrontendServiceClient::kSessionStreamTag, "SetPingType PingOnline -> PingInGroup"));

    // The next regular ping comes 20 s after the cut-short one, not 20 s after the stream opened.
    Advance(kPingSeconds - kFrame);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Pings().size(), 1u);
    Advance(kFrame);
    ASSERT_TRUE(UntilPinged(2));
    EXPECT_EQ(Pings(), (Strings{"08 02", "08 02"}));
}

TEST_F(PresenceFixture, SeveralChangesBeforeTheWriteSendOnlyTheTypeCurrentAtIt)
{
    server.SetDefault(kSessionPath, HeldOpen());
    Connect();
    ASSERT_TRUE(UntilPinged(0));
    // No frame runs between the two calls, so the ping loop has no chance to write the first type.
    // Both changes are still logged, and the second log line starts from PingInGroup although that
    // type was never sent.
    client->SetPingType(frontend::PING_IN_GROUP);
    client->SetPingType(frontend::PING_IN_GAME);
    ASSERT_TRUE(UntilPinged(1));
    // Leaves time for a surplus ping to arrive; without the pause a second write could come after
    // the check and go unseen.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Pings(), (Strings{"08 03"}));
    EXPECT_TRUE(
        TaggedLogged(FrontendServiceClient::kSessionStreamTag, "SetPingType PingInGroup -> PingInGame"));
}

// Going to the background and coming back, in the scene of the row: the pings written on the stream.
struct PauseRow
{
    const char* name;
    SceneType scene;
    // In the order written: the ping of the pause first, then the ping of the resume.
    Strings pings;
};

class PresencePause : public PresenceFixture, public ::testing::WithParamInterface<PauseRow>
{
};

TEST_P(PresencePause, GoesOfflineAndComesBackAsTheSceneSays)
{
    scenes.type = GetParam().scene;
    server.SetDefault(kSessionPath, HeldOpen());
    Connect();
    ASSERT_TRUE(UntilPinged(0));
    Platform::Application::SetPaused(true);
    EXPECT_TRUE(manager->SessionPause());
    // The offline ping must reach the server before the resume. Otherwise the two changes could
    // merge into one ping that carries the last type, and the offline state would never be seen.
    ASSERT_TRUE(UntilPinged(1));
    Platform::Application::SetPaused(false);
    EXPECT_FALSE(manager->SessionPause());
    ASSERT_TRUE(UntilPinged(2));
    // The offline ping is the empty message: its type is the default and is not written.
    EXPECT_EQ(Pings(), GetParam().pings);
}

// The resume depends on the scene and not on the type before the pause: IN_GAME gives 08 03, while
// the lobby and the title both give 08 01.
INSTANTIATE_TEST_SUITE_P(Presence, PresencePause,
                         ::testing::Values(PauseRow{"InTheLobby", SceneType::LOBBY, {"", "08 01"}},
                                           PauseRow{"InAMatch", SceneType::IN_GAME, {"", "08 03"}},
                                           PauseRow{"OnTheTitle", SceneType::TITLE, {"", "08 01"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresenceFixture, AResumeWithoutAPauseChangesNothing)
{
    // In group is a type that no resume in these scenes produces: the lobby would give online and
    // a match in game. If it is still there afterwards, the resume did nothing.
    client->SetPingType(frontend::PING_IN_GROUP);
    Platform::Application::SetPaused(false);
    EXPECT_EQ(client->PingType(), frontend::PING_IN_GROUP);
    scenes.type = SceneType::IN_GAME;
    Platform::Application::SetPaused(true);
    EXPECT_EQ(client->PingType(), frontend::PING_OFFLINE);
    Platform::Application::SetPaused(false);
    EXPECT_EQ(client->PingType(), frontend::PING_IN_GAME);
    // A second resume finds no pause recorded.
    client->SetPingType(frontend::PING_IN_GROUP);
    Platform::Application::SetPaused(false);
    EXPECT_EQ(client->PingType(), frontend::PING_IN_GROUP);
}

// A lobby event, the presence before it and the presence after it.
struct LobbyEventRow
{
    const char* name;
    Command command;
    // Differs from `after` in the rows where the event sets a type, so an ignored event fails the
    // test. In the rows named KeepsIt the two are equal.
    frontend::ClientNotificationType before;
    frontend::ClientNotificationType after;
};

// Combine pairs each of the nine event rows with both scenes, which makes 18 tests.
class PresenceLobbyEvents : public PresenceFixture,
                            public ::testing::WithParamInterface<std::tuple<LobbyEventRow, SceneType>>
{
};

TEST_P(PresenceLobbyEvents, SetThePresenceTheEventMeansInEveryScene)
{
    const auto& [row, scene] = GetParam();
    scenes.type = scene;
    client->SetPingType(row.before);
    // The type is read straight after this call with no frame in between, so the event has to take
    // effect before Trigger returns.
    UI::LobbySessionEvent::Trigger(row.command);
    // Comparing names rather than enum values makes a failure readable.
    EXPECT_EQ(FrontendServiceClient::PingTypeName(client->PingType()),
              FrontendServiceClient::PingTypeName(row.after));
}

INSTANTIATE_TEST_SUITE_P(
    Presence, PresenceLobbyEvents,
    ::testing::Combine(::testing::Values(LobbyEventRow{"ExitRoom", Command::ExitRoom, frontend::PING_IN_GAME,
                                                       frontend::PING_ONLINE},
                                         LobbyEventRow{"MakeGroupFailed", Command::MakeGroupFailed,
                                                       frontend::PING_IN_GROUP, frontend::PING_ONLINE},
                                         LobbyEventRow{"JoinGroupFailed", Command::JoinGroupFailed,
                                                       frontend::PING_IN_GROUP, frontend::PING_ONLINE},
                                         LobbyEventRow{"MakeGroupSucceeded", Command::MakeGroupSucceeded,
                                                       frontend::PING_ONLINE, frontend::PING_IN_GROUP},
                                         LobbyEventRow{"JoinGroupSucceeded", Command::JoinGroupSucceeded,
                                                       frontend::PING_ONLINE, frontend::PING_IN_GROUP},
                                         LobbyEventRow{"GameMatched", Command::GameMatched,
                                                       frontend::PING_IN_GROUP, frontend::PING_IN_GAME},
                                         LobbyEventRow{"TryMakeGroupKeepsIt", Command::TryMakeGroup,
                                                       frontend::PING_IN_GAME, frontend::PING_IN_GAME},
                                         LobbyEventRow{"JoinFailedKeepsIt", Command::JoinFailed,
                                                       frontend::PING_IN_GROUP, frontend::PING_IN_GROUP},
                                         LobbyEventRow{"PlayGameKeepsIt", Command::PlayGame,
                                                       frontend::PING_ONLINE, frontend::PING_ONLINE}),
                       ::testing::Values(SceneType::LOBBY, SceneType::IN_GAME)),
    [](const auto& info)
    {
        // The scene is part of the name because test names within a suite must be unique, for
        // example ExitRoomInTheLobby and ExitRoomInAMatch.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == SceneType::LOBBY ? "InTheLobby" : "InAMatch");
    });

} // namespace
} // namespace Vantrel::Engine::Testing
