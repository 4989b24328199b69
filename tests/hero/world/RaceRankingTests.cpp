/*
 * Checks the ranking rules on one engine without a network, using simple agents and a straight
 * chain of checkpoints. A test builds the chain, adds agents with a chosen position, index and
 * total, and calls Rank, which moves on the agents that reach their target, sorts the shared list
 * in place and writes the ranks. Results are read back from the agents and from the list's order.
 * The list holds bare pointers to agents owned elsewhere, so a test that drops its agents also
 * clears the list before ranking again.
 */
#include "hero/world/CheckPoint.h"
#include "hero/world/CheckPointManager.h"
#include "hero/world/RaceRanking.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "tests/hero/world/FakeAgent.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Vector3;

// A chain of checkpoints of size 4 (reach radius 3) every 20 units along x, adopted by a manager.
class RankingTest : public ::testing::Test
{
protected:
    // The reach radius is three quarters of the size, so the default of 4 gives 3. A second call
    // hands the manager a new list, which lets a test change chains midway.
    void MakeChain(int count, float size = 4.0f)
    {
        std::vector<Platform::Transform*> points;
        for (int i = 0; i < count; ++i)
        {
            Platform::GameObject& object = Platform::GameObject::Create("Point");
            object.Transform().SetPosition({20.0f * static_cast<float>(i), 0, 0});
            object.AddComponent<CheckPoint>().SetColliderSize({size, size, size});
            points.push_back(&object.Transform());
        }
        manager.SetCheckPoints(points);
    }

    // Each agent has its own allocation, so the returned reference and the pointer in the list
    // stay valid while the vector grows. Rank reorders the list alone: agents[0] is still the
    // first agent added, whatever its rank.
    FakeAgent& Add(std::int32_t raw, const Vector3& at, std::int32_t index = 0, std::int32_t total = 0)
    {
        agents.push_back(std::make_unique<FakeAgent>(raw, at));
        agents.back()->checkPointIndex = index;
        agents.back()->total = total;
        list.push_back(agents.back().get());
        return *agents.back();
    }

    void Rank() { RaceRanking::Rank(list, manager.CheckPoints()); }

    // Reads the list as it stands: the order of adding before Rank, leader to last after it.
    std::vector<std::int32_t> Order() const
    {
        std::vector<std::int32_t> order;
        for (const IAgent* agent : list)
        {
            order.push_back(agent->PlayerRef().RawValue());
        }
        return order;
    }

    // Declared before the manager, because members are initialised in declaration order and the
    // manager's initialiser already creates a game object. It is also destroyed after the agents.
    Platform::Engine engine;
    CheckPointManager& manager =
        Platform::GameObject::Create("CheckPoints").AddComponent<CheckPointManager>();
    std::vector<std::unique_ptr<FakeAgent>> agents;
    std::vector<IAgent*> list;
};

TEST_F(RankingTest, AdoptedCheckpointsAreNamedLayeredAndIndexedInListOrder)
{
    MakeChain(3);
    ASSERT_EQ(manager.CheckPointCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const CheckPoint& point = *manager.CheckPoints()[static_cast<std::size_t>(i)];
        EXPECT_EQ(point.Index(), i);
        EXPECT_EQ(point.gameObject().Name(), "CheckPoint_" + std::to_string(i));
        EXPECT_EQ(point.gameObject().Layer(), Platform::LayerMask::NameToLayer("CheckPoint"));
        EXPECT_EQ(point.transform().Parent(), &manager.transform());
        EXPECT_EQ(point.Manager(), &manager);
    }
    EXPECT_EQ(ICheckPointManager::Instance(), &manager);
}

TEST_F(RankingTest, ClosestCheckpointPrefersTheEarliestOfEquallyNearOnes)
{
    EXPECT_EQ(manager.GetClosestCheckPointIndex({5, 0, 0}), 0); // no checkpoints
    MakeChain(3);
    struct Case
    {
        Vector3 at;
        std::int32_t expected;
    };
    // The point at x = 10 is 10 away from both checkpoint 0 and checkpoint 1, and the lower index
    // wins. At (39, 5) checkpoint 2 is about 5.1 away and checkpoint 1 about 19.6.
    const Case cases[] = {
        {{-50, 0, 0}, 0}, {{9, 0, 0}, 0}, {{10, 0, 0}, 0}, {{11, 0, 0}, 1}, {{39, 5, 0}, 2}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(manager.GetClosestCheckPointIndex(c.at), c.expected) << c.at.x;
    }
}

