/*
 * Holds two-way conversations with a scripted server and checks how a duplex stream reads,
 * half-closes, is cancelled, is released and picks its threads. Most tests queue a script, open a
 * stream on it and let Converse write once and read to the end, filling a StreamConversation while
 * the test steps frames. The others call Write, Read and CompleteRequests directly to overlap them
 * or use them too late. What the client saw is then compared with the server's record, after a
 * wait for the server to get that far. A script must be queued before its stream is opened.
 */
#include "ChannelFixture.h"

#include "backend/grpc/ChannelSettings.h"
#include "backend/grpc/DuplexStream.h"
#include "backend/grpc/RpcException.h"
#include "definition/matchmake.pb.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"

#include <optional>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;
using Vantrel::Testing::ScriptedServer;
using DuplexUnderTest = DuplexStream<frontend::MatchmakeRequest, frontend::MatchmakeResponse>;

constexpr const char* kDuplexMatchmakePath = "/frontend.Matchmake/Matchmake";

// The uid is the request's only content, and the first test reads it back from the server's record
// to prove that the message arrived whole.
frontend::MatchmakeRequest MatchRequestFor(const std::string& uid)
{
    frontend::MatchmakeRequest request;
    request.add_participants()->set_uid(uid);
    return request;
}

frontend::MatchmakeResponse MatchAnswer(const std::string& matchmakeId)
{
    frontend::MatchmakeResponse answer;
    answer.set_matchmakeid(matchmakeId);
    return answer;
}

// What a client made of one conversation: the answers' ids in order, how the reading ended, and the thread
// it went on on after each read.
struct StreamConversation
{
    std::vector<std::string> answers;
    // Stays null when the reading came to the stream's regular end.
    std::exception_ptr failure;
    // Gets one entry per read that returned, the one that found the end included: three answers
    // leave four ids.
    std::vector<std::thread::id> resumedOn;
    bool ended = false;
};

class DuplexStreamTest : public ChannelFixture
{
protected:
    // Takes the server as a parameter because the keep-alive test talks to a server of its own.
    std::shared_ptr<grpc::Channel> Channel(const ScriptedServer& on)
    {
        Platform::Task<std::shared_ptr<grpc::Channel>> opening = GrpcUtils::GetChannel(on.Url(), kCertKey);
        EXPECT_TRUE(StepUntilDone(opening));
        return opening.GetResult();
    }

    std::unique_ptr<DuplexUnderTest>
    Open(DuplexUnderTest::Continuation continuation = DuplexUnderTest::Continuation::MainThread)
    {
        // The first test looks for this token in the call's headers on the server.
        return std::make_unique<DuplexUnderTest>(Channel(server), kDuplexMatchmakePath,
                                                 DuplexUnderTest::Metadata{{"token", "guest.user-1.abc"}},
                                                 continuation);
    }

    // Writes one request, then reads to the end under the token, half-closing after the first answer.
    static Platform::Task<void> Converse(DuplexUnderTest& stream, StreamConversation& out,
                                         Platform::CancellationToken token)
    {
        // Whatever is thrown is kept in `out`, so the task completes normally even when the
        // conversation fails. The stream and `out` are references and must outlive the task. Only
        // the reads get the token; the write and the half-close run without it.
        try
        {
            Platform::Task<void> written = stream.Write(MatchRequestFor("user-1:device"));
            co_await written;
            while (true)
            {
                Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> next = stream.Read(token);
                std::unique_ptr<frontend::MatchmakeResponse> answer = co_await next;
                out.resumedOn.push_back(std::this_thread::get_id());
                // A null answer is the regular end of the stream, not a failure. The thread was
                // noted before this check, so the last read counts too.
                if (!answer)
                {
                    break;
                }
                out.answers.push_back(answer->matchmakeid());
                // Runs after every answer, so from the second answer on it repeats a half-close
                // already made. That relies on CompleteRequests accepting repeats, which a test
                // below checks. A stream that ends before its first answer is not half-closed at
                // all.
                Platform::Task<void> closed = stream.CompleteRequests();
                co_await closed;
            }
        }
        catch (...)
        {
            out.failure = std::current_exception();
        }
        out.ended = true;
    }

