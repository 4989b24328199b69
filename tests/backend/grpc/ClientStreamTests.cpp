/*
 * Drives a client stream, many requests and one answer, against a scripted server and checks both
 * ends of the conversation. WriteAll does the client's part as a coroutine and notes its progress
 * in a ClientStreamRun, while the test steps frames until that coroutine is done. The server's
 * record of the call is read only after a wait for it to finish, because the server may end later
 * than the client. One server serves a whole test, so a test with several conversations has to
 * tell its calls apart by their position in the list.
 */
#include "ChannelFixture.h"

#include "backend/grpc/ClientStream.h"
#include "backend/grpc/RpcException.h"
#include "definition/orchestrator.pb.h"
#include "platform/async/Waits.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;
using Vantrel::Testing::ScriptedCall;
using Vantrel::Testing::ScriptedServer;
using ClientStreamUnderTest =
    ClientStream<orchestrator::ReportDedicatedServerLifecycleRequest, orchestrator::Response>;

// Scripts are queued under this path and the stream is opened on it; if the two differed, the call
// would not find its script.
constexpr const char* kClientStreamPath = "/orchestrator.Orchestrator/ReportDedicatedServerLifecycle";

orchestrator::ReportDedicatedServerLifecycleRequest
ClientStreamSnapshot(orchestrator::DedicatedServerLifecycle state)
{
    orchestrator::ReportDedicatedServerLifecycleRequest snapshot;
    snapshot.set_serverid("srv");
    snapshot.set_lifecycle(state);
    return snapshot;
}

// What a run on the stream came to: how many writes got through, how the first failure read, and the
// answer's data.
struct ClientStreamRun
{
    int written = 0;
    std::string failure;
    // "(none)" remains when no answer was taken, while "(empty)" is written when the stream ended
    // well but handed back a null answer.
    std::string answer = "(none)";
    bool ended = false;
};

class ClientStreamTest : public ChannelFixture
{
protected:
    std::shared_ptr<grpc::Channel> StreamChannel()
    {
        Platform::Task<std::shared_ptr<grpc::Channel>> opening =
            GrpcUtils::GetChannel(server.Url(), kCertKey);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this method
        // has one to return.
        EXPECT_TRUE(StepUntilDone(opening));
        return opening.GetResult();
    }

    // Writes the states one at a time, waiting `pause` of frames between them, then half-closes and takes
    // the answer.
    static Platform::Task<void> WriteAll(ClientStreamUnderTest& stream,
                                         std::vector<orchestrator::DedicatedServerLifecycle> states,
                                         ClientStreamRun& out)
    {
        // Failures end up in `out`, so the task itself completes normally and the caller looks at
        // the run. The stream and `out` are held by reference and must outlive the task; the
        // states are taken by value and live in the coroutine.
        try
        {
            for (orchestrator::DedicatedServerLifecycle state : states)
            {
                Platform::Task<void> written = stream.Write(ClientStreamSnapshot(state));
                co_await written;
                // Reached only if the awaited write did not throw, so a failed write is not
                // counted.
                ++out.written;
                // The pause gives a reset by the server time to arrive before the next write. The
                // reset case depends on it: its first write counts, the second fails, and
                // `written` stays 1.
                Platform::Task<void> pause = Platform::Delay(0.3f, Platform::DelayType::UnscaledDeltaTime);
                co_await pause;
            }
            Platform::Task<std::unique_ptr<orchestrator::Response>> ending = stream.CompleteAndAnswer();
            std::unique_ptr<orchestrator::Response> answer = co_await ending;
            out.answer = answer ? answer->data() : "(empty)";
        }
        catch (const RpcException& error)
        {
            out.failure = std::string(RpcException::CodeName(error.StatusCode()));
        }
        catch (const std::exception& error)
        {
            out.failure = error.what();
        }
        out.ended = true;
    }

    ScriptedServer server;
};

struct ClientStreamCase
{
    const char* name;
    CallScript script;
    int written;
    std::string failure;
    std::string answer;
    // Requests the server took in, to be held against `written`, which counts them on the client's
    // side.
    std::size_t read;
};

