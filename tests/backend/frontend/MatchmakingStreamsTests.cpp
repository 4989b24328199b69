/*
 * Drives the client's three matchmaking streams (matchmaking, time attack, the group wait) against
 * scripted server conversations, and checks the requests and rooms built along the way. The stream
 * tests are tables: RunRows plays each StreamRow on a new call and compares the server's trace,
 * the callback count, the rooms, popups and closes, the task's outcome and the tagged log. The
 * steps are the same whatever the stream: enqueue the script, start, perhaps cancel, step to the
 * end, compare. Separate tests cover a throwing callback, the participants and fields sent, and
 * the room record made from an answer.
 */
#include "MatchmakingFixture.h"

#include "backend/grpc/RpcException.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/session/players/IMatchmakingParticipant.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/engine/GameObject.h"
#include "session/launcher/GameLauncher.h"
#include "tests/session/support/SessionTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using StreamAnswers = std::vector<frontend::MatchmakeResponse>;
using TraceLines = std::vector<std::string>;

// When the caller cancels the stream's source.
enum class StreamCancel
{
    // The test leaves the source alone; in the group wait the client may still cancel it itself.
    Never,
    BeforeTheStart, // already cancelled when the member starts
    WhileReading,   // once the server has the first request
};

// One scripted conversation and what it should lead to. Rows are filled by position, so a new
// field belongs at the end with a default, as overlayClosed has; in the middle it would shift the
// numbers of the existing rows.
struct StreamRow
{
    const char* what;
    StreamAnswers answers;
    MatchmakingFixture::End end;
    StreamCancel cancel;
    // What the server saw and did, in order.
    TraceLines trace;
    // Calls of the OnMatched callback: a reserved answer makes one, an active answer makes none.
    int matched;
    int joins;
    int screenClosed;
    int popups;
    // Outcome's text for the task. "none" covers a cancelled stream as well as one the server
    // ended with OK; the logs tell the two apart.
    std::string outcome;
    // The tagged logger's lines under the stream's tag.
    TraceLines logs;
    // Closes of the loading overlay; the time attack row without a level name is the one that
    // expects a close.
    int overlayClosed = 0;
};

class MatchmakingStreamsTest : public MatchmakingFixture
{
protected:
    using Start = std::function<Platform::Task<void>(std::shared_ptr<Platform::CancellationTokenSource>,
                                                     FrontendServiceClient::OnMatched)>;

