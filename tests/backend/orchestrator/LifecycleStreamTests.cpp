/*
 * Checks the stream on which the orchestrator client reports the dedicated server's lifecycle
 * state. UpdateLifecycle only notes a state; a later tick writes the current one to the stream as
 * a snapshot, so changes made between two ticks merge. Terminated makes the client close its side
 * and wait for the answer, while a cancelled run is followed by a new one. The tests change the
 * state, step frames until the scripted server has recorded the snapshots, and compare what
 * arrived.
 */
#include "tests/backend/orchestrator/OrchestratorFixture.h"
#include "tests/support/backend/HexBytes.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Lifecycle = Core::DedicatedServerLifecycle;

class LifecycleStreamTest : public OrchestratorFixture
{
};

// One row of the table: the changes to make, the states that should arrive over all batches, and
// whether the client should close its side of the stream at the end.
struct LifecycleChangeCase
{
    const char* name;
    // Each batch is made at once; the stream writes what it holds before the next batch comes.
    std::vector<std::vector<Lifecycle>> batches;
    std::vector<Lifecycle> written;
    bool halfClosed;
};

TEST_F(LifecycleStreamTest, EachTickWritesTheStateItFindsAndTheStreamEndsOnlyAfterTerminated)
{
    const std::vector<LifecycleChangeCase> cases = {
        {"two changes within one tick are one snapshot of the later",
         {{Lifecycle::Ready, Lifecycle::Active}},
         {Lifecycle::Active},
         false},
        {"a match's run",
         {{Lifecycle::Ready}, {Lifecycle::Active}, {Lifecycle::Terminated}},
         {Lifecycle::Ready, Lifecycle::Active, Lifecycle::Terminated},
         true},
        {"a failed server quits without the half-close",
         {{Lifecycle::Ready}, {Lifecycle::Failed}},
         {Lifecycle::Ready, Lifecycle::Failed},
         false},
        {"the same state twice is written twice",
         {{Lifecycle::Pending}, {Lifecycle::Pending}},
         {Lifecycle::Pending, Lifecycle::Pending},
         false},
    };
    for (const LifecycleChangeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        server.ClearScripts();
        server.SetDefault(OrchestratorServiceClient::LifecyclePath,
                          Vantrel::Testing::CallScript().Answer(orchestrator::Response()));
        // The server keeps its records from case to case, so each case counts from where the last
        // one stopped. The first case leaves one snapshot, so the second starts with before at 1
        // and waits for 1 + 3 = 4.
        const std::size_t before = Snapshots().size();
        const std::size_t callsBefore = LifecycleCalls().size();
        MakeClient();
        for (const std::vector<Lifecycle>& batch : c.batches)
        {
            // No frame is stepped between the changes of a batch, so no tick can run between them.
            // Of Ready and Active made together, only Active is left to write.
            for (Lifecycle state : batch)
            {
                client->UpdateLifecycle(state);
            }
            // The next batch must wait until this one is reported, or it would replace a state not
            // yet written.
            ASSERT_TRUE(StepUntilReported());
        }
        ASSERT_TRUE(StepUntilSnapshots(before + c.written.size()));
        // Three more ticks: nothing more is written.
        StepFor(std::chrono::milliseconds(250));
        std::vector<Lifecycle> states = SnapshotStates();
        // Drops the snapshots of earlier cases, leaving this client's to compare.
        states.erase(states.begin(), states.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(states, c.written);
        const std::vector<Vantrel::Testing::RecordedCall> calls = LifecycleCalls();
        ASSERT_EQ(calls.size(), callsBefore + 1) << "one run of the stream";
        EXPECT_EQ(calls.back().ClientHalfClosed(), c.halfClosed);
        // The end of the call is checked only for a stream the client has closed itself, since
        // that is the one which waits for the server's answer.
        if (c.halfClosed)
        {
            EXPECT_TRUE(log.Logged("Instance lifecycle terminated. Finishing stream"));
            EXPECT_TRUE(calls.back().Finished());
            EXPECT_EQ(calls.back().Status(), grpc::StatusCode::OK);
        }
        EXPECT_FALSE(calls.back().HasDeadline()) << "the stream takes no deadline";
        // The stream carries no token in its metadata.
        EXPECT_TRUE(calls.back().Metadata().find("token") == calls.back().Metadata().end());
        DestroyClient();
    }
}

TEST_F(LifecycleStreamTest, ASnapshotBeforeTheReservationHoldsOnlyTheServerIdAndTheState)
{
    config.serverId = "s7";
    MakeClient();
    client->UpdateLifecycle(Lifecycle::Ready);
    ASSERT_TRUE(StepUntilSnapshots(1));
    ASSERT_TRUE(StepUntilReported());
    const std::vector<Vantrel::Testing::RecordedCall> calls = LifecycleCalls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].RequestCount(), 1u);
    // The raw bytes are compared and not just the parsed fields, so a field that should have been
    // left out would show as extra bytes.
    EXPECT_EQ(Vantrel::Testing::HexBytes(calls[0].Requests()[0]), "0A 02 73 37 30 02");
    EXPECT_TRUE(log.HasLine("ReportDedicatedServerLifecycle was completed successfully."));
    EXPECT_TRUE(log.HasLine("using server id: s7"));
}