TEST_F(ClientStreamTest, TheWritesTheHalfCloseAndTheOneAnswerOrTheEndThatStopsThem)
{
    orchestrator::Response done;
    done.set_data("all seen");
    const std::vector<ClientStreamCase> cases = {
        {"the whole conversation", CallScript().Answer(done), 3, "", "all seen", 3},
        // (A status the channel's policy retries, UNAVAILABLE, would start the call again.)
        {"an error after the requests", CallScript().ReadAll().Fail(grpc::StatusCode::FAILED_PRECONDITION), 3,
         "FailedPrecondition", "(none)", 3},
        // A reset of the call fails the next write: nothing written after it reaches anybody.
        {"the server resets the call after one request",
         CallScript::Handle(
             [](ScriptedCall& call)
             {
                 // Takes exactly one request before the reset, which is why this case expects 1 on
                 // both sides.
                 std::string first;
                 call.ReadRaw(first);
                 call.Cancel();
                 return grpc::Status::CANCELLED;
             }),
         1, "Cancelled", "(none)", 1},
        {"an answer that is no Response", CallScript().AnswerBytes(std::string("\xff\xff", 2)), 3, "Internal",
         "(none)", 3},
    };
    for (const ClientStreamCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        server.ClearScripts();
        server.Enqueue(kClientStreamPath, c.script);
        // The server keeps the calls of earlier cases. Waiting for more than this number keeps the
        // checks below from reading the previous case's call, which is already finished.
        const std::size_t before = server.Calls(kClientStreamPath).size();
        ClientStreamRun run;
        {
            // The inner scope releases the stream before the server's record is checked.
            ClientStreamUnderTest stream(StreamChannel(), kClientStreamPath);
            Platform::Task<void> writing =
                WriteAll(stream, {orchestrator::READY, orchestrator::ACTIVE, orchestrator::TERMINATED}, run);
            ASSERT_TRUE(StepUntilDone(writing));
        }
        EXPECT_EQ(run.written, c.written);
        EXPECT_EQ(run.failure, c.failure);
        EXPECT_EQ(run.answer, c.answer);
        ASSERT_TRUE(server.WaitUntil([&](const auto& calls)
                                     { return calls.size() > before && calls.back().Finished(); }));
        const Vantrel::Testing::RecordedCall call = server.Calls(kClientStreamPath).back();
        EXPECT_EQ(call.RequestCount(), c.read);
        // A deadline would cut off a stream that is meant to stay open. No token is expected
        // because the stream is opened without metadata.
        EXPECT_FALSE(call.HasDeadline());
        EXPECT_TRUE(call.Metadata().find("token") == call.Metadata().end());
        Vantrel::Testing::StepFramesFor(engine, std::chrono::milliseconds(20));
    }
}

// Lets a stream go after one write with no half-close. The script answers only once the requests
// have ended, so without a cancellation from the client the call would stay open on the server.
TEST_F(ClientStreamTest, ALiveStreamLetGoOfLeavesNoCallRunningOnTheServer)
{
    server.Enqueue(kClientStreamPath, CallScript().Answer(orchestrator::Response()));
    {
        ClientStreamUnderTest stream(StreamChannel(), kClientStreamPath);
        Platform::Task<void> written = stream.Write(ClientStreamSnapshot(orchestrator::READY));
        ASSERT_TRUE(StepUntilDone(written));
    }
    ASSERT_TRUE(
        server.WaitUntil([](const auto& calls) { return !calls.empty() && calls.back().Finished(); }));
    // Both checks are needed: a cancelled call without a half-close shows that the stream was
    // broken off and did not end in the orderly way.
    EXPECT_TRUE(server.Calls(kClientStreamPath).back().Cancelled());
    EXPECT_FALSE(server.Calls(kClientStreamPath).back().ClientHalfClosed());
    Vantrel::Testing::StepFramesFor(engine, std::chrono::milliseconds(20));
}

} // namespace
} // namespace Vantrel::Engine::Testing
