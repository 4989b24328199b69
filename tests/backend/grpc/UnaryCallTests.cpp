/*
 * Sends unary calls to a scripted gRPC server and checks how their endings reach the caller: as a
 * result, a fault or a cancellation. A test first scripts what the server does on kSyncPath, then
 * starts a call and steps frames, because the caller goes on on the main thread and not on gRPC's.
 * What the caller saw is then compared with the calls the server recorded. Cancellation and
 * scheduler tests also wait for the server's own record, since the two sides don't end at the same
 * instant.
 */
#include "ChannelFixture.h"

#include "backend/grpc/RpcException.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/EngineClock.h"
#include "platform/async/OperationCanceledException.h"

#include <thread>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;
using Vantrel::Testing::ScriptedServer;

class UnaryCallTest : public ChannelFixture
{
protected:
    // The write to resumedOn comes after the suspension, so the caller's variable must outlive the
    // returned task.
    Platform::Task<void> CallAndNoteTheThread(std::thread::id& resumedOn)
    {
        auto sync = CallSync(server.Url(), kCertKey);
        co_await sync;
        resumedOn = std::this_thread::get_id();
    }

    ScriptedServer server;
};

TEST_F(UnaryCallTest, AnOkStatusWithoutAMessageIsAnEmptyResultAndAnEmptyMessageIsNot)
{
    // The queued scripts are taken in order. A SyncResponse with no field set serializes to zero
    // bytes, so only the presence of a message tells the second answer from the first.
    server.Enqueue(kSyncPath, CallScript().AnswerNothing());
    server.Enqueue(kSyncPath, CallScript().Answer(frontend::SyncResponse()));

    auto nothing = CallSync(server.Url(), kCertKey);
    // The first call ends before the second starts, which ties each call to its own script.
    ASSERT_TRUE(StepUntilDone(nothing));
    auto empty = CallSync(server.Url(), kCertKey);
    ASSERT_TRUE(StepUntilDone(empty));

    ASSERT_TRUE(nothing.IsCompletedSuccessfully()) << FailureOf(nothing);
    EXPECT_EQ(nothing.GetResult(), nullptr);
    ASSERT_TRUE(empty.IsCompletedSuccessfully()) << FailureOf(empty);
    EXPECT_NE(empty.GetResult(), nullptr);
    EXPECT_EQ(server.Calls(kSyncPath).size(), 2u);
}

TEST_F(UnaryCallTest, SendsTheRequestAndTheMetadataInOrder)
{
    server.Enqueue(kSyncPath, CallScript().Answer(AnswerWithHero("hero-1")));
    CallOptions options;
    options.Metadata = {{"token", "guest.user-1.abc"}, {"x-extra", "1"}};

    auto call = CallSync(server.Url(), kCertKey, options);
    ASSERT_TRUE(StepUntilDone(call));

    ASSERT_TRUE(call.IsCompletedSuccessfully()) << FailureOf(call);
    const auto calls = server.Calls(kSyncPath);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Header("token"), "guest.user-1.abc");
    EXPECT_EQ(calls[0].Header("x-extra"), "1");
    const auto request = calls[0].Request<frontend::SyncRequest>();
    // The field's presence in the parsed request shows that the body arrived along with the
    // metadata.
    EXPECT_TRUE(request.has_lastupdated());
    EXPECT_FALSE(calls[0].HasDeadline());
}

