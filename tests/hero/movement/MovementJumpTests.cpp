/*
 * Checks when a jump is granted and what its ticks do to the runner's speed, for jumps from the
 * ground, from a ledge and in the air. UseJump only asks for the jump; the steps that follow carry
 * it out, so the tests step before they read the count, the direction or the journal. Settings are
 * written on the runner's controller beforehand, and cases that must not inherit a jump count or a
 * speed use a new runner.
 */
#include "MovementTestSupport.h"

#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

class MovementJumpTest : public MovementPeers
{
protected:
    MovingAgent& StandingAgent()
    {
        AddFloor();
        MovingAgent& agent = SpawnAgent();
        EXPECT_TRUE(RunSteps(agent, 5));
        EXPECT_TRUE(Movement(agent).IsGrounded.Get());
        return agent;
    }

    // Steps until the runner is in the air (at most `limit` steps).
    bool UntilAirborne(MovingAgent& agent, int limit = 30)
    {
        for (int i = 0; i < limit; ++i)
        {
            // A step that fails also ends the search, so false does not only mean that the runner
            // stayed on the ground.
            if (!RunSteps(agent, 1))
            {
                return false;
            }
            if (!agent.journal.back().grounded)
            {
                return true;
            }
        }
        return false;
    }

    // A started tick counts as a whole one: at 60 ticks per second, 0.05 s is 3 ticks and 0.06 s
    // is 4.
    int TimerTicks(float seconds) const
    {
        return static_cast<int>(
            std::ceil(static_cast<double>(seconds) / static_cast<double>(_peer->DeltaTime())));
    }
};

TEST_F(MovementJumpTest, AGroundJumpStartsWithoutGravityPushesOncePerTickForItsDurationAndThenFalls)
{
    struct Case
    {
        float duration;
        float accel;
        float initial;
    } cases[] = {{0.05f, 10.0f, 10.0f}, {0.1f, 1.0f, 6.0f}, {0.05f, 0.0f, 4.0f}};
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    const float dt = _peer->DeltaTime();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.duration);
        m.SingleJumpMaxDuration = c.duration;
        m.JumpVerticalAccel = c.accel;
        m.SingleJumpInitVerticalSpeed = c.initial;
        // The runner is shared and is still in the air from the case before, so the next jump has
        // to wait for its landing or it would count as an air jump.
        ASSERT_GE(StepUntil([&] { return !agent.journal.empty() && agent.journal.back().grounded; }, 1500),
                  0);
        ASSERT_TRUE(RunSteps(agent, 1));
        agent.UseJump();
        ASSERT_EQ(agent.MovementState(), MovementStates::Jumping);
        const std::size_t first = agent.journal.size();
        // The three extra ticks lie behind the end of the jump and show gravity acting alone.
        ASSERT_TRUE(RunSteps(agent, static_cast<std::size_t>(TimerTicks(c.duration)) + 3));
        const MoveSample& start = agent.journal[first];
        EXPECT_FLOAT_EQ(start.motion.y, c.initial + c.accel) << "the first tick replaces gravity";
        EXPECT_EQ(start.jumpedCount, 1);
        // Starts at 1 for the first tick, which is checked above because it has no gravity in it:
        // 10 + 10 gives 20 in the first case.
        int pushes = 1;
        for (std::size_t i = first + 1; i < agent.journal.size(); ++i)
        {
            const MoveSample& s = agent.journal[i];
            // Each later tick builds on the velocity really covered in the tick before, less one
            // tick of gravity at 20 per second. A jumping tick then adds the acceleration once,
            // not scaled by dt.
            const float fallen = agent.journal[i - 1].velocity.y - dt * 20.0f;
            if (s.state == MovementStates::Jumping)
            {
                ++pushes;
                EXPECT_NEAR(s.motion.y, fallen + c.accel, 1e-4f);
            }
            else
            {
                EXPECT_EQ(s.state, MovementStates::JumpingEnd);
                EXPECT_NEAR(s.motion.y, fallen, 1e-4f) << "only gravity once the jump has ended";
            }
        }
        EXPECT_EQ(pushes, TimerTicks(c.duration));
    }
}

