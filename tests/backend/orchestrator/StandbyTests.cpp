/*
 * Drives the client's standby side in two ways: by handing answers straight to
 * HandleStandbyResponse, and by letting its own loop poll the scripted server. The direct test
 * clears the server id before the client is made, so only the given answers move its state. The
 * loop tests queue their answers before the client exists, then step frames until Players() is no
 * longer null. Both ways share ReservationFor, so the literals the tests expect must match what it
 * sets.
 */
#include "tests/backend/orchestrator/OrchestratorFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Lifecycle = Core::DedicatedServerLifecycle;

// Builds a RESERVED answer with one player for each uid. Callers that need another state overwrite
// the lifecycle afterwards.
orchestrator::StandbyResponse ReservationFor(const std::vector<std::string>& uids,
                                             commons::GameMode mode = commons::MAIN)
{
    orchestrator::StandbyResponse answer;
    answer.set_region("eu");
    answer.set_serverid("room-s1");
    answer.set_hostid("host-ignored");
    answer.set_matchmakeid("mm-9");
    // Creator and map name join with a hyphen into the MapKey expected below,
    // "Vantrel-first-steps".
    answer.set_mapcreatorid("Vantrel");
    answer.set_mapname("first-steps");
    answer.set_lifecycle(orchestrator::RESERVED);
    answer.set_matchmode(mode);
    for (const std::string& uid : uids)
    {
        answer.add_players()->set_userid(uid);
    }
    return answer;
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class StandbyTest : public OrchestratorFixture
{
};

// One row: the state the server is in, the state the answer carries, and whether the client must
// move to Reserved.
struct StandbyAnswerCase
{
    const char* name;
    // The server's own state when the answer comes (reached through UpdateLifecycle, or a first
    // reservation for Reserved).
    Lifecycle own;
    orchestrator::DedicatedServerLifecycle answered;
    bool taken;
};

TEST_F(StandbyTest, OnlyAReservationWhileTheServerHoldsNoneIsTakenAndTakingItReportsNothing)
{
    // RESERVED is taken from unknown, Ready and Pending but refused from Reserved and Active; the
    // other answered states are refused even while Ready.
    const std::vector<StandbyAnswerCase> cases = {
        {"reserved, at start", Lifecycle::LifecycleUnknown, orchestrator::RESERVED, true},
        {"reserved, while ready", Lifecycle::Ready, orchestrator::RESERVED, true},
        {"reserved, while pending", Lifecycle::Pending, orchestrator::RESERVED, true},
        {"ready", Lifecycle::Ready, orchestrator::READY, false},
        {"pending", Lifecycle::Ready, orchestrator::PENDING, false},
        {"active", Lifecycle::Ready, orchestrator::ACTIVE, false},
        {"no state", Lifecycle::Ready, orchestrator::LIFECYCLE_UNKNOWN, false},
        {"reserved, while reserved", Lifecycle::Reserved, orchestrator::RESERVED, false},
        {"reserved, while active", Lifecycle::Active, orchestrator::RESERVED, false},
    };
    for (const StandbyAnswerCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        config.serverId.clear(); // the loop stays idle: the answers are applied here
        MakeClient();
        if (c.own == Lifecycle::Reserved)
        {
            // One player here against two in the second answer: if the second were wrongly taken,
            // the count would go from 1 to 2 and the check on playersBefore would fail.
            Platform::Task<void> first = client->HandleStandbyResponse(ReservationFor({"first:dev"}));
            first.Forget();
        }
        else if (c.own != Lifecycle::LifecycleUnknown)
        {
            client->UpdateLifecycle(c.own);
        }
        // Compared with its own earlier value rather than with false, since UpdateLifecycle may
        // already have left a change to report.
        const bool pendingBefore = client->ShouldReportUpdatedLifecycle();
        // The tagged history runs on through all rows of the loop, so a taken row is checked as
        // one more than before: the second one starts at 1 and must end at 2.
        const std::size_t receivedBefore =
            TaggedCount("Standby response received. Lifecycle: Reserved | Players: 2");
        const std::size_t playerLinesBefore = TaggedCount("Standby Player: {\"userId\":\"b:2\"}");
        const std::vector<commons::PlayerEntry>* before = client->Players();
        const std::size_t playersBefore = before != nullptr ? before->size() : 0;
        orchestrator::StandbyResponse answer = ReservationFor({"a:1", "b:2"});
        // Only the lifecycle is replaced. The players and room stay filled in, so a refusal can
        // come only from the answered state or the server's own.
        answer.set_lifecycle(c.answered);
        Platform::Task<void> handled = client->HandleStandbyResponse(answer);
        handled.Forget();

        if (c.taken)
        {
            EXPECT_EQ(client->CurrentLifecycle(), Lifecycle::Reserved);
            EXPECT_EQ(client->PreviousLifecycle(), c.own);
            ASSERT_NE(client->Players(), nullptr);
            ASSERT_EQ(client->Players()->size(), 2u);
            EXPECT_EQ(client->Players()->at(1).userid(), "b:2");
            EXPECT_EQ(client->MapKey(), "Vantrel-first-steps");
            EXPECT_EQ(TaggedCount("Standby response received. Lifecycle: Reserved | Players: 2"),
                      receivedBefore + 1);
            EXPECT_EQ(TaggedCount("Standby Player: {\"userId\":\"b:2\"}"), playerLinesBefore + 1);
            // Taking a reservation queues no report, yet a snapshot built now already carries its
            // match id and players.
            const Snapshot snapshot = client->Snapshot();
            EXPECT_EQ(snapshot.matchmakeid(), "mm-9");
            EXPECT_EQ(snapshot.players_size(), 2);
        }
        else
        {
            EXPECT_EQ(client->CurrentLifecycle(), c.own);
            EXPECT_EQ(client->Players() != nullptr ? client->Players()->size() : 0, playersBefore);
        }
        EXPECT_EQ(client->ShouldReportUpdatedLifecycle(), pendingBefore)
            << "Reserved is not reported by itself";
        // A fresh client for each row, as the state and players would otherwise carry over into
        // the next.
        DestroyClient();
    }
}

TEST_F(StandbyTest, TheRoomDescriptionComesFromTheReservationAndItsModeSelectsTheKindOfMatch)
{
    // The cast value 77 shows the fallback: a mode that selects no other kind gives Matchmake, as
    // MAIN and GOAL do.
    const std::vector<std::pair<commons::GameMode, MatchType>> kinds = {
        {commons::MAIN, MatchType::Matchmake},
        {commons::GOAL, MatchType::Matchmake},
        {commons::TIMEATTACK, MatchType::TimeAttack},
        {commons::DAILY_PUZZLE, MatchType::DailyPuzzle},
        {static_cast<commons::GameMode>(77), MatchType::Matchmake},
    };
    for (const auto& [mode, kind] : kinds)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        // RoomOf is static and works from the answer alone, so no client is made here.
        const NetworkRoomInfo room = OrchestratorServiceClient::RoomOf(ReservationFor({"a:1"}, mode));
        EXPECT_EQ(room.MatchType, kind);
        EXPECT_EQ(room.MatchmakeId.ToString(), "mm-9");
        EXPECT_EQ(room.Region.ToString(), "eu");
        EXPECT_EQ(room.RoomName.ToString(), "room-s1");
        EXPECT_EQ(room.MapCreatorId.ToString(), "Vantrel");
        EXPECT_EQ(room.MapName.ToString(), "first-steps");
        EXPECT_TRUE(room.MapCreatorTag.Empty());
        // Stays Main even for TIMEATTACK and DAILY_PUZZLE: the reservation's mode shows only in
        // MatchType.
        EXPECT_EQ(room.Mode, Data::ModeType::Main);
        EXPECT_EQ(room.LobbySessionState, LobbySessionState::None);
    }
}