    // Runs each row on a new stream of `path`, started by `start`, and checks what the row says.
    void RunRows(const std::vector<StreamRow>& rows, const char* path, const char* tag, bool wrapped,
                 Data::ModeType mode, Start start)
    {
        for (const StreamRow& row : rows)
        {
            SCOPED_TRACE(row.what);
            // The recorders belong to the fixture and live through the whole table, so each row
            // starts by emptying them.
            rooms.clear();
            popups.clear();
            screen.closed = 0;
            loading.closed = 0;
            // Calls and log records pile up over the rows, so a row remembers how many there were.
            // With two earlier calls on the path, index is 2 and this row's call is the third.
            const std::size_t index = server.Calls(path).size();
            const std::size_t logFrom = Core::DebugPrint::History().size();
            auto trace = std::make_shared<StreamTrace>();
            // The script has to be queued before the start, or the client's call could arrive with
            // none waiting for it.
            server.Enqueue(path, Conversation(trace, row.answers, row.end, wrapped));
            auto source = std::make_shared<Platform::CancellationTokenSource>();
            if (row.cancel == StreamCancel::BeforeTheStart)
            {
                source->Cancel();
            }
            // The callback holds a reference to this local, so the task is stepped to its end
            // below while the counter still exists.
            int matched = 0;
            Platform::Task<void> task = start(source, [&matched] { ++matched; });
            if (row.cancel == StreamCancel::WhileReading)
            {
                // Waiting for the first request keeps this case apart from BeforeTheStart: the
                // cancel then meets an open stream. The extra 30 ms give a stream that would end
                // by itself the time to show it.
                ASSERT_TRUE(StepUntilTrue(
                    [&]
                    {
                        const auto calls = server.Calls(path);
                        return calls.size() > index && calls[index].RequestCount() > 0;
                    }));
                StepFor(std::chrono::milliseconds(30));
                EXPECT_FALSE(task.IsCompleted()) << "the stream waits for an answer";
                source->Cancel();
            }
            ASSERT_TRUE(StepUntilDone(task));
            // The client's task can end before the server's handler does. The handler may add its
            // last trace line, such as "cancelled", while it winds up, so the trace is read once
            // the call has finished.
            ASSERT_TRUE(server.WaitUntil([&](const auto& calls)
                                         { return calls.size() > index && calls[index].Finished(); }));
            EXPECT_EQ(Outcome(task), row.outcome);
            TraceLines traced = trace->Lines();
            if (row.cancel == StreamCancel::BeforeTheStart)
            {
                // Whether the request reached the server before the stream's release cancelled the call is a
                // race; what matters is that nothing was read or answered.
                std::erase(traced, "request");
            }
            TraceLines expected = row.trace;
            // A half-close the client's own cancellation follows at once may reach the server after it.
            for (TraceLines* lines : {&traced, &expected})
            {
                // Both lists are treated alike. The group wait's request, active, half-close,
                // cancelled becomes request, active, cancelled, so it matches whether or not the
                // server saw the half-close. A half-close followed by another answer stays:
                // request, reserved, half-close, active, cancelled is compared whole. Writing the
                // bound as i + 1 < size keeps an empty list from wrapping below zero.
                for (std::size_t i = 0; i + 1 < lines->size(); ++i)
                {
                    if ((*lines)[i] == "half-close" && (*lines)[i + 1] == "cancelled")
                    {
                        lines->erase(lines->begin() + static_cast<std::ptrdiff_t>(i));
                        break;
                    }
                }
            }
            EXPECT_EQ(traced, expected);
            EXPECT_EQ(matched, row.matched);
            EXPECT_EQ(static_cast<int>(rooms.size()), row.joins);
            for (const auto& room : rooms)
            {
                EXPECT_EQ(room.Mode, mode) << "the mode of the stream, whatever the answer says";
                // A room comes from an answer, so rows with an empty answer list expect no rooms
                // and do not get as far as back().
                EXPECT_EQ(room.RoomName.ToString(), row.answers.back().roomid());
            }
            EXPECT_EQ(screen.closed, row.screenClosed);
            EXPECT_EQ(loading.closed, row.overlayClosed);
            EXPECT_EQ(static_cast<int>(popups.size()), row.popups);
            for (const auto& popup : popups)
            {
                EXPECT_EQ(popup, kJoinError);
            }
            EXPECT_EQ(TaggedLines(logFrom, tag), row.logs);
            const auto call = server.Calls(path).at(index);
            // The sign-in's token (a refresh that EnsureValidToken starts may replace it meanwhile).
            EXPECT_EQ(call.Header("token").value_or("").rfind("guest." + auth->User()->UserId + ".", 0), 0u);
            // A deadline would end a stream that is still waiting for its match.
            EXPECT_FALSE(call.HasDeadline());
        }
    }
};

