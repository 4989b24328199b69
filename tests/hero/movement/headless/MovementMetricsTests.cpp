/*
 * Drives a simulated agent through jumps and slides, then reads back the entries waiting in the
 * metrics manager and compares their names, values, player and dimensions. Entries are checked by
 * position, so each test depends on the order in which its moves are made. The pending list grows
 * across a test, and its size is asserted before an entry is indexed.
 */
#include "tests/hero/movement/MovementTestSupport.h"

#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// The dedicated server writes a metric for every jump asked for and every slide begun.
class MovementMetricsTest : public MovementPeers
{
protected:
    void SetUp() override
    {
        MovementPeers::SetUp();
        Core::VTMetricsManager::Instance().InitMetrics();
    }

    static const std::vector<Core::MetricEntry>& Metrics()
    {
        return Core::VTMetricsManager::Instance().PendingMetrics();
    }

    static std::string Dimension(const Core::MetricEntry& entry, const std::string& name)
    {
        for (const auto& d : entry.Dimensions)
        {
            if (d.Key == name)
            {
                return d.Value;
            }
        }
        return "<none>";
    }
};

TEST_F(MovementMetricsTest, EveryJumpAskedForIsCountedWithItsNumberAndARefusedOneWithZero)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    AddFloor();
    MovingAgent& agent = SpawnAgent();
    ASSERT_TRUE(RunSteps(agent, 5));
    agent.UseJump();
    ASSERT_TRUE(RunSteps(agent, 10));
    agent.UseJump();
    ASSERT_TRUE(RunSteps(agent, 2));
    // The third jump is asked of the controller directly so that its refusal can be read. It still
    // adds an entry, with value "0" and no dimensions.
    EXPECT_FALSE(Movement(agent).BeginJump()) << "the jumps are used up";

    struct Expected
    {
        const char* value;
        bool dimensions;
    } expected[] = {{"1", true}, {"2", true}, {"0", false}};
    ASSERT_EQ(Metrics().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
    {
        SCOPED_TRACE(i);
        const Core::MetricEntry& m = Metrics()[i];
        EXPECT_EQ(m.EventName, "jump_use");
        EXPECT_EQ(m.EventValue, expected[i].value);
        EXPECT_EQ(m.Unit, Core::VTMetricUnit::Count);
        EXPECT_EQ(m.Player, _peer->LocalPlayer());
        if (expected[i].dimensions)
        {
            EXPECT_EQ(Dimension(m, "agent_count"), "1");
            EXPECT_EQ(Dimension(m, "mode"), "") << "no mode is running";
        }
        else
        {
            EXPECT_TRUE(m.Dimensions.empty());
        }
    }
}

TEST_F(MovementMetricsTest, AJumpFromAWallIsAWallJumpAndOnlyAFastEnoughSlideIsCounted)
{
    AddFloor();
    AddWall(3.0f);
    MovingAgent& agent = SpawnAgent();
    HeroMovementController& m = Movement(agent);
    m.InputDirection = Vector2(1.0f, 0.0f);
    ASSERT_GE(StepUntil([&] { return agent.MovementState() == MovementStates::WallSliding; }, 600), 0);
    agent.UseJump();
    ASSERT_EQ(agent.MovementState(), MovementStates::WallJumping);
    ASSERT_EQ(Metrics().size(), 1u);
    EXPECT_EQ(Metrics()[0].EventName, "wall_jump_use");
    EXPECT_EQ(Metrics()[0].EventValue, "1");

    // The refused slide leaves no entry, unlike a refused jump: the count goes from 1 to 2 over
    // both calls. The second call runs left at exactly the threshold, so the speed counts
    // regardless of direction and the bound is inclusive.
    m.Velocity = Vector3(m.SlideBeginThreshold - 0.5f, 0.0f, 0.0f);
    EXPECT_FALSE(m.BeginSlide());
    m.Velocity = Vector3(-m.SlideBeginThreshold, 0.0f, 0.0f);
    EXPECT_TRUE(m.BeginSlide());
    ASSERT_EQ(Metrics().size(), 2u);
    EXPECT_EQ(Metrics()[1].EventName, "slide_use");
    EXPECT_EQ(Metrics()[1].EventValue, "1");
    EXPECT_EQ(Metrics()[1].Player, _peer->LocalPlayer());
}

} // namespace
} // namespace Vantrel::Engine::Testing
