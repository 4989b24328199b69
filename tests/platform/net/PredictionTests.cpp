#include "tests/platform/net/PredictionSession.h"
#include "tests/platform/net/RangeFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// 120 ms round trip with 5 % loss each way.
constexpr LinkConditions kMatchLink{0.06, 0.0, 0.05};

class PredictionTest : public PredictionSession
{
protected:
    // Lets the session settle (the client's clock finds the server's, the runner lands) before the walk.
    void WarmUp()
    {
        Step(90);
        _correctionsAfterWarmUp = _client->runner->GetPredictionStatistics().Corrections;
    }

    std::uint64_t _correctionsAfterWarmUp = 0;

    // Steps until the server has run `tick`.
    void StepUntilServerRan(std::int32_t tick)
    {
        ASSERT_GE(StepUntil([&] { return _server->runner->Tick().Raw >= tick; }, 2000), 0);
    }
};

TEST_F(PredictionTest, WalkerMatchesTheServerBitForBitAfter1200Ticks)
{
    StartServerAndWalker(kMatchLink, 0);
    const NetworkId id = SpawnRunner(*_client);
    PredictedRunner* local = RunnerOf(*_client->runner, id);
    PredictedRunner* origin = RunnerOf(*_server->runner, id);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(origin, nullptr);
    EXPECT_TRUE(local->Object()->IsSimulatedHere());
    EXPECT_FALSE(origin->Object()->HasInputAuthority());
    WarmUp();
    const std::uint64_t missingBefore = _server->runner->GetStatistics().InputsMissing;
    const std::int32_t firstTick = _client->runner->PredictedTick().Raw + 1;
    _walk->SetMovingTicks(1200);

    int aheadChecks = 0;
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // Prediction runs ahead of the newest snapshot by about the round trip (7.2 ticks).
                      if (_client->runner->Tick().Raw > 0 && _walk->MovingInputsMade() > 120)
                      {
                          const std::int32_t lead =
                              _client->runner->PredictedTick().Raw - _client->runner->Tick().Raw;
                          EXPECT_GE(lead, 7);
                          EXPECT_LE(lead, 16);
                          ++aheadChecks;
                      }
                      return _walk->MovingInputsMade() >= 1200;
                  },
                  3000),
              0);
    EXPECT_GT(aheadChecks, 900);
    const std::int32_t last = _client->runner->PredictedTick().Raw;
    StepUntilServerRan(last + 30);
    Step(30);

    // Each input showed in the state at the end of the tick it was made for.
    EXPECT_GE(local->journal->forwardTicks, 1200);
    EXPECT_EQ(local->journal->lateInputs, 0);
    // The server had every input in time, so no prediction was wrong.
    EXPECT_EQ(_server->runner->GetStatistics().InputsMissing, missingBefore);
    const auto& prediction = _client->runner->GetPredictionStatistics();
    EXPECT_EQ(prediction.Corrections, _correctionsAfterWarmUp);
    EXPECT_GT(prediction.Resimulations, 1000u);
    EXPECT_GT(prediction.ResimulatedTicks, 7000u);
    // The newest run of every tick on the client is the server's state of that tick, bit for bit.
    int compared = 0;
    for (const auto& [tick, words] : local->journal->words)
    {
        const auto it = origin->journal->words.find(tick);
        if (it == origin->journal->words.end() || tick < firstTick || tick > last)
        {
            continue;
        }
        ASSERT_EQ(words, it->second) << "tick " << tick;
        ++compared;
    }
    EXPECT_GE(compared, 1200);
    // And the newest prediction, once the server got there.
    const std::int32_t newest = _client->runner->PredictedTick().Raw;
    const auto predicted = WordsOf(*local);
    StepUntilServerRan(newest);
    EXPECT_EQ(predicted, origin->journal->words.at(newest));
    // The gate reported each pass once on both peers, never from a re-run tick.
    EXPECT_GT(origin->journal->triggerEnters, 15);
    EXPECT_EQ(local->journal->triggerEnters, origin->journal->triggerEnters);
    EXPECT_EQ(local->journal->triggersInResimulation, 0);
    // It walked into the wall (never past its face) and over the step.
    EXPECT_GT(origin->Moves.Get(), 1100);
    EXPECT_LT(origin->NetworkedPosition().x, 0.63f);
}