// One call of Advance: the index the agent heads for before it, and the index and total it must
// have afterwards when the total starts at 0.
struct ReachCase
{
    const char* name;
    Vector3 offset; // from the target checkpoint's centre
    std::int32_t index;
    std::int32_t expectedIndex;
    std::int32_t expectedTotal;
};

// Strictly within the reach circle, in any direction; a runner passing high over it does not reach it.
TEST_F(RankingTest, ReachingTheTargetAdvancesOncePerTickAndAddsTheNewIndexPlusOne)
{
    MakeChain(3);
    // Reaching checkpoint 0 makes the index 1 and adds 1 + 1 = 2; from index 1 it becomes 2 and
    // adds 3. The offset (2, 2.2) is the root of 8.84 away, about 2.97, so it just counts. Height
    // is part of the distance, which is why 2.999 sideways is not enough at 50 up.
    const ReachCase cases[] = {
        {"well inside", {0, 1.0f, 0}, 0, 1, 2},
        {"just inside ahead", {2.999f, 0, 0}, 1, 2, 3},
        {"exactly on the reach circle ahead", {3.0f, 0, 0}, 0, 0, 0},
        {"outside ahead", {3.5f, 0, 0}, 0, 0, 0},
        {"exactly on the reach circle below", {0, -3.0f, 0}, 0, 0, 0},
        {"outside below", {0.5f, -3.5f, 0}, 0, 0, 0},
        {"outside behind, a little up", {-3.2f, 0.5f, 0}, 0, 0, 0},
        {"the last leaves the chain behind", {0, 0, 0}, 2, 3, 4},
        {"just inside, up and ahead", {2.0f, 2.2f, 0}, 1, 2, 3},
        {"exactly on the reach circle above", {0, 3.0f, 0}, 0, 0, 0},
        {"high over it", {0, 50.0f, 0}, 0, 0, 0},
        {"high over it, just inside sideways", {2.999f, 50.0f, 0}, 1, 1, 0},
    };
    for (const ReachCase& c : cases)
    {
        // Checkpoints stand at 20 times their index, so index 1 with an offset of 2.999 puts the
        // agent at x = 22.999. It goes straight to Advance, so no list or sorting is involved.
        FakeAgent agent(1, Vector3{20.0f * static_cast<float>(c.index), 0, 0} + c.offset);
        agent.checkPointIndex = c.index;
        RaceRanking::Advance(agent, manager.CheckPoints());
        EXPECT_EQ(agent.checkPointIndex, c.expectedIndex) << c.name;
        EXPECT_EQ(agent.total, c.expectedTotal) << c.name;
    }
}

// A checkpoint is reached once: a runner that stays within the radius of the last one, or comes back to an
// earlier one, adds nothing more.
TEST_F(RankingTest, EveryCheckpointIsReachedOnceAndTheLastLeavesTheRunnerPastTheChain)
{
    // The first tick takes the index from 0 to 1, which equals the length of this chain and so
    // means past its end. There is no target after that, and the total stays 2 although the runner
    // never leaves the circle.
    MakeChain(1);
    FakeAgent& runner = Add(1, {0, 1, 0});
    for (int tick = 1; tick <= 3; ++tick)
    {
        Rank();
        EXPECT_EQ(runner.checkPointIndex, 1) << tick;
        EXPECT_EQ(runner.total, 2) << tick;
    }
    agents.clear();
    list.clear();
    MakeChain(2);
    FakeAgent& back = Add(2, {0, 0, 0});
    // Index 2 is past a chain of two. Ranking must not wrap it round to checkpoint 0, even though
    // the runner stands right on it.
    back.checkPointIndex = 2;
    back.total = 5;
    Rank();
    EXPECT_EQ(back.checkPointIndex, 2) << "the first checkpoint again";
    EXPECT_EQ(back.total, 5);
}