TEST_F(UnaryCallTest, AScriptedDelayPastTheDeadlineFailsTheCallOnceWithDeadlineExceeded)
{
    // The five-second delay is far beyond the 300 ms deadline, so the deadline ends the call
    // first. As the default script it also meets a retry.
    server.SetDefault(kSyncPath, CallScript().Delay(std::chrono::seconds(5)).Answer(AnswerWithHero("late")));
    CallOptions options;
    options.Deadline = std::chrono::milliseconds(300);

    const auto started = std::chrono::steady_clock::now();
    auto call = CallSync(server.Url(), kCertKey, options);
    ASSERT_TRUE(StepUntilDone(call));
    const auto took = std::chrono::steady_clock::now() - started;

    ASSERT_TRUE(call.IsFaulted());
    try
    {
        // Only RpcException is caught here. An exception of another type leaves the test body, and
        // the test framework reports it as a failure.
        std::rethrow_exception(call.Exception());
    }
    catch (const RpcException& error)
    {
        EXPECT_EQ(error.StatusCode(), grpc::StatusCode::DEADLINE_EXCEEDED);
    }
    // The deadline covers the whole call, retries included: the server's delay does not run out.
    EXPECT_LT(took, std::chrono::seconds(5));
    const auto calls = server.Calls(kSyncPath);
    // Retries may add calls within the deadline, so at least one is required and no exact count.
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls[0].HasDeadline());
}

TEST_F(UnaryCallTest, CancellingTheTokenCancelsTheCallOnTheServer)
{
    // The script holds the call open, so the cancellation is what ends it.
    server.SetDefault(kSyncPath, CallScript().WaitForCancel());
    Platform::CancellationTokenSource source;
    CallOptions options;
    options.Cancellation = source.Token();

    auto call = CallSync(server.Url(), kCertKey, options);
    // The call has to reach the server before the token is cancelled. Cancelled earlier, it could
    // end without being sent, which is the case of ATokenCancelledBeforehandSendsNothing.
    Vantrel::Testing::StepFramesUntil(engine, [&] { return !server.Calls(kSyncPath).empty(); });
    ASSERT_EQ(server.Calls(kSyncPath).size(), 1u);
    source.Cancel();
    ASSERT_TRUE(StepUntilDone(call));

    EXPECT_TRUE(call.IsCanceled());
    // A cancelled task still carries an exception, and it is OperationCanceledException, not an
    // RpcException with a status code.
    EXPECT_THROW(std::rethrow_exception(call.Exception()), Platform::OperationCanceledException);
    // The client's task can end before the server notices, so the server's record is read only
    // once the call is marked finished there.
    ASSERT_TRUE(server.WaitUntil([](const auto& calls) { return !calls.empty() && calls[0].Finished(); }));
    EXPECT_TRUE(server.Calls(kSyncPath)[0].Cancelled());
    // Still one call: the cancelled one was not retried.
    EXPECT_EQ(server.Calls(kSyncPath).size(), 1u);
}

TEST_F(UnaryCallTest, ACallIsInFlightUntilItsEndIsHandedOnWhetherAnsweredOrCancelled)
{
    // The counter is static and shared by the whole process, so the test measures against its
    // value at the start. With 0 before, it expects 1 while the held call is out and 0 after its
    // cancellation.
    const std::size_t before = UnaryCall::CallsInFlight();
    server.Enqueue(kSyncPath, CallScript().WaitForCancel());
    server.Enqueue(kSyncPath, CallScript().Answer(AnswerWithHero("hero-1")));
    Platform::CancellationTokenSource source;
    CallOptions options;
    options.Cancellation = source.Token();

    auto held = CallSync(server.Url(), kCertKey, options);
    // The held call must arrive first to take the WaitForCancel script. Otherwise the second call
    // could take it and would not be answered.
    ASSERT_TRUE(Vantrel::Testing::StepFramesUntil(engine, [&] { return !server.Calls(kSyncPath).empty(); }));
    auto answered = CallSync(server.Url(), kCertKey);
    ASSERT_TRUE(StepUntilDone(answered));
    ASSERT_TRUE(answered.IsCompletedSuccessfully()) << FailureOf(answered);
    EXPECT_EQ(UnaryCall::CallsInFlight(), before + 1) << "the held call is still out";

    source.Cancel();
    ASSERT_TRUE(StepUntilDone(held));
    EXPECT_TRUE(held.IsCanceled());
    EXPECT_EQ(UnaryCall::CallsInFlight(), before);
}