TEST_F(PredictionTest, ChangeCallbacksFireOncePerRealChangeOnThePredictingClient)
{
    StartServerAndWalker(kMatchLink, 0);
    const NetworkId id = SpawnRunner(*_client);
    PredictedRunner* local = RunnerOf(*_client->runner, id);
    ASSERT_NE(local, nullptr);
    WarmUp();
    _walk->SetMovingTicks(300);
    ASSERT_GE(StepUntil([&] { return _walk->MovingInputsMade() >= 300; }, 1000), 0);
    Step(60);
    const auto& seen = local->journal->movesSeen;
    ASSERT_FALSE(seen.empty());
    // Every value once, in order: no intermediate values of re-run ticks, no repeats after corrections.
    for (std::size_t i = 1; i < seen.size(); ++i)
    {
        ASSERT_EQ(seen[i], seen[i - 1] + 1) << "at " << i;
    }
    EXPECT_EQ(seen.back(), 300);
    EXPECT_GT(_client->runner->GetPredictionStatistics().ResimulatedTicks, 300u);
}

TEST_F(PredictionTest, UnforeseenServerPushIsCorrectedWithinOneRoundTrip)
{
    StartServerAndWalker(kMatchLink, 0);
    NetworkRunner& server = *_server->runner;
    NetworkRunner& client = *_client->runner;
    const NetworkId id = SpawnRunner(*_client);
    WarmUp();
    PredictedRunner* origin = RunnerOf(server, id);
    PredictedRunner* local = RunnerOf(client, id);
    ASSERT_NE(local, nullptr);
    Step(30);
    ASSERT_EQ(client.GetPredictionStatistics().Corrections, _correctionsAfterWarmUp);
    const std::int32_t pushTick = server.Tick().Raw + 20;
    origin->pushAtTick = pushTick;
    origin->push = Vector3(-0.75f, 0.0f, 0.0f);

    ASSERT_GE(StepUntil([&] { return server.Tick().Raw >= pushTick; }), 0);
    std::uint64_t resimulatedBefore = 0;
    float shownBefore = local->transform().Position().x;
    float shownAfter = shownBefore;
    int frames = 0;
    std::int32_t predictedAtCorrection = 0;
    std::int32_t snapshotAtCorrection = 0;
    while (client.GetPredictionStatistics().Corrections == _correctionsAfterWarmUp && frames < 60)
    {
        resimulatedBefore = client.GetPredictionStatistics().ResimulatedTicks;
        shownBefore = local->transform().Position().x;
        Step();
        shownAfter = local->transform().Position().x;
        ++frames;
        predictedAtCorrection = client.PredictedTick().Raw;
        snapshotAtCorrection = client.Tick().Raw;
    }
    // Seen as soon as the first snapshot at or after the push arrives: within one round trip (7.2 frames).
    EXPECT_LE(frames, 9);
    EXPECT_EQ(client.GetPredictionStatistics().Corrections, _correctionsAfterWarmUp + 1);
    EXPECT_GE(snapshotAtCorrection, pushTick);
    // The rendered runner does not jump with the state: the correction is smoothed out.
    EXPECT_LT(std::abs(shownAfter - shownBefore), 0.2f);
    EXPECT_LT(local->NetworkedPosition().x, -0.7f);
    const std::uint64_t rerun = client.GetPredictionStatistics().ResimulatedTicks - resimulatedBefore;
    // The frame's re-run covers the ticks after the snapshot up to the newest predicted one (a forward tick
    // follows it in the same frame).
    EXPECT_GE(rerun, static_cast<std::uint64_t>(predictedAtCorrection - 1 - snapshotAtCorrection));
    EXPECT_LE(rerun, static_cast<std::uint64_t>(predictedAtCorrection - snapshotAtCorrection));

    // The prediction now grows from the pushed state: the newest predicted tick is the server's.
    const std::int32_t check = client.PredictedTick().Raw;
    const auto predicted = local->journal->words.at(check);
    StepUntilServerRan(check);
    EXPECT_EQ(predicted, origin->journal->words.at(check));
    EXPECT_NEAR(local->NetworkedPosition().x, -0.75f, 0.01f);
    Step(60);
    EXPECT_EQ(client.GetPredictionStatistics().Corrections, _correctionsAfterWarmUp + 1);
}

TEST_F(PredictionTest, CallsMadeInReRunTicksAreNotSent)
{
    StartServerAndWalker(kMatchLink, 240);
    const NetworkId id = SpawnRunner(*_client, [](PredictedRunner& runner) { (void)runner; });
    PredictedRunner* local = RunnerOf(*_client->runner, id);
    PredictedRunner* origin = RunnerOf(*_server->runner, id);
    ASSERT_NE(local, nullptr);
    local->reportEveryTick = true;
    Step(240);
    local->reportEveryTick = false;
    const std::size_t made = local->journal->reportsForward.size();
    ASSERT_GT(made, 200u);
    EXPECT_GT(local->journal->reportsInResimulation, 1000);
    ASSERT_GE(StepUntil([&] { return origin->journal->reportsReceived.size() >= made; }), 0);
    Step(30);
    // Exactly the forward ticks' calls arrived, once each, in order.
    EXPECT_EQ(origin->journal->reportsReceived, local->journal->reportsForward);
}