// Past the last checkpoint the runner farther along the way beyond it leads; the runners still heading for it
// come after.
TEST_F(RankingTest, RunnersPastTheLastCheckpointRankByHowFarBeyondItTheyAre)
{
    MakeChain(3);
    // Runner 2 is 1 away from the checkpoint at x = 40, so this tick gives it index 3 and total 5
    // + 4 = 9, level with runners 3 and 4. Only the way beyond the checkpoint separates them then:
    // 27, 15 and 1.
    Add(1, {32, 0, 0}, 2, 5); // heading for the last, 8 short of it
    Add(2, {41, 0, 0}, 2, 5); // reaches the last in this tick
    Add(3, {55, 0, 0}, 3, 9); // 15 beyond it
    Add(4, {67, 0, 0}, 3, 9); // 27 beyond it
    Rank();
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{4, 3, 2, 1}));
    for (int tick = 0; tick < 30; ++tick)
    {
        // All move by the same 0.5, so the gaps stay as they are. Runner 1 is exactly 3 short at x
        // = 37 and is counted one tick later, at 37.5. From there its index and total match the
        // others while it is still before the checkpoint, and it must stay last.
        for (auto& agent : agents)
        {
            agent->MoveTo(agent->AgentTransform().Position() + Vector3{0.5f, 0, 0});
        }
        Rank();
        EXPECT_EQ(Order(), (std::vector<std::int32_t>{4, 3, 2, 1})) << tick;
    }
    EXPECT_EQ(agents[0]->checkPointIndex, 3) << "the last runner passed the last checkpoint too";
    EXPECT_EQ(agents[0]->total, 9);

    // Just short of the last checkpoint, within its radius, is behind just beyond it.
    agents.clear();
    list.clear();
    // The way beyond the checkpoint has a sign: runner 5 is at -2.8 and runner 6 at +1. A plain
    // distance would put 5 ahead, since 2.8 is more than 1.
    Add(5, {37.2f, 0, 0}, 3, 9);
    Add(6, {41, 0, 0}, 3, 9);
    Rank();
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{6, 5}));
}

// Between rounds the runners spawned for the next round take the last round's order.
TEST_F(RankingTest, BetweenRoundsUnrankedRunnersTakeTheLastRoundsOrder)
{
    MakeChain(2);
    FakeAgent& a = Add(1, {0, 0, 0});
    FakeAgent& b = Add(2, {0, 0, 0});
    FakeAgent& c = Add(3, {0, 0, 0});
    FakeAgent& d = Add(4, {0, 0, 0});
    // A last rank of 0 goes behind the real ones. Players 2, 4 and 1 had 1, 2 and 4 and now get 1,
    // 2 and 3 without a gap; player 3 had 0 and gets 4.
    const std::map<std::int32_t, std::int32_t> lastRanks = {{1, 4}, {2, 1}, {3, 0}, {4, 2}};
    // The lookup throws for a player who is not in the map, so each agent in the list needs an
    // entry.
    const auto lastRankOf = [&](const IAgent& agent) { return lastRanks.at(agent.PlayerRef().RawValue()); };
    RaceRanking::RankByLastRound(list, lastRankOf);
    EXPECT_EQ((std::vector<std::int32_t>{a.rank, b.rank, c.rank, d.rank}),
              (std::vector<std::int32_t>{3, 1, 4, 2}));
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 2, 3, 4})) << "the registry keeps its order";

    a.rank = 7;
    RaceRanking::RankByLastRound(list, lastRankOf);
    EXPECT_EQ(a.rank, 7) << "ranked runners keep their ranks";

    for (auto& agent : agents)
    {
        agent->rank = 0;
    }
    // With 0 for everybody there is no order to take over, so the first agent in the list keeps 0
    // instead of getting 1.
    RaceRanking::RankByLastRound(list, [](const IAgent&) { return 0; });
    EXPECT_EQ(a.rank, 0) << "before any round nobody has a rank to keep";
}