TEST_F(MatchmakingStreamsTest, MatchmakingAnswersEachKindOfAnswerAndEnd)
{
    // The answer claims time attack although it comes on the main stream; RunRows expects the
    // room's mode to be Main all the same.
    frontend::MatchmakeResponse otherMode = Active();
    otherMode.set_mode(commons::TIMEATTACK);
    const std::string error = R"(Status(StatusCode="Unavailable", Detail="matchmaker gone"))";
    // After the trace come four counts: callback calls, rooms entered, screen closes and popups.
    // The first row has four requests for three latency checks, the opening one and a repeat per
    // check; the active answer then draws the half-close instead of another request. An active
    // answer without a level enters no room: the screen closes and the join error pops up, yet the
    // outcome is still "none".
    const std::vector<StreamRow> rows{
        {"three latency checks, then an active answer",
         {LatencyCheck(), LatencyCheck(), LatencyCheck(), Active()},
         End::Ok,
         StreamCancel::Never,
         {"request", "latency", "request", "latency", "request", "latency", "request", "active",
          "half-close"},
         0,
         1,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "LatencyCheck 0", "LatencyCheck 1", "LatencyCheck 2",
          "Matched with ACTIVE: mm-1 | room-1", "Matchmake: EU|room-1", "ReadAllAsync End"}},
        {"a reserved answer, then an active one",
         {Reserved(), Active()},
         End::Ok,
         StreamCancel::Never,
         {"request", "reserved", "half-close", "active"},
         1,
         1,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "Matched with RESERVED: mm-1", "Matched with ACTIVE: mm-1 | room-1",
          "Matchmake: EU|room-1", "ReadAllAsync End"}},
        {"an active answer alone, of another mode",
         {otherMode},
         End::Ok,
         StreamCancel::Never,
         {"request", "active", "half-close"},
         0,
         1,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "Matched with ACTIVE: mm-1 | room-1", "Matchmake: EU|room-1",
          "ReadAllAsync End"}},
        {"an active answer without a level",
         {Active("room-1", "", "")},
         End::Ok,
         StreamCancel::Never,
         {"request", "active-without-level", "half-close"},
         0,
         0,
         1,
         1,
         "none",
         {"ReadAllAsync Begin", "Matched with ACTIVE: mm-1 | room-1", "Matchmake: EU|room-1",
          "ReadAllAsync End"}},
        {"the server ends the stream without an answer",
         {},
         End::Ok,
         StreamCancel::Never,
         {"request"},
         0,
         0,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "ReadAllAsync End"}},
        {"an error status after a reserved answer",
         {Reserved()},
         End::Unavailable,
         StreamCancel::Never,
         {"request", "reserved", "half-close"},
         1,
         0,
         0,
         0,
         error,
         {"ReadAllAsync Begin", "Matched with RESERVED: mm-1", error}},
        {"the server cancels the stream",
         {},
         End::ServerCancelled,
         StreamCancel::Never,
         {"request"},
         0,
         0,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "Cancelled"}},
        {"cancelled before reading",
         {},
         End::HoldUntilCancelled,
         StreamCancel::BeforeTheStart,
         {"cancelled"},
         0,
         0,
         0,
         0,
         "none",
         {}},
        {"cancelled while reading",
         {},
         End::HoldUntilCancelled,
         StreamCancel::WhileReading,
         {"request", "cancelled"},
         0,
         0,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "Cancelled"}},
    };
    RunRows(rows, kMatchmakePath, "Matchmake", false, Data::ModeType::Main,
            [this](auto source, auto onMatched) { return client->MatchmakeInTask(source, onMatched); });
    // Every row's writes are its first request again (latency checks repeat it unchanged).
    for (const auto& call : server.Calls(kMatchmakePath))
    {
        // A call cancelled before its request arrived has no requests; the loop then checks
        // nothing and at(0) is not reached.
        for (const auto& request : call.Requests())
        {
            EXPECT_EQ(request, call.Requests().at(0));
        }
    }
}