TEST_F(PredictionTest, SnapshotOlderThanTheKeptHistoryIsTakenAsItStands)
{
    // A 2.4 s round trip: every snapshot is older than the kept inputs (128 ticks).
    StartServerAndWalker(LinkConditions{1.2, 0.0, 0.0}, 0);
    const NetworkId id = SpawnRunner(*_client);
    PredictedRunner* local = RunnerOf(*_client->runner, id);
    PredictedRunner* origin = RunnerOf(*_server->runner, id);
    ASSERT_NE(local, nullptr);
    Step(300);
    const auto& prediction = _client->runner->GetPredictionStatistics();
    const std::uint64_t rerunBefore = prediction.ResimulatedTicks;
    const std::uint64_t restartsBefore = prediction.Restarts;
    _walk->SetMovingTicks(300);
    ASSERT_GE(StepUntil([&] { return _walk->MovingInputsMade() >= 300; }, 2000), 0);
    EXPECT_GT(_client->runner->PredictedTick().Raw - _client->runner->Tick().Raw, 128);
    EXPECT_GT(prediction.Restarts, restartsBefore + 250);
    EXPECT_EQ(prediction.ResimulatedTicks, rerunBefore);
    // Standing still, the client ends exactly where the server put it.
    const std::int32_t last = _client->runner->PredictedTick().Raw;
    StepUntilServerRan(last);
    ASSERT_GE(StepUntil([&] { return _client->runner->Tick().Raw >= last + 10; }, 2000), 0);
    Step(2);
    // Position and walked ticks as the server has them (the input stamp is the client's own newer tick).
    const auto mine = WordsOf(*local);
    const auto theirs = WordsOf(*origin);
    EXPECT_EQ(std::vector<std::uint32_t>(mine.begin(), mine.begin() + 3),
              std::vector<std::uint32_t>(theirs.begin(), theirs.begin() + 3));
    EXPECT_EQ(local->Moves.Get(), 300);
    EXPECT_EQ(origin->Moves.Get(), 300);
}

TEST_F(PredictionTest, TeleportIsNeverSmoothedOrInterpolatedAcross)
{
    StartServerAndWalker(kMatchLink, 0);
    Peer& watcher = JoinClient(400);
    const NetworkId id = SpawnRunner(*_client);
    WarmUp();
    PredictedRunner* origin = RunnerOf(*_server->runner, id);
    PredictedRunner* predicted = RunnerOf(*_client->runner, id);
    PredictedRunner* followed = RunnerOf(*watcher.runner, id);
    ASSERT_NE(followed, nullptr);
    ASSERT_FALSE(followed->Object()->IsSimulatedHere());
    const float start = origin->NetworkedPosition().x;
    ASSERT_NEAR(start, 0.0f, 0.01f);
    origin->Teleport(Vector3(-3.0f, 0.0f, 0.0f), std::nullopt, Vector3(-2.0f, 0.0f, 0.0f));
    bool predictedJumped = false;
    bool followedJumped = false;
    for (int frame = 0; frame < 40; ++frame)
    {
        Step();
        const float shownPredicted = predicted->transform().Position().x;
        const float shownFollowed = followed->transform().Position().x;
        // Either still at the old place or at the new one: never on the way between.
        ASSERT_TRUE(shownPredicted > -0.1f || shownPredicted < -2.95f) << shownPredicted;
        ASSERT_TRUE(shownFollowed > -0.1f || shownFollowed < -2.9f) << shownFollowed;
        if (shownFollowed < -2.9f && !followedJumped)
        {
            followedJumped = true;
            // Arriving along the teleport's velocity: from a little behind the target, moving onto it.
            EXPECT_GE(shownFollowed, -3.0f);
        }
        predictedJumped = predictedJumped || shownPredicted < -2.95f;
    }
    EXPECT_TRUE(predictedJumped);
    EXPECT_TRUE(followedJumped);
    EXPECT_TRUE(predicted->Smoother().IsIdle());
    EXPECT_EQ(predicted->TeleportCount(), 1);
}