TEST_F(StandbyTest, TheLoopAsksAtItsPaceUntilAReservationComesThenAsksNoMore)
{
    orchestrator::StandbyResponse nothing;
    nothing.set_lifecycle(orchestrator::READY);
    for (int i = 0; i < 3; ++i)
    {
        server.Enqueue(OrchestratorServiceClient::StandbyPath,
                       Vantrel::Testing::CallScript().Answer(nothing));
    }
    // Fourth and last queued answer. Later requests would get the fixture's default answer, so one
    // sent after the reservation shows up as a fifth call.
    server.Enqueue(OrchestratorServiceClient::StandbyPath,
                   Vantrel::Testing::CallScript().Answer(ReservationFor({"a:1", "b:2"})));
    MakeClient();
    // Set before the first frame is stepped, so the pace holds from the start.
    client->SetStandbyInterval(0.5f);
    const auto began = std::chrono::steady_clock::now();
    int frames = 0;
    // Stepped by hand instead of through StepUntil because the frames have to be counted; the 30
    // seconds are real time and only stop a hang.
    while (client->Players() == nullptr &&
           std::chrono::steady_clock::now() - began < std::chrono::seconds(30))
    {
        engine.Step(0.016f);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(client->Players(), nullptr);
    // Half a second is 31.25 frames of 16 ms, so the three waits between four requests take at
    // least 3 * 31 = 93 frames.
    EXPECT_GE(frames, 3 * 31) << "one request per half second of frame time at most";
    StepFor(std::chrono::milliseconds(300));
    const std::vector<Vantrel::Testing::RecordedCall> calls =
        server.Calls(OrchestratorServiceClient::StandbyPath);
    EXPECT_EQ(calls.size(), 4u) << "none once reserved";
    for (const Vantrel::Testing::RecordedCall& call : calls)
    {
        EXPECT_EQ(call.Request<orchestrator::StandbyRequest>().serverid(), "s1");
        EXPECT_TRUE(call.HasDeadline()) << "a unary call takes the call spine's deadline";
        EXPECT_TRUE(call.Metadata().find("token") == call.Metadata().end());
    }
    EXPECT_EQ(client->CurrentLifecycle(), Lifecycle::Reserved);
    EXPECT_TRUE(log.Logged("Wait for GameManager to sync all player info..."));
}

TEST_F(StandbyTest, AFailedOrEmptyStandbyChangesNothingAndTheNextFollowsAtThePace)
{
    server.Enqueue(OrchestratorServiceClient::StandbyPath,
                   Vantrel::Testing::CallScript().Fail(grpc::StatusCode::PERMISSION_DENIED, "not yours"));
    server.Enqueue(OrchestratorServiceClient::StandbyPath, Vantrel::Testing::CallScript().AnswerNothing());
    server.Enqueue(OrchestratorServiceClient::StandbyPath,
                   Vantrel::Testing::CallScript().Answer(ReservationFor({"a:1"})));
    MakeClient();
    // Reached only if the loop outlives both the failed call and the empty one, since the
    // reservation is third in the queue.
    ASSERT_TRUE(StepUntil([this] { return client->Players() != nullptr; }));
    EXPECT_TRUE(log.Logged("Standby encountered an error: "));
    EXPECT_TRUE(log.Logged("not yours"));
    EXPECT_TRUE(log.HasLine("Standby returned with null result"));
    // One call per queued answer. PERMISSION_DENIED is not a status the channel tries again; one
    // that it does would raise this count.
    EXPECT_EQ(server.Calls(OrchestratorServiceClient::StandbyPath).size(), 3u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