TEST_F(MatchmakingStreamsTest, TimeAttackAnswersItsKindsAndNeedsOnlyALevelName)
{
    // The request's text form, logged before the stream opens.
    const std::string requestLine = R"(Request: {"mode":"TIMEATTACK","uid":")" + auth->Uid() +
                                    R"(","mapCreatorId":"creator-1","mapName":"my-level","heroId":"7"})";
    // Each row logs the request line first. Unlike in matchmaking, the latency line has no number
    // and no region-and-room line is expected under this tag. The two active answers show that the
    // level name alone decides: "my-level" with an empty creator enters the room, while creator
    // "Vantrel" with an empty level enters none, shows the popup and closes both the screen and
    // the overlay.
    const std::vector<StreamRow> rows{
        {"a latency check, then an active answer with a level but no creator",
         {LatencyCheck(), Active("ta-room", "", "my-level")},
         End::Ok,
         StreamCancel::Never,
         {"request", "latency", "request", "active", "half-close"},
         0,
         1,
         0,
         0,
         "none",
         {requestLine, "ReadAllAsync Begin", "LatencyCheck", "Matched with ACTIVE: mm-1 | ta-room",
          "ReadAllAsync End"}},
        {"a reserved answer, then an active one without a level name",
         {Reserved(), Active("ta-room", "Vantrel", "")},
         End::Ok,
         StreamCancel::Never,
         {"request", "reserved", "half-close", "active-without-level"},
         1,
         0,
         1,
         1,
         "none",
         {requestLine, "ReadAllAsync Begin", "Matched with RESERVED: mm-1",
          "Matched with ACTIVE: mm-1 | ta-room", "ReadAllAsync End"},
         1},
        {"cancelled while reading",
         {},
         End::HoldUntilCancelled,
         StreamCancel::WhileReading,
         {"request", "cancelled"},
         0,
         0,
         0,
         0,
         "none",
         {requestLine, "ReadAllAsync Begin", "Cancelled"}},
    };
    RunRows(rows, kTimeAttackPath, "TimeAttack", false, Data::ModeType::TimeAttack,
            [this](auto source, auto onMatched) {
                // These arguments are the ones quoted in requestLine, so the two have to change
                // together.
                return client->TimeAttackInTask(source, onMatched, commons::TIMEATTACK, "creator-1",
                                                "my-level");
            });
}

TEST_F(MatchmakingStreamsTest, TheGroupWaitHandlesTheLeadersMatchAndEndsItself)
{
    const std::string error = R"(Status(StatusCode="Unavailable", Detail="matchmaker gone"))";
    frontend::MatchmakeResponse probe = LatencyCheck();
    // The id gives the "Matched with RESERVED" line something to show, since this stream takes the
    // latency check for a reservation.
    probe.set_matchmakeid("mm-1");
    // An active answer makes the client cancel its own wait. That is why those rows hold the
    // stream open, ask for no cancel and end their logs with "Cancelled" instead of "ReadAllAsync
    // End". The latency row is traced as "latency" because KindOf looks at the flag, yet the
    // client calls the callback once and closes its side without repeating the request.
    const std::vector<StreamRow> rows{
        {"a reserved answer, then an active one",
         {Reserved(), Active()},
         End::HoldUntilCancelled,
         StreamCancel::Never,
         {"request", "reserved", "half-close", "active", "cancelled"},
         1,
         1,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "Matched with RESERVED: mm-1", "Matched with ACTIVE: mm-1 | room-1",
          "Cancelled"}},
        {"an active answer first",
         {Active()},
         End::HoldUntilCancelled,
         StreamCancel::Never,
         {"request", "active", "half-close", "cancelled"},
         0,
         1,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "Matched with ACTIVE: mm-1 | room-1", "Cancelled"}},
        {"a latency check is a reserved answer, never answered",
         {probe},
         End::Ok,
         StreamCancel::Never,
         {"request", "latency", "half-close"},
         1,
         0,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "Matched with RESERVED: mm-1", "ReadAllAsync End"}},
        {"the backend ends the stream without an answer",
         {},
         End::Ok,
         StreamCancel::Never,
         {"request"},
         0,
         0,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "ReadAllAsync End"}},
        {"an error status after a reserved answer",
         {Reserved()},
         End::Unavailable,
         StreamCancel::Never,
         {"request", "reserved", "half-close"},
         1,
         0,
         0,
         0,
         error,
         {"ReadAllAsync Begin", "Matched with RESERVED: mm-1", error}},
        {"the wait cancelled before any answer",
         {},
         End::HoldUntilCancelled,
         StreamCancel::WhileReading,
         {"request", "cancelled"},
         0,
         0,
         0,
         0,
         "none",
         {"ReadAllAsync Begin", "Cancelled"}},
    };
    // Kept beyond RunRows, which sees a plain Task<void>, so that the waits' results and sources
    // can be checked afterwards.
    std::vector<std::shared_ptr<Platform::CancellationTokenSource>> sources;
    std::vector<Platform::Task<std::unique_ptr<frontend::WaitForGroupMatchmakeResponse>>> waits;
    RunRows(rows, kGroupWaitPath, "WaitForGroupMatchmake", true, Data::ModeType::Main,
            [&](auto source, auto onMatched) -> Platform::Task<void>
            {
                // This lambda is a coroutine and reaches its captures through the closure. RunRows
                // keeps that closure in `start` while it steps the task, so the references hold
                // across the co_await.
                sources.push_back(source);
                waits.push_back(client->WaitForGroupMatchmake(source, onMatched));
                Platform::Task<std::unique_ptr<frontend::WaitForGroupMatchmakeResponse>> wait = waits.back();
                co_await wait;
            });
    // A failed ASSERT inside RunRows leaves that function but not this test. Comparing the sizes
    // stops here if rows were left out, and lets rows[i] go with waits[i] below.
    ASSERT_EQ(waits.size(), rows.size());
    for (std::size_t i = 0; i < waits.size(); ++i)
    {
        SCOPED_TRACE(rows[i].what);
        // The row with the error status ends in failure and has no result to look at. Cancelled
        // waits count as successful here and have to give null too.
        if (waits[i].IsCompletedSuccessfully())
        {
            EXPECT_EQ(waits[i].GetResult(), nullptr) << "the wait hands no answer back, even after a room";
        }
        // An active answer cancels the wait's own source.
        EXPECT_EQ(sources[i]->IsCancellationRequested(),
                  rows[i].joins > 0 || rows[i].cancel != StreamCancel::Never);
    }
    for (const auto& call : server.Calls(kGroupWaitPath))
    {
        EXPECT_EQ(call.RequestCount(), 1u) << "nothing is written after the first request";
        // A message with no field set serializes to zero bytes, so the recorded request is there
        // but empty.
        EXPECT_EQ(call.Requests().at(0), "") << "the request is empty";
    }
}