    static std::string FailureText(const std::exception_ptr& failure)
    {
        // Rethrowing a null exception pointer is undefined, so the case without a failure is
        // settled first.
        if (!failure)
        {
            return "none";
        }
        try
        {
            std::rethrow_exception(failure);
        }
        catch (const Platform::OperationCanceledException&)
        {
            // Keeps the two kinds of cancellation apart: a token gives "cancelled", while a
            // CANCELLED status from the server arrives as an RpcException and reads "Cancelled: "
            // plus its detail.
            return "cancelled";
        }
        catch (const RpcException& error)
        {
            return std::string(RpcException::CodeName(error.StatusCode())) + ": " + error.Detail();
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
    }

    ScriptedServer server;
};

// The script's ReadAll returns only once the client has half-closed. The third answer therefore
// proves that the half-close after the first answer reached the server, and that the stream still
// delivers answers afterwards.
TEST_F(DuplexStreamTest,
       AStreamConversationCarriesTheMetadataNoDeadlineAndOneHalfCloseAndGoesOnOnTheMainThread)
{
    server.Enqueue(kDuplexMatchmakePath, CallScript()
                                             .Read()
                                             .Write(MatchAnswer("first"))
                                             .Write(MatchAnswer("second"))
                                             .ReadAll()
                                             .Write(MatchAnswer("after-the-half-close")));
    auto stream = Open();
    StreamConversation seen;
    Platform::Task<void> talk = Converse(*stream, seen, {});
    ASSERT_TRUE(StepUntilDone(talk));

    EXPECT_EQ(FailureText(seen.failure), "none");
    EXPECT_EQ(seen.answers, (std::vector<std::string>{"first", "second", "after-the-half-close"}));
    for (const auto& thread : seen.resumedOn)
    {
        // The test body steps the frames, so its own thread is the main thread the reads must
        // return to.
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
    EXPECT_TRUE(stream->RequestsCompleted());
    // The client can see the end before the server has closed its record, and the checks below
    // need the finished one.
    ASSERT_TRUE(server.WaitUntil([](const auto& calls) { return calls.size() == 1 && calls[0].Finished(); }));
    const auto call = server.Calls(kDuplexMatchmakePath).at(0);
    EXPECT_EQ(call.Header("token"), "guest.user-1.abc");
    EXPECT_FALSE(call.HasDeadline());
    // Converse writes once and half-closes repeatedly; the server must still count a single
    // request.
    EXPECT_EQ(call.RequestCount(), 1u);
    EXPECT_EQ(call.Request<frontend::MatchmakeRequest>().participants(0).uid(), "user-1:device");
    EXPECT_TRUE(call.ClientHalfClosed());
    EXPECT_FALSE(call.Cancelled());
    EXPECT_EQ(call.Status(), grpc::StatusCode::OK);
}

// Runs the same conversation against five ways for the server to end it and compares the answers,
// the failure text and whether it counts as a cancellation. Answers that came before an error are
// kept: the mid-stream case expects "a" as well as the failure.
TEST_F(DuplexStreamTest, TheServersEndDecidesHowTheReadingEnds)
{
    struct Case
    {
        const char* what;
        CallScript script;
        std::vector<std::string> answers;
        std::string failure;
        // What DuplexCall::IsCancellation must say about the failure. It is true only for the
        // CANCELLED status, and false where there is no failure at all.
        bool cancellation;
    };
    std::vector<Case> cases;
    cases.push_back({"ended with OK before any answer", CallScript().Read(), {}, "none", false});
    cases.push_back(
        {"ended with OK after an answer", CallScript().Read().Write(MatchAnswer("a")), {"a"}, "none", false});
    cases.push_back({"an error status mid-stream",
                     CallScript().Read().Write(MatchAnswer("a")).Fail(grpc::StatusCode::UNAVAILABLE, "gone"),
                     {"a"},
                     "Unavailable: gone",
                     false});
    cases.push_back({"the server cancels the call",
                     CallScript().Read().Fail(grpc::StatusCode::CANCELLED, "stopped"),
                     {},
                     "Cancelled: stopped",
                     true});
    // The script itself reports no error here. The failure arises on the client when the bytes do
    // not parse, and its text names the message type.
    cases.push_back({"an answer that does not parse",
                     CallScript().Read().WriteBytes(std::string("\x0a\xff", 2)),
                     {},
                     "Internal: the answer does not read as frontend.MatchmakeResponse",
                     false});
    for (auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        server.Enqueue(kDuplexMatchmakePath, c.script);
        auto stream = Open();
        StreamConversation seen;
        Platform::Task<void> talk = Converse(*stream, seen, {});
        ASSERT_TRUE(StepUntilDone(talk));
        EXPECT_EQ(seen.answers, c.answers);
        EXPECT_EQ(FailureText(seen.failure), c.failure);
        EXPECT_EQ(DuplexCall::IsCancellation(seen.failure), c.cancellation);
        // Every operation after the end fails the same way, or finds the end again.
        if (c.failure == "none")
        {
            // After a regular end another read has to complete as well, neither hanging nor
            // failing.
            Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> again = stream->Read();
            ASSERT_TRUE(StepUntilDone(again));
            EXPECT_TRUE(again.IsCompletedSuccessfully());
        }
    }
}

// Cancels the token either before the conversation starts or while its read is waiting. Both must
// look the same to the client and must end the call on the server, not just the read.
TEST_F(DuplexStreamTest, ATokenCancelsTheCallBeforeOrDuringARead)
{
    for (const bool during : {false, true})
    {
        SCOPED_TRACE(during ? "during the read" : "before the read");
        server.Enqueue(kDuplexMatchmakePath, CallScript().Read().WaitForCancel());
        // The number of calls so far is the position the next one will take, so the second round
        // does not look at the first round's call.
        const std::size_t index = server.Calls(kDuplexMatchmakePath).size();
        auto stream = Open();
        Platform::CancellationTokenSource source;
        if (!during)
        {
            source.Cancel();
        }
        StreamConversation seen;
        Platform::Task<void> talk = Converse(*stream, seen, source.Token());
        if (during)
        {
            // Once the server holds the request, the write is through and the conversation is
            // about to wait in its read. The frames stepped next let it get there, so the cancel
            // meets a pending read.
            ASSERT_TRUE(server.WaitUntil(
                [&](const auto& calls) { return calls.size() > index && calls[index].RequestCount() == 1; }));
            Vantrel::Testing::StepFramesFor(engine, std::chrono::milliseconds(50));
            EXPECT_FALSE(talk.IsCompleted()) << "the read waits for an answer";
            source.Cancel();
        }
        ASSERT_TRUE(StepUntilDone(talk));
        EXPECT_EQ(FailureText(seen.failure), "cancelled");
        EXPECT_TRUE(DuplexCall::IsCancellation(seen.failure));
        EXPECT_TRUE(seen.answers.empty());
        ASSERT_TRUE(server.WaitUntil([&](const auto& calls)
                                     { return calls.size() > index && calls[index].Finished(); }));
        EXPECT_TRUE(server.Calls(kDuplexMatchmakePath).at(index).Cancelled());
    }
}

TEST_F(DuplexStreamTest, TheHalfCloseIsSentOnceAndNothingIsWrittenAfterIt)
{
    server.Enqueue(kDuplexMatchmakePath, CallScript().ReadAll().Write(MatchAnswer("closed")));
    auto stream = Open();
    Platform::Task<void> written = stream->Write(MatchRequestFor("user-1:device"));
    ASSERT_TRUE(StepUntilDone(written));
    // Both half-closes are started before either is awaited, so the second may overlap the first.
    // Both must succeed.
    Platform::Task<void> first = stream->CompleteRequests();
    Platform::Task<void> second = stream->CompleteRequests();
    ASSERT_TRUE(StepUntilDone(first));
    ASSERT_TRUE(StepUntilDone(second));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    Platform::Task<void> late = stream->Write(MatchRequestFor("late"));
    // Checked without stepping a frame: the write is refused at once, before anything is sent.
    ASSERT_TRUE(late.IsFaulted());
    EXPECT_EQ(FailureText(late.Exception()), "the requests of this stream are completed");

    Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> answer = stream->Read();
    ASSERT_TRUE(StepUntilDone(answer));
    ASSERT_NE(answer.GetResult(), nullptr);
    EXPECT_EQ(answer.GetResult()->matchmakeid(), "closed");
    ASSERT_TRUE(server.WaitUntil([](const auto& calls) { return calls.size() == 1 && calls[0].Finished(); }));
    // The late request would have made this 2.
    EXPECT_EQ(server.Calls(kDuplexMatchmakePath).at(0).RequestCount(), 1u);
    EXPECT_TRUE(server.Calls(kDuplexMatchmakePath).at(0).ClientHalfClosed());
}

// One read may be in flight at a time. The second fails at once and must leave the first alone,
// which goes on waiting until the stream is released.
TEST_F(DuplexStreamTest, ASecondReadWhileOneIsInFlightIsRefused)
{
    server.Enqueue(kDuplexMatchmakePath, CallScript().Read().WaitForCancel());
    auto stream = Open();
    // Written first, as every caller does.
    Platform::Task<void> written = stream->Write(MatchRequestFor("user-1:device"));
    ASSERT_TRUE(StepUntilDone(written));
    Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> first = stream->Read();
    Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> second = stream->Read();
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_EQ(FailureText(second.Exception()), "a read is still in flight on this stream");
    ASSERT_TRUE(server.WaitUntil([](const auto& calls)
                                 { return calls.size() == 1 && calls[0].RequestCount() == 1; }));
    // Destroys the stream while `first` still waits. The task outlives the stream, so it has to be
    // completed by the release or the next line would not succeed.
    stream.reset();
    ASSERT_TRUE(StepUntilDone(first));
    EXPECT_TRUE(first.IsFaulted()) << "the release ended the read in flight";
}

TEST_F(DuplexStreamTest, ReleasingALiveStreamLeavesNoCallRunningOnTheServer)
{
    // A stream the client never half-closes, with a read in flight or without one.
    for (const bool reading : {false, true})
    {
        SCOPED_TRACE(reading ? "a read in flight" : "no read in flight");
        server.Enqueue(kDuplexMatchmakePath, CallScript().ReadAll().WaitForCancel());
        const std::size_t index = server.Calls(kDuplexMatchmakePath).size();
        auto stream = Open();
        Platform::Task<void> written = stream->Write(MatchRequestFor("user-1:device"));
        ASSERT_TRUE(StepUntilDone(written));
        // Optional because only the second round starts a read; it stays empty in the first.
        std::optional<Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>>> read;
        if (reading)
        {
            read = stream->Read();
        }
        // Makes sure the call is live on the server before it is released; otherwise the release
        // might end a call that had not arrived yet.
        ASSERT_TRUE(server.WaitUntil([&](const auto& calls)
                                     { return calls.size() > index && calls[index].RequestCount() == 1; }));
        stream->Release();
        EXPECT_TRUE(stream->Finished()) << "Release returns once gRPC has finished the call";
        // Indexing without a size check is fine here, because the wait above already saw a call at
        // this position.
        ASSERT_TRUE(server.WaitUntil([&](const auto& calls) { return calls[index].Finished(); }));
        EXPECT_TRUE(server.Calls(kDuplexMatchmakePath).at(index).Cancelled());
        EXPECT_FALSE(server.Calls(kDuplexMatchmakePath).at(index).ClientHalfClosed());
        if (read)
        {
            ASSERT_TRUE(StepUntilDone(*read));
            // A read cut off by the release ends as a cancellation, so callers can tell it from a
            // failure of the server.
            EXPECT_TRUE(DuplexCall::IsCancellation(read->Exception()));
        }
        Platform::Task<void> afterwards = stream->Write(MatchRequestFor("late"));
        EXPECT_TRUE(afterwards.IsFaulted());
    }
}

// With Continuation::CallThread a finished read must not come back to the thread that steps the
// frames. The ids are noted right after each read, so the test speaks for reads only. `seen` is
// filled from another thread and is looked at only once the task is done.
TEST_F(DuplexStreamTest, AReaderOnTheCallThreadGoesOnOffTheMainThread)
{
    server.Enqueue(kDuplexMatchmakePath, CallScript().Read().Write(MatchAnswer("a")).Write(MatchAnswer("b")));
    auto stream = Open(DuplexUnderTest::Continuation::CallThread);
    StreamConversation seen;
    Platform::Task<void> talk = Converse(*stream, seen, {});
    ASSERT_TRUE(StepUntilDone(talk));
    EXPECT_EQ(FailureText(seen.failure), "none");
    EXPECT_EQ(seen.answers, (std::vector<std::string>{"a", "b"}));
    // Without an entry the loop below would pass without checking anything.
    ASSERT_FALSE(seen.resumedOn.empty());
    for (const auto& thread : seen.resumedOn)
    {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST_F(DuplexStreamTest, AStreamHeldOverManyKeepAlivePingsStaysOpen)
{
    // Pings every second (gRPC's own floor), which this server takes; one that took them no more often
    // than every 10 s would end the connection after its third.
    ScriptedServer pinged(std::chrono::milliseconds(500));
    // The settings are shared by the whole program, so the earlier ones are kept to be put back.
    const ChannelSettings previous = ChannelSettings::Current();
    ChannelSettings settings = previous;
    settings.PingInterval = std::chrono::seconds(1);
    settings.PingTimeout = std::chrono::milliseconds(1000);
    // Has to come before the channel is opened, since a channel takes its arguments from the
    // settings current at that moment.
    ChannelSettings::Init(settings);
    // With a ping every second, a silence of 5.5 s leaves room for about five pings, more than the
    // three after which a stricter server would hang up.
    pinged.Enqueue(
        kDuplexMatchmakePath,
        CallScript().Read().Delay(std::chrono::milliseconds(5500)).Write(MatchAnswer("still-open")));
    DuplexUnderTest stream(Channel(pinged), kDuplexMatchmakePath, {});
    // Put back as soon as the channel exists, before any ASSERT can leave the test early. The open
    // channel keeps its short ping interval.
    ChannelSettings::Init(previous);
    StreamConversation seen;
    Platform::Task<void> talk = Converse(stream, seen, {});
    ASSERT_TRUE(StepUntilDone(talk));
    EXPECT_EQ(FailureText(seen.failure), "none");
    EXPECT_EQ(seen.answers, (std::vector<std::string>{"still-open"}));
    ASSERT_TRUE(pinged.WaitUntil([](const auto& calls) { return calls.size() == 1 && calls[0].Finished(); }));
    // An answer alone would not show how the call ended; these two checks confirm that it closed
    // normally with OK.
    EXPECT_FALSE(pinged.Calls(kDuplexMatchmakePath).at(0).Cancelled());
    EXPECT_EQ(pinged.Calls(kDuplexMatchmakePath).at(0).Status(), grpc::StatusCode::OK);
}

} // namespace
} // namespace Vantrel::Engine::Testing