TEST_F(MovementJumpTest, JumpCountsFromTheGroundFromALedgeAndInTheAirFollowTheMaximum)
{
    struct Case
    {
        std::int32_t max;
        bool offLedge;
        std::int32_t afterFirst;
        std::int32_t afterSecond; // -1: the second jump is refused
    } cases[] = {
        {2, false, 1, 2}, // ground, then air: 2
        {2, true, 2, -1}, // off a ledge the air jump uses them all up
        {3, false, 1, 3}, // a jump begun in the air takes the count to the maximum
        {3, true, 3, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "max " << c.max << (c.offLedge ? " off a ledge" : " from the ground"));
        // Rebuilds the whole world by hand, because the floor and the peer would otherwise stay
        // from the case before.
        TearDown();
        SetUp();
        AddFloor(-20.0f, 1.0f);
        MovingAgent& agent = SpawnAgent();
        HeroMovementController& m = Movement(agent);
        m.JumpMaxCount = c.max;
        ASSERT_TRUE(RunSteps(agent, 5));
        if (c.offLedge)
        {
            m.Velocity = Vector3(6.0f, 0.0f, 0.0f);
            agent.SetMovementState(MovementStates::Running);
            ASSERT_TRUE(UntilAirborne(agent));
            EXPECT_EQ(agent.MovementState(), MovementStates::Falling);
        }
        agent.UseJump();
        ASSERT_TRUE(RunSteps(agent, 3));
        EXPECT_EQ(m.JumpedCount.Get(), c.afterFirst);
        agent.UseJump();
        // An accepted jump leaves the timer stopped until the next step starts it. A refused one
        // changes nothing, so the timer of the first jump, three ticks old, is still running. This
        // has to be read before stepping.
        const bool accepted = !m.JumpTimer.Get().IsRunning();
        EXPECT_EQ(accepted, c.afterSecond >= 0);
        ASSERT_TRUE(RunSteps(agent, 2));
        if (c.afterSecond >= 0)
        {
            EXPECT_EQ(m.JumpedCount.Get(), c.afterSecond);
        }
        EXPECT_FALSE(m.BeginJump()) << "no jump once the count has reached the maximum";
        DespawnAgent(agent);
    }
}

TEST_F(MovementJumpTest, NoJumpIsAllowedWithAMaximumOfZero)
{
    MovingAgent& agent = StandingAgent();
    Movement(agent).JumpMaxCount = 0;
    EXPECT_FALSE(Movement(agent).BeginJump());
}

TEST_F(MovementJumpTest, TheJumpDirectionCarriesTheRoundedSpeedOrTheTruncatedFacing)
{
    // Halves go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4. A speed of 0 falls back
    // on the facing.
    const std::pair<float, float> cases[] = {
        {12.4f, 12.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-6.6f, -7.0f}, {0.0f, 1.0f}};
    AddFloor();
    for (const auto& [speed, k] : cases)
    {
        SCOPED_TRACE(speed);
        MovingAgent& agent = SpawnAgent();
        ASSERT_TRUE(RunSteps(agent, 5));
        HeroMovementController& m = Movement(agent);
        m.Velocity = Vector3(speed, 0.0f, 0.0f);
        // Otherwise a slow case such as 2.5 could be stopped as idle before the jump reads its
        // speed.
        m.IdleHorizontalThreshold = 0.0f;
        agent.UseJump();
        ASSERT_TRUE(RunSteps(agent, 1));
        // At rest the facing x is truncated as it stands: a facing of 0.99999994 gives 0.
        const float expected = speed != 0.0f ? k : std::trunc(agent.transform().Forward().x);
        EXPECT_EQ(m.JumpDirection.Get(), Vector3(expected, 0.0f, 0.0f));
        DespawnAgent(agent);
    }
}

TEST_F(MovementJumpTest, ASteeredDoubleJumpTurnsTheRunnerToExactlyTheDoubleJumpSpeed)
{
    struct Case
    {
        float speed;
        float input;
        // The sign comes from the steering and the size is at least 3. Steering back at 5 gives
        // exactly -3, not -5, while steering forwards at 5 is already enough and stays.
        float expected; // horizontal speed of the second jump's first tick
    } cases[] = {
        {5.0f, -1.0f, -3.0f}, // backwards: turned
        {2.0f, 1.0f, 3.0f},   // slower than the double-jump speed: raised to it
        {5.0f, 1.0f, 5.0f},   // forwards and fast enough: kept
        {5.0f, 0.0f, 5.0f},   // no input: kept
    };
    AddFloor();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.speed << " steering " << c.input);
        MovingAgent& agent = SpawnAgent();
        ASSERT_TRUE(RunSteps(agent, 5));
        HeroMovementController& m = Movement(agent);
        m.DoubleJumpInitHorizontalSpeed = 3.0f;
        // With the accelerations and the idle threshold at zero, nothing but the double jump can
        // change the horizontal speed.
        m.AirAccel = 0.0f;
        m.AirDeceleration = 0.0f;
        m.GroundAccel = 0.0f;
        m.IdleHorizontalThreshold = 0.0f;
        m.Velocity = Vector3(c.speed, 0.0f, 0.0f);
        // The first jump is steered along the motion, so that only the second one can turn the
        // runner.
        m.InputDirection = Vector2(c.speed > 0.0f ? 1.0f : -1.0f, 0.0f);
        agent.UseJump();
        ASSERT_TRUE(RunSteps(agent, 3));
        m.InputDirection = Vector2(c.input, 0.0f);
        agent.UseJump();
        ASSERT_TRUE(RunSteps(agent, 1));
        const MoveSample& s = agent.journal.back();
        EXPECT_NEAR(s.motion.x, c.expected, 1e-3f);
        // The vertical speed starts afresh from the double jump's own value; what was left of the
        // first jump is not added.
        EXPECT_FLOAT_EQ(s.motion.y, m.DoubleJumpInitVerticalSpeed + m.JumpVerticalAccel);
        EXPECT_EQ(s.jumpedCount, 2);
        DespawnAgent(agent);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
