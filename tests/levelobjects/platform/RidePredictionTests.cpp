/*
 * Runs a server and a predicting client over a slow, lossy link and checks that a runner carried
 * by a level object is predicted exactly. Each test builds the same level on both peers, starts
 * the movement on the server, spawns the client's runner on the ride and waits until both peers
 * count it as a rider. Only after the client has applied a snapshot that covers the rider call
 * does the comparison begin. From there, twenty seconds of ticks must pass without a correction
 * and with equal state on both sides.
 */
#include "tests/levelobjects/platform/RideTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// A server and a client predicting its runner at 120 ms round trip with 5 % loss each way; both build the
// same level objects.
class RidePredictionTest : public RidePeers
{
protected:
    // Steps until the client has applied a snapshot of `tick` or later and one more after it.
    void StepPastSnapshotOf(std::int32_t tick)
    {
        ASSERT_GE(StepUntil([&] { return _client->Tick().Raw >= tick; }, 600), 0);
        // The count is taken once the client's tick has reached the target, so the second wait
        // needs a further snapshot.
        const std::uint64_t applied = _client->GetStatistics().SnapshotsApplied;
        ASSERT_GE(StepUntil([&] { return _client->GetStatistics().SnapshotsApplied > applied; }, 600), 0);
    }

    // Runs the client's runner for `ticks` more predicted ticks from the baseline and expects no correction
    // and every tick's state equal to the server's run of that tick.
    void ExpectNoCorrections(RunnerPair& runner, int ticks)
    {
        const std::uint64_t corrections = _client->GetPredictionStatistics().Corrections;
        const std::uint64_t resimulations = _client->GetPredictionStatistics().Resimulations;
        // The range starts just after the client's confirmed tick and ends `ticks` beyond its
        // predicted one, so it also covers ticks already predicted. With a confirmed tick of 500,
        // a predicted tick of 510 and 1200 ticks, it runs from 501 to 1710, which is 1210
        // comparisons.
        const std::int32_t from = _client->Tick().Raw + 1;
        const std::int32_t until = _client->PredictedTick().Raw + ticks;
        ASSERT_GE(StepUntil([&] { return _client->PredictedTick().Raw >= until; }, ticks * 3), 0);
        ASSERT_GE(StepUntil([&] { return runner.server->words.count(until) != 0; }, 600), 0);
        // These extra steps give the server's last snapshots time to reach the client, so that a
        // late correction is still counted below.
        Step(30);
        EXPECT_EQ(_client->GetPredictionStatistics().Corrections, corrections);
        // Zero corrections would also result if the client never checked itself against the
        // server. More than 100 new resimulations show that it did.
        EXPECT_GT(_client->GetPredictionStatistics().Resimulations, resimulations + 100);
        int compared = 0;
        for (std::int32_t tick = from; tick <= until; ++tick)
        {
            // Looked up with find, since operator[] would insert an empty entry for a missing tick
            // and hide the gap.
            const auto predicted = runner.client->words.find(tick);
            const auto authoritative = runner.server->words.find(tick);
            ASSERT_NE(predicted, runner.client->words.end()) << "tick " << tick;
            ASSERT_NE(authoritative, runner.server->words.end()) << "tick " << tick;
            ASSERT_EQ(predicted->second, authoritative->second) << "tick " << tick;
            ++compared;
        }
        EXPECT_GE(compared, ticks);
    }
};