TEST_F(MatchmakingStreamsTest, ACallbacksFailureIsRaisedEvenWhenItIsACancellation)
{
    // A cancellation of the stream itself ends as "none" and logs "Cancelled". The same kind of
    // exception thrown by the callback has to surface as a failure with its own text in the log,
    // so the exception's type alone cannot decide between the two.
    for (const bool cancellation : {false, true})
    {
        SCOPED_TRACE(cancellation ? "a cancellation" : "an error");
        const std::size_t logFrom = Core::DebugPrint::History().size();
        auto trace = std::make_shared<StreamTrace>();
        server.Enqueue(kMatchmakePath, Conversation(trace, {Reserved()}, End::HoldUntilCancelled));
        auto source = std::make_shared<Platform::CancellationTokenSource>();
        Platform::Task<void> task =
            client->MatchmakeInTask(source,
                                    [cancellation]
                                    {
                                        if (cancellation)
                                        {
                                            throw Platform::OperationCanceledException();
                                        }
                                        throw std::runtime_error("the screen broke");
                                    });
        ASSERT_TRUE(StepUntilDone(task));
        const std::string failure = cancellation ? "The operation was canceled." : "the screen broke";
        EXPECT_EQ(Outcome(task), failure);
        EXPECT_EQ(TaggedLines(logFrom, "Matchmake"),
                  (TraceLines{"ReadAllAsync Begin", "Matched with RESERVED: mm-1", failure}));
        // The script holds the stream until it is cancelled and the test does not cancel the
        // source, so a finished call shows that the client let the stream go after the throw.
        EXPECT_TRUE(server.WaitUntil([&](const auto& calls) { return calls.back().Finished(); }))
            << "the stream is released";
    }
}