TEST_F(RankingTest, RaceOrderByTotalThenIndexThenNearnessToTheSharedTarget)
{
    MakeChain(4);
    struct OrderCase
    {
        const char* name;
        // (player, x, index, total) of each agent, in registry order.
        std::vector<std::array<float, 4>> agents;
        std::vector<std::int32_t> expected;
    };
    // The agents are added at a height of 10, outside every reach circle, so Rank moves nobody on
    // and compares exactly the totals and indices given here. In the third case the target is
    // checkpoint 1 at x = 20, and the runners at 15, 12 and 8 are 5, 8 and 12 short of it along x.
    const OrderCase cases[] = {
        {"the larger total leads", {{1, 5, 1, 2}, {2, 45, 3, 9}, {3, 25, 2, 5}}, {2, 3, 1}},
        {"equal totals: the larger index", {{1, 10, 1, 6}, {2, 30, 2, 6}}, {2, 1}},
        {"equal totals and indices: nearer the target",
         {{1, 8, 1, 2}, {2, 15, 1, 2}, {3, 12, 1, 2}},
         {2, 3, 1}},
        {"a single runner", {{4, 5, 1, 2}}, {4}},
    };
    for (const OrderCase& c : cases)
    {
        agents.clear();
        list.clear();
        // Players, indices and totals are stored as floats to share one array with x; whole
        // numbers this small come back from the cast unchanged.
        for (const auto& [raw, x, index, total] : c.agents)
        {
            Add(static_cast<std::int32_t>(raw), {x, 10, 0}, static_cast<std::int32_t>(index),
                static_cast<std::int32_t>(total));
        }
        Rank();
        EXPECT_EQ(Order(), c.expected) << c.name;
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            EXPECT_EQ(list[i]->Rank(), static_cast<std::int32_t>(i + 1)) << c.name;
        }
    }
}

TEST_F(RankingTest, TheOrderIsStrictAndFullTiesKeepTheirPlaces)
{
    MakeChain(2);
    FakeAgent& a = Add(1, {10, 10, 0}, 1, 2);
    FakeAgent& b = Add(2, {10, 10, 0}, 1, 2);
    // A sort requires that of two equal elements neither comes before the other. With the tie left
    // to the list's order, equal runners do not swap places from tick to tick.
    EXPECT_FALSE(RaceRanking::IsAhead(a, b, manager.CheckPoints()));
    EXPECT_FALSE(RaceRanking::IsAhead(b, a, manager.CheckPoints()));
    Rank();
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(RankingTest, NothingChangesWithoutCheckpointsOrAgents)
{
    FakeAgent& runner = Add(1, {0, 0, 0});
    Rank();
    EXPECT_EQ(runner.rank, 0);
    MakeChain(2);
    // The runner itself lives on in agents, so its rank can still be read after a call that had
    // nobody to rank.
    list.clear();
    Rank();
    EXPECT_EQ(runner.rank, 0);
}

TEST_F(RankingTest, NextAndPreviousCheckpointQueriesWrapAroundTheChain)
{
    MakeChain(3);
    const CheckPoint& first = *manager.CheckPoints()[0];
    const CheckPoint& last = *manager.CheckPoints()[2];
    FakeAgent agent(1, {0, 0, 0});
    // After index 2 comes 0 again, and before index 0 comes 2. Index -1 stands before the start:
    // its next is checkpoint 0, and neither end of the chain counts as its previous one.
    const std::pair<std::int32_t, std::array<bool, 4>> cases[] = {
        // index: first is next, last is next, first is previous, last is previous
        {-1, {true, false, false, false}},
        {0, {false, false, false, true}},
        {1, {false, true, true, false}},
        {2, {true, false, false, false}},
    };
    for (const auto& [index, expected] : cases)
    {
        agent.checkPointIndex = index;
        EXPECT_EQ(first.IsCorrectNextCheckPoint(agent), expected[0]) << index;
        EXPECT_EQ(last.IsCorrectNextCheckPoint(agent), expected[1]) << index;
        EXPECT_EQ(first.IsCorrectPrevCheckPoint(agent), expected[2]) << index;
        EXPECT_EQ(last.IsCorrectPrevCheckPoint(agent), expected[3]) << index;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
