/*
 * Checks that a runner moving faster than its cap is slowed at a fixed rate per second instead of
 * being cut to the cap at once. One test does this in free fall with the air cap, the other in the
 * single tick of landing on a slope with the slope cap. Both rebuild the fixture for each case, so
 * no speed or state carries over.
 */
#include "MovementTestSupport.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

class MovementCapTest : public MovementPeers
{
protected:
    float Dt() const { return _peer->DeltaTime(); }
};

TEST_F(MovementCapTest, AnAirSpeedAboveTheAirCapIsNotCutButComesDownAtTheAirLerpSpeed)
{
    struct Case
    {
        float lerp;
        float fever; // extra air cap of fever time
    } cases[] = {{1.0f, 0.0f}, {30.0f, 0.0f}, {30.0f, 2.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "lerp " << c.lerp << " fever " << c.fever);
        // The framework has already called SetUp once, so TearDown comes first and the calls stay
        // paired. Agents from an earlier case must not be used after this.
        TearDown();
        SetUp();
        // High above nothing: the runner falls all along.
        MovingAgent& agent = SpawnAgent({0.0f, 100.0f, 0.0f});
        HeroMovementController& m = Movement(agent);
        m.AirMaxSpeedLerpSpeed = c.lerp;
        m.GroundMaxSpeedLerpSpeed = 1000.0f; // would cut at once if the ground cap were used
        m.FeverTimeAirMaxAdditionalSpeed = c.fever;
        m.FeverTimeBoost();
        const float cap = m.AirMaxSpeed + c.fever;
        m.Velocity = Vector3(20.0f, 0.0f, 0.0f);
        m.InputDirection = Vector2(1.0f, 0.0f);
        ASSERT_TRUE(RunSteps(agent, 3));
        const std::size_t n = agent.journal.size();
        EXPECT_FALSE(agent.journal.back().grounded);
        EXPECT_EQ(m.LastMaxSpeedType(), HeroMovementController::MaxSpeedType::Air);
        // The lerp speed is speed lost per second. With a tick of 1/60 s, 30 takes off 0.5 a tick,
        // so 20 becomes 19.5 after one step and 18.5 after three, but never less than the cap.
        EXPECT_NEAR(agent.journal[n - 3].motion.x, std::max(cap, 20.0f - Dt() * c.lerp), 2e-3f);
        EXPECT_NEAR(agent.journal[n - 1].motion.x, std::max(cap, 20.0f - 3.0f * Dt() * c.lerp), 5e-3f);
        // Long enough to lose 5 of speed at the given rate, plus ten ticks to spare; a cap much
        // below 15 would need more.
        ASSERT_TRUE(RunSteps(agent, static_cast<std::size_t>(5.0f / c.lerp / Dt()) + 10));
        EXPECT_NEAR(agent.journal.back().motion.x, cap, 1e-3f) << "down to the air cap";
    }
}

TEST_F(MovementCapTest, ALandingOnASlopeAboveTheSlopeCapKeepsTheSpeedLessTheSlopeLerpForThatTick)
{
    struct Case
    {
        float limit; // SlopeMaxSpeed
        float lerp;  // SlopeMaxSpeedLerpSpeed
    } cases[] = {{12.0f, 1.0f}, {12.0f, 6000.0f}, {25.0f, 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "cap " << c.limit << " lerp " << c.lerp);
        TearDown();
        SetUp();
        // Uphill ahead: the runner lands on it moving on, so the landing gives no boost, only the cap.
        AddBox({0.0f, -1.0f, 0.0f}, {30.0f, 1.0f, 10.0f}, 30.0f);
        MovingAgent& agent = SpawnAgent({-4.0f, 1.0f, 0.0f});
        HeroMovementController& m = Movement(agent);
        m.SlopeMaxSpeed = c.limit;
        m.SlopeMaxSpeedLerpSpeed = c.lerp;
        // Well above the 16 it starts with, so the air cap does not slow the runner before it
        // lands.
        m.AirMaxSpeed = 30.0f;
        m.GroundAccel = 0.0f;
        m.Velocity = Vector3(16.0f, 0.0f, 0.0f);
        std::size_t landing = 0;
        // Single steps make the newest sample the one in which the slope cap was first used. Zero
        // means not found yet.
        for (int i = 0; i < 200 && landing == 0; ++i)
        {
            ASSERT_TRUE(RunSteps(agent, 1));
            if (m.LastMaxSpeedType() == HeroMovementController::MaxSpeedType::Slope)
            {
                landing = agent.journal.size() - 1;
            }
        }
        ASSERT_GT(landing, 0u) << "the runner lands on the slope";
        const float before = std::fabs(agent.journal[landing - 1].velocity.x);
        ASSERT_GT(before, 12.5f) << "it comes in faster than the lower cap";
        // Coming in at 16 with a tick of 1/60 s: cap 12 and lerp 1 give about 15.98, lerp 6000
        // would take off 100 and stops at 12, and cap 25 leaves 16 alone.
        const float expected =
            before - c.limit <= 0.001f ? before : std::max(c.limit, before - Dt() * c.lerp);
        EXPECT_NEAR(std::fabs(agent.journal[landing].motion.x), expected, 2e-3f);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