TEST_F(UnaryCallTest, ATokenCancelledBeforehandSendsNothing)
{
    server.SetDefault(kSyncPath, CallScript().Answer(AnswerWithHero("hero-1")));
    Platform::CancellationTokenSource source;
    source.Cancel();
    CallOptions options;
    options.Cancellation = source.Token();

    auto call = CallSync(server.Url(), kCertKey, options);
    ASSERT_TRUE(StepUntilDone(call));

    EXPECT_TRUE(call.IsCanceled());
    // Calls without a path covers the server's other methods too. The default script would have
    // answered a call, so an empty list means that nothing arrived.
    EXPECT_TRUE(server.Calls().empty());
}

TEST_F(UnaryCallTest, TheCallerGoesOnOnTheMainThread)
{
    // The delay keeps the answer from being ready when co_await is reached. An already finished
    // task could go on without leaving the main thread and would prove nothing.
    server.SetDefault(kSyncPath,
                      CallScript().Delay(std::chrono::milliseconds(50)).Answer(AnswerWithHero("h")));
    const auto mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;

    auto call = CallAndNoteTheThread(resumedOn);
    ASSERT_TRUE(StepUntilDone(call));

    ASSERT_TRUE(call.IsCompletedSuccessfully()) << FailureOf(call);
    EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(UnaryCallTest, AnAnswerThatDoesNotReadAsTheResponseFailsAsInternal)
{
    // The explicit length makes the string exactly these four bytes.
    server.SetDefault(kSyncPath, CallScript().AnswerBytes(std::string("\x0a\xff\xff\xff", 4)));

    auto call = CallSync(server.Url(), kCertKey);
    ASSERT_TRUE(StepUntilDone(call));

    ASSERT_TRUE(call.IsFaulted());
    try
    {
        std::rethrow_exception(call.Exception());
    }
    catch (const RpcException& error)
    {
        EXPECT_EQ(error.StatusCode(), grpc::StatusCode::INTERNAL);
        // The detail must name the message type that could not be read, so that a failure can be
        // traced to its response.
        EXPECT_NE(error.Detail().find("frontend.SyncResponse"), std::string::npos) << error.Detail();
    }
}

// A call whose main thread ends before its answer arrives (a screen's engine torn down with the call in
// flight): the answer finds no scheduler to go on on and is dropped, touching nothing of the ended one.
TEST_F(UnaryCallTest, AnAnswerArrivingAfterItsSchedulerEndedIsDropped)
{
    server.SetDefault(kSyncPath,
                      CallScript().Delay(std::chrono::milliseconds(200)).Answer(AnswerWithHero("late")));
    // The channel is opened first, under the fixture's scheduler, so that Send in the inner scope
    // has nothing to wait for.
    auto opening = GrpcUtils::GetChannel(server.Url(), kCertKey);
    ASSERT_TRUE(StepUntilDone(opening));
    ASSERT_TRUE(opening.IsCompletedSuccessfully()) << FailureOf(opening);

    {
        // The binding is declared after the scheduler and so ends before it. Both end at the
        // closing brace, while the 200 ms answer is still pending.
        Platform::AsyncScheduler scheduler(std::make_unique<Platform::EngineClock>(engine));
        Platform::AsyncScheduler::Binding binding(scheduler);
        // The call's own task, with no coroutine of the test's waiting on it: nothing is left suspended.
        frontend::SyncRequest request;
        auto call = UnaryCall::Send(opening.GetResult(), kSyncPath, request.SerializeAsString(), {});
        // This wait steps no frames. It makes sure the call is on the server before the scheduler
        // goes; a call not yet sent would not test a late answer.
        ASSERT_TRUE(server.WaitUntil([](const auto& calls) { return !calls.empty(); }));
    }

    ASSERT_TRUE(server.WaitUntil([](const auto& calls) { return !calls.empty() && calls[0].Finished(); }));
    // The completion runs on gRPC's thread just after the server finished the call.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A further call under the fixture's own scheduler shows that the dropped answer left the
    // client usable.
    auto next = CallSync(server.Url(), kCertKey);
    ASSERT_TRUE(StepUntilDone(next));
    EXPECT_TRUE(next.IsCompletedSuccessfully()) << FailureOf(next);
}

} // namespace
} // namespace Vantrel::Engine::Testing