TEST_F(LifecycleStreamTest, NothingIsSentBeforeTheServerIdIsKnownAndAnEarlierChangeIsReportedOnceItIs)
{
    config.serverId.clear();
    MakeClient();
    client->UpdateLifecycle(Lifecycle::Ready);
    // Long enough for several ticks, so the silence is not just a tick that hasn't come yet.
    StepFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(server.Calls().empty()) << "neither standby nor the stream without an id";
    // The change is held as unreported, not dropped, which is why it can still go out later.
    EXPECT_TRUE(client->ShouldReportUpdatedLifecycle());

    // The configuration changes under the running client. The same client picks up the ids on a
    // later tick without being made again.
    config.serverId = "late";
    config.hostId = "host-3";
    ASSERT_TRUE(StepUntilSnapshots(1));
    const std::vector<Snapshot> snapshots = Snapshots();
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].serverid(), "late");
    EXPECT_EQ(snapshots[0].hostid(), "host-3");
    EXPECT_EQ(snapshots[0].lifecycle(), orchestrator::READY);
    // Standby may be sent more than once, so only the first request is looked at.
    EXPECT_GE(server.Calls(OrchestratorServiceClient::StandbyPath).size(), 1u);
    EXPECT_EQ(server.Calls(OrchestratorServiceClient::StandbyPath)[0]
                  .Request<orchestrator::StandbyRequest>()
                  .serverid(),
              "late");
}

TEST_F(LifecycleStreamTest, AChangeMadeWhileAWriteIsUnderWayIsWrittenByTheNextTick)
{
    MakeClient();
    client->UpdateLifecycle(Lifecycle::Ready);
    // The write's end comes back on a later frame: the change lands while it is under way.
    ASSERT_TRUE(StepUntil([this] { return client->IsReporting(); }));
    client->UpdateLifecycle(Lifecycle::Active);
    ASSERT_TRUE(StepUntilSnapshots(2));
    // The extra time would bring a repeated or late snapshot to light before the exact list is
    // compared.
    StepFor(std::chrono::milliseconds(150));
    EXPECT_EQ(SnapshotStates(), (std::vector<Lifecycle>{Lifecycle::Ready, Lifecycle::Active}));
}

TEST_F(LifecycleStreamTest, ACancelledWriteLeavesItsStatePendingEndsTheRunAndTheNextRunWritesTheCurrentState)
{
    // The orchestrator drops the first run after its first snapshot.
    server.Enqueue(OrchestratorServiceClient::LifecyclePath, Vantrel::Testing::CallScript::Handle(
                                                                 [](Vantrel::Testing::ScriptedCall& call)
                                                                 {
                                                                     std::string first;
                                                                     call.ReadRaw(first);
                                                                     call.Cancel();
                                                                     return grpc::Status::CANCELLED;
                                                                 }));
    MakeClient();
    client->UpdateLifecycle(Lifecycle::Ready);
    ASSERT_TRUE(StepUntilReported());
    // The server must be done with the run before the next change, so that Active meets a stream
    // already cancelled.
    ASSERT_TRUE(StepUntil([this] { return !LifecycleCalls().empty() && LifecycleCalls()[0].Finished(); }));

    client->UpdateLifecycle(Lifecycle::Active);
    ASSERT_TRUE(StepUntil([this] { return log.Logged("ReportDedicatedServerLifecycle was canceled : "); }));
    // After the failed write no state counts as reported, not even Ready, which had arrived. The
    // next run therefore writes whatever state is current when it starts.
    EXPECT_EQ(client->PreviousLifecycle(), Lifecycle::LifecycleUnknown);
    client->UpdateLifecycle(Lifecycle::Terminated);
    // Two in total: Ready from the first run and Terminated from the second.
    ASSERT_TRUE(StepUntilSnapshots(2));
    ASSERT_TRUE(StepUntilReported());
    EXPECT_TRUE(log.HasLine("ReportDedicatedServerLifecycleInTask was canceled."));

    const std::vector<Vantrel::Testing::RecordedCall> calls = LifecycleCalls();
    ASSERT_EQ(calls.size(), 2u) << "the loop started a second run";
    EXPECT_EQ(calls[0].RequestCount(), 1u);
    ASSERT_EQ(calls[1].RequestCount(), 1u) << "Active was never written; Terminated is the current state";
    EXPECT_EQ(calls[1].Request<Snapshot>(0).lifecycle(), orchestrator::TERMINATED);
    EXPECT_TRUE(calls[1].ClientHalfClosed());
}

TEST_F(LifecycleStreamTest, TheQuitWaitsForTheTerminatedStreamsAnswer)
{
    // The orchestrator answers the half-close only after a while.
    server.Enqueue(OrchestratorServiceClient::LifecyclePath, Vantrel::Testing::CallScript()
                                                                 .ReadAll()
                                                                 .Delay(std::chrono::milliseconds(400))
                                                                 .Write(orchestrator::Response()));
    MakeClient();
    client->UpdateLifecycle(Lifecycle::Terminated);
    ASSERT_TRUE(StepUntil([this] { return log.Logged("Instance lifecycle terminated. Finishing stream"); }));
    EXPECT_TRUE(client->IsReporting()) << "the answer is still to come";
    // Reporting ends only once the answer has come, so a quit that waits for it can't cut the
    // stream short.
    ASSERT_TRUE(StepUntil([this] { return !client->IsReporting(); }));
    const std::vector<Vantrel::Testing::RecordedCall> calls = LifecycleCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].Finished());
    // The task ran to its end and was neither cancelled nor faulted.
    EXPECT_TRUE(log.Logged("ReportDedicatedServerLifecycleInTask result: RanToCompletion"));
}

} // namespace
} // namespace Vantrel::Engine::Testing