TEST_F(PredictionTest, QueriesInReRunTicksSeeTheRestoredPlaces)
{
    StartServerAndWalker(kMatchLink, 0);
    GameObject& finderTemplate = GameObject::Create("RangeFinderTemplate");
    finderTemplate.SetActive(false);
    NetworkObject& finderNetwork = finderTemplate.AddComponent<NetworkObject>("RangeFinder");
    finderTemplate.AddComponent<RangeFinder>().layerOf = [this](const NetworkRunner& runner)
    { return LayerOf(runner); };
    _templates.Register(finderNetwork);
    // Spawned first, so it measures before the runner moves in each tick.
    NetworkObject* finder =
        _server->runner->Spawn(finderNetwork, Vector3(), std::nullopt, _client->runner->LocalPlayer());
    ASSERT_NE(finder, nullptr);
    const NetworkId finderId = finder->Id();
    const NetworkId id = SpawnRunner(*_client);
    NetworkObject* localFinder = nullptr;
    ASSERT_TRUE(_client->runner->TryFindObject(finderId, localFinder));
    ASSERT_TRUE(localFinder->IsSimulatedHere());
    WarmUp();
    const std::int32_t firstTick = _client->runner->PredictedTick().Raw + 1;
    _walk->SetMovingTicks(300);
    ASSERT_GE(StepUntil([&] { return _walk->MovingInputsMade() >= 300; }, 1000), 0);
    const std::int32_t last = _client->runner->PredictedTick().Raw;
    StepUntilServerRan(last + 30);
    Step(30);

    EXPECT_EQ(_client->runner->GetPredictionStatistics().Corrections, _correctionsAfterWarmUp);
    const auto& mine = *localFinder->GetComponent<RangeFinder>()->journal;
    const auto& theirs = *finder->GetComponent<RangeFinder>()->journal;
    std::set<std::uint32_t> distances;
    int compared = 0;
    for (const auto& [tick, bits] : mine)
    {
        const auto it = theirs.find(tick);
        if (it != theirs.end() && tick >= firstTick && tick <= last)
        {
            ASSERT_EQ(bits, it->second) << "tick " << tick;
            distances.insert(bits);
            ++compared;
        }
    }
    EXPECT_GE(compared, 300);
    // The runner moved through the ray's reach: the measurements varied.
    EXPECT_GT(distances.size(), 20u);
    EXPECT_NE(RunnerOf(*_client->runner, id), nullptr);
}

struct ReplicationCase
{
    const char* name;
    int snapshotRate;
    std::size_t budgetBytes;
};

// Snapshots at their own rate, or too small a budget for everything that changes (twenty busy objects
// beside the runner), so that some snapshots leave the runner out with an older state of it.
class PredictionReplicationTest : public PredictionTest, public ::testing::WithParamInterface<ReplicationCase>
{
};

TEST_P(PredictionReplicationTest, PredictionStaysBitExact)
{
    const ReplicationCase& c = GetParam();
    StartServerAndWalker(kMatchLink, 0, 7,
                         [&](StartGameArgs& args)
                         {
                             args.SnapshotRate = c.snapshotRate;
                             args.SnapshotBudgetBytes = c.budgetBytes;
                         });
    _template->GetComponent<Probe>()->onTick = [](Probe& probe)
    {
        if (probe.HasStateAuthority())
        {
            probe.Counter = probe.Counter + 1;
        }
    };
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_NE(_server->runner->Spawn(*_template), nullptr);
    }
    const NetworkId id = SpawnRunner(*_client);
    PredictedRunner* local = RunnerOf(*_client->runner, id);
    PredictedRunner* origin = RunnerOf(*_server->runner, id);
    ASSERT_NE(local, nullptr);
    WarmUp();
    const std::uint64_t missingBefore = _server->runner->GetStatistics().InputsMissing;
    const std::int32_t firstTick = _client->runner->PredictedTick().Raw + 1;
    _walk->SetMovingTicks(300);
    ASSERT_GE(StepUntil([&] { return _walk->MovingInputsMade() >= 300; }, 1000), 0);
    const std::int32_t last = _client->runner->PredictedTick().Raw;
    StepUntilServerRan(last + 30);
    Step(30);
    ASSERT_EQ(_server->runner->GetStatistics().InputsMissing, missingBefore);
    EXPECT_EQ(_client->runner->GetPredictionStatistics().Corrections, _correctionsAfterWarmUp);
    int compared = 0;
    for (const auto& [tick, words] : local->journal->words)
    {
        const auto it = origin->journal->words.find(tick);
        if (it != origin->journal->words.end() && tick >= firstTick && tick <= last)
        {
            ASSERT_EQ(words, it->second) << "tick " << tick;
            ++compared;
        }
    }
    EXPECT_GE(compared, 300);
    EXPECT_EQ(local->Moves.Get(), origin->Moves.Get());
}

INSTANTIATE_TEST_SUITE_P(Loopback, PredictionReplicationTest,
                         ::testing::Values(ReplicationCase{"ThirtySnapshotsPerSecond", 30, 0},
                                           ReplicationCase{"TightBudget", 60, 60}),
                         [](const ::testing::TestParamInfo<ReplicationCase>& info)
                         { return info.param.name; });

} // namespace
} // namespace Vantrel::Platform::Net::Testing