// A participant of the party's session, as the leader's registry holds it.
class PartyRecord final : public FakePlayer, public IMatchmakingParticipant
{
public:
    // In the initializer the name inside the parentheses is the parameter and the one outside is
    // the field. The hero is set in the body because it is inherited, and an initializer list
    // cannot name a base's field.
    PartyRecord(int id, std::string uid, int heroId)
        : FakePlayer(Platform::Net::PlayerRef::FromPlayerId(id)), uid(std::move(uid))
    {
        hero = heroId;
    }
    bool IsMatchmaking() const override { return true; }
    std::string Uid() const override { return uid; }
    std::string uid;
};

TEST_F(MatchmakingStreamsTest, ALonePlayerAndAPartyLeaderAskForTheirParticipants)
{
    GameLauncher& launcher = Platform::GameObject::Create("GameLauncher").AddComponent<GameLauncher>();
    // The blanks around the leader's uid are there to be trimmed: the expected participant is
    // "leader-id:device-1".
    PartyRecord leader(0, "  leader-id:device-1 ", 3);
    PartyRecord member(1, "member-id:device-2", 5);
    FakePlayer bot(Platform::Net::PlayerRef::FromPlayerId(2), "bot");
    bot.bot = true;
    // A leaver's snapshot: no participant record any more.
    FakePlayer left(Platform::Net::PlayerRef::FromPlayerId(3), "left");
    // The element type is spelled out because the addresses have different types, from which a
    // braced list cannot deduce one. The bot and the leaver stand between the two participants, so
    // the check also shows that skipping them keeps the others in order.
    for (IPlayer* player : std::vector<IPlayer*>{&leader, &bot, &left, &member})
    {
        PlayerManager::AddPlayer(player);
    }
    struct Case
    {
        LobbySessionState state;
        std::vector<std::pair<std::string, std::string>> participants;
    };
    // With no lobby session the registered players are ignored and the signed-in account is sent
    // with the fixture's runner 7. A group leader in the lobby sends the registry's participants,
    // the leader's own record first, with heroes 3 and 5 as text.
    const std::vector<Case> cases{
        {LobbySessionState::None, {{auth->Uid(), "7"}}},
        {LobbySessionState::GroupLeaderInLobby, {{"leader-id:device-1", "3"}, {"member-id:device-2", "5"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        launcher.SetLobbySessionState(c.state);
        const std::size_t index = server.Calls(kMatchmakePath).size();
        server.Enqueue(kMatchmakePath, Vantrel::Testing::CallScript().Read());
        auto source = std::make_shared<Platform::CancellationTokenSource>();
        // No callback is given; the script writes no reserved answer that would call it.
        Platform::Task<void> task = client->MatchmakeInTask(source, {});
        ASSERT_TRUE(StepUntilDone(task));
        EXPECT_EQ(Outcome(task), "none");
        const auto call = server.Calls(kMatchmakePath).at(index);
        const auto request = call.Request<frontend::MatchmakeRequest>();
        std::vector<std::pair<std::string, std::string>> sent;
        for (const auto& participant : request.participants())
        {
            sent.emplace_back(participant.uid(), participant.heroid());
            // A fresh message with the same two fields serializes to the same bytes. A further
            // field set in the participant would add bytes and fail the comparison.
            commons::MatchParticipant only;
            only.set_uid(participant.uid());
            only.set_heroid(participant.heroid());
            EXPECT_EQ(participant.SerializeAsString(), only.SerializeAsString())
                << "only uid and heroId are set";
        }
        EXPECT_EQ(sent, c.participants);
        // 0x12 is the protobuf tag (2 << 3) | 2, which means field 2, length-delimited.
        EXPECT_EQ(call.Requests().at(0).at(0), '\x12') << "no mode on the wire: the participants come first";
    }
    // The registry is reached through static calls and was handed the addresses of this test's
    // locals, so it is emptied before they go out of scope.
    PlayerManager::ResetPlayerManager();
}

TEST_F(MatchmakingStreamsTest, TheTimeAttackRequestCarriesTheModePlayerLevelAndRunner)
{
    server.Enqueue(kTimeAttackPath, Vantrel::Testing::CallScript().Read());
    auto source = std::make_shared<Platform::CancellationTokenSource>();
    // DAILY_PUZZLE instead of TIMEATTACK shows that the mode sent comes from the argument and is
    // not fixed by the member called.
    Platform::Task<void> task =
        client->TimeAttackInTask(source, {}, commons::DAILY_PUZZLE, "creator-9", "puzzle-of-the-day");
    ASSERT_TRUE(StepUntilDone(task));
    EXPECT_EQ(Outcome(task), "none");
    const auto request = server.Calls(kTimeAttackPath).at(0).Request<frontend::TimeAttackRequest>();
    EXPECT_EQ(request.mode(), commons::DAILY_PUZZLE);
    EXPECT_EQ(request.uid(), auth->Uid());
    EXPECT_EQ(request.mapcreatorid(), "creator-9");
    EXPECT_EQ(request.mapname(), "puzzle-of-the-day");
    EXPECT_EQ(request.heroid(), "7");
}

TEST_F(MatchmakingStreamsTest, TheMatchedRoomIsDescribedFromTheAnswerAndLongTextsAreCutWithAWarning)
{
    struct Case
    {
        const char* what;
        frontend::MatchmakeResponse answer;
        bool timeAttack;
        std::string matchmakeId, region, room, creator, level;
        Data::ModeType mode;
        int warnings;
    };
    // The texts probe the limits: 40 r and 33 c are cut to 32, and "europe-west" to the four
    // letters "euro", which makes three warnings. The matchmake id is exactly 32 long and stays
    // whole without one, so a limit off by one would show.
    frontend::MatchmakeResponse longOne = Active(std::string(40, 'r'), std::string(33, 'c'), "level");
    longOne.set_matchmakeid(std::string(32, 'm'));
    longOne.set_region("europe-west");
    const std::vector<Case> cases{
        {"a main race", Active(), false, "mm-1", "EU", "room-1", "Vantrel", "first-steps",
         Data::ModeType::Main, 0},
        {"a time attack", Active(), true, "mm-1", "EU", "room-1", "Vantrel", "first-steps",
         Data::ModeType::TimeAttack, 0},
        {"texts longer than their fields", longOne, false, std::string(32, 'm'), "euro", std::string(32, 'r'),
         std::string(32, 'c'), "level", Data::ModeType::Main, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        rooms.clear();
        // The capture keeps the lines of earlier cases, so this count is subtracted from the one
        // taken after the call.
        const std::size_t warnedBefore = log.Count("characters; it is cut to them");
        // The handlers are called directly, with no stream. The first two cases use the same
        // answer, so the handler chosen is what makes the room's mode Main or TimeAttack.
        if (c.timeAttack)
        {
            client->HandleTimeAttackResponse(c.answer);
        }
        else
        {
            client->HandleMatchmakeResponse(c.answer);
        }
        // An ASSERT, because rooms[0] below needs the room to be there.
        ASSERT_EQ(rooms.size(), 1u);
        const NetworkRoomInfo& room = rooms[0];
        EXPECT_EQ(room.MatchmakeId.ToString(), c.matchmakeId);
        EXPECT_EQ(room.Region.ToString(), c.region);
        EXPECT_EQ(room.RoomName.ToString(), c.room);
        EXPECT_EQ(room.MapCreatorId.ToString(), c.creator);
        EXPECT_EQ(room.MapName.ToString(), c.level);
        EXPECT_TRUE(room.MapCreatorTag.Empty());
        EXPECT_EQ(room.MatchType, MatchType::HostJoin);
        EXPECT_EQ(room.Mode, c.mode);
        EXPECT_EQ(room.LobbySessionState, LobbySessionState::None);
        EXPECT_EQ(log.Count("characters; it is cut to them") - warnedBefore,
                  static_cast<std::size_t>(c.warnings));
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