TEST_F(RidePredictionTest, AClientRidingARailBornePlatformForTwentySecondsIsNeverCorrectedAfterItsRiderCall)
{
    // 0.06 s each way makes the 120 ms round trip, and 0.05 is the loss. The fixed seed is passed
    // on to the simulated network.
    StartServerAndClient(Platform::Net::LinkConditions{0.06, 0.0, 0.05}, 41);
    AddFloor();
    for (NetworkRunner* peer : {_server, _client})
    {
        AddRail(*peer, {0, 4}, {8, 4});
        MovingPlatform& platform = AddMovingPlatform(*peer, {4.0f, 4.0f, 0.0f}, 4);
        PutOnRail(*peer, {4, 4}, RailObjectMode::Normal, platform);
    }
    // Only the server's manager is told to move; the client's rail has to become enabled through
    // the network, which the wait below checks.
    Manager<InteractionRailManager>(*_server).MoveAll();
    InteractionRail& clientRail = *Manager<InteractionRailManager>(*_client).GetAllRails().front();
    ASSERT_GE(StepUntil([&] { return clientRail.IsRailEnabled(); }), 0);
    Step(30);

    PlatformObject& serverPlatform = *Manager<PlatformObjectManager>(*_server).At(0);
    PlatformObject& clientPlatform = *Manager<PlatformObjectManager>(*_client).At(0);
    // The platform may already have moved along the rail, so the spawn point is taken from its
    // current position, slightly above it.
    RunnerPair runner = SpawnClientRunner(serverPlatform.transform().Position() + Vector3(0.0f, 0.05f, 0.0f));
    ASSERT_NE(runner.client, nullptr);
    ASSERT_GE(StepUntil([&] { return serverPlatform.IsRider(runner.server->PlayerRef()); }), 0);
    // Read after the server has the rider, so this tick is not earlier than the rider call. A
    // snapshot of it or later already contains the call, and corrections made before that are not
    // counted.
    const std::int32_t riderCall = _server->Tick().Raw;
    ASSERT_GE(StepUntil([&] { return clientPlatform.IsRider(runner.client->PlayerRef()); }), 0);
    StepPastSnapshotOf(riderCall);

    ExpectNoCorrections(runner, 20 * 60);
    EXPECT_TRUE(clientPlatform.IsRider(runner.client->PlayerRef()));
    EXPECT_TRUE(Movement(*runner.server).IsGrounded.Get());
    const Vector3 offset = runner.server->transform().Position() - serverPlatform.transform().Position();
    // The platform was built with length 4, so the limit of 2 is half its length.
    EXPECT_LT(std::abs(offset.x), 2.0f) << "the runner still stands on the platform";
}

TEST_F(RidePredictionTest, AClientRidingARunningBeltForTwentySecondsIsNeverCorrectedAfterItsRiderCall)
{
    StartServerAndClient(Platform::Net::LinkConditions{0.06, 0.0, 0.05}, 43);
    AddFloor();
    for (NetworkRunner* peer : {_server, _client})
    {
        AddBelt(*peer, {0.0f, 0.0f, 0.0f}, 24, 0.4f, ConveyorBeltDirection::Right);
    }
    Manager<ConveyorBeltManager>(*_server).MoveAll();
    ConveyorBelt& clientBelt = *Manager<ConveyorBeltManager>(*_client).At(0);
    ASSERT_GE(StepUntil([&] { return clientBelt.IsEnabled(); }), 0);

    ConveyorBelt& serverBelt = *Manager<ConveyorBeltManager>(*_server).At(0);
    // At 0.4 units a second, 20 s carry the runner 8 units, from -8 to about 0.
    RunnerPair runner = SpawnClientRunner({-8.0f, 0.05f, 0.0f});
    ASSERT_NE(runner.client, nullptr);
    ASSERT_GE(StepUntil([&] { return serverBelt.IsRider(runner.server->PlayerRef()); }), 0);
    const std::int32_t riderCall = _server->Tick().Raw;
    ASSERT_GE(StepUntil([&] { return clientBelt.IsRider(runner.client->PlayerRef()); }), 0);
    StepPastSnapshotOf(riderCall);

    // Taken after the waits, so the distance covers only the compared stretch; 7.5 leaves half a
    // unit below the expected 8.
    const float startX = runner.server->transform().Position().x;
    ExpectNoCorrections(runner, 20 * 60);
    EXPECT_TRUE(clientBelt.IsRider(runner.client->PlayerRef()));
    EXPECT_GT(runner.server->transform().Position().x - startX, 7.5f) << "0.4 units a second for 20 s";
}

} // namespace
} // namespace Vantrel::Engine::Testing
