/*
 * Checks that a value kept outside the networked state stays right under prediction, where a
 * client goes back to an earlier tick and runs the later ones again. TickCounter stores its count
 * per tick in a LocalStateHistory and takes it back on a restore. One test covers the history
 * alone; the other runs a predicting client and compares the count with the ticks gained.
 */
#include "platform/net/LocalStateHistory.h"
#include "tests/platform/net/PredictionSession.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// Counts the ticks it ran in a value of its own (not networked), kept with each tick's state.
class TickCounter final : public Cloneable<TickCounter, NetworkBehaviour>
{
public:
    int count = 0;
    int restores = 0;

    TickCounter() = default;
    TickCounter(const TickCounter& other) : Cloneable(other) {}

    void FixedUpdateNetwork() override { ++count; }

protected:
    void SaveLocalState(Tick tick) override { _history.Store(tick, count); }
    void RestoreLocalState(Tick tick) override
    {
        // Say count was 10 at the restored tick and is 14 now: going back to 10 and running four
        // ticks again gives 14, where a count left alone would reach 18. If the tick is no longer
        // kept, count stays as it is.
        ++restores;
        if (const int* kept = _history.Find(tick))
        {
            count = *kept;
        }
    }

private:
    LocalStateHistory<int> _history;
};

TEST(LocalStateHistoryTest, KeepsTheNewestTicksOfItsCapacityAndForgetsOlderOnes)
{
    LocalStateHistory<int> history(4);
    for (int tick = 1; tick <= 6; ++tick)
    {
        history.Store(Tick(tick), tick * 10);
    }
    // With room for four, ticks 5 and 6 have pushed out 1 and 2.
    EXPECT_EQ(history.Find(Tick(1)), nullptr);
    EXPECT_EQ(history.Find(Tick(2)), nullptr);
    ASSERT_NE(history.Find(Tick(3)), nullptr);
    EXPECT_EQ(*history.Find(Tick(3)), 30);
    EXPECT_EQ(*history.Find(Tick(6)), 60);
    EXPECT_EQ(history.Find(Tick(7)), nullptr) << "never kept";
    // Ticks 6 and 10 lie one capacity apart and share a slot, so Find has to compare the tick as
    // well.
    EXPECT_EQ(history.Find(Tick(10)), nullptr) << "the slot holds tick 6";
    history.Store(Tick(6), 61);
    EXPECT_EQ(*history.Find(Tick(6)), 61) << "a tick run again replaces its values";
    history.Clear();
    EXPECT_EQ(history.Find(Tick(6)), nullptr);
}

class LocalStateTest : public PredictionSession
{
};

TEST_F(LocalStateTest, APredictingClientPutsPerPeerValuesBackWithEachSnapshotSoReRunsCountOnce)
{
    // Added to the template before the client's runner is spawned, so that the spawned copy
    // carries it.
    _runnerTemplate->gameObject().AddComponent<TickCounter>();
    StartServerAndWalker(LinkConditions{0.06, 0.0, 0.05}, 0);
    const NetworkId id = SpawnRunner(*_client);
    PredictedRunner* local = RunnerOf(*_client->runner, id);
    ASSERT_NE(local, nullptr);
    TickCounter* counter = local->GetComponent<TickCounter>();
    ASSERT_NE(counter, nullptr);
    Step(90);
    const int countBefore = counter->count;
    const std::int32_t tickBefore = _client->runner->PredictedTick().Raw;
    const std::uint64_t resimulatedBefore = _client->runner->GetPredictionStatistics().ResimulatedTicks;
    _walk->SetMovingTicks(300);
    ASSERT_GE(StepUntil([&] { return _walk->MovingInputsMade() >= 300; }, 2000), 0);
    // Every tick of the timeline counted once, however often it was run again.
    EXPECT_GT(_client->runner->GetPredictionStatistics().ResimulatedTicks - resimulatedBefore, 300u);
    EXPECT_EQ(counter->count - countBefore, _client->runner->PredictedTick().Raw - tickBefore);
    EXPECT_GT(counter->restores, 30);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
