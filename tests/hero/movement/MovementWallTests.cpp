/*
 * Drives a runner into walls made of boxes and checks what its movement step does there: the turn
 * of run speed into climb, the friction, the wall jump and the ways off the wall. Each test builds
 * its geometry, spawns a runner and writes speeds and settings straight into its movement. It then
 * advances a few steps at a time and reads the newest journal sample. Settings have to be written
 * before the step they are meant to affect. Despawning takes away only the runner, so boxes from
 * an earlier pass or block stay in place.
 */
#include "MovementTestSupport.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

class MovementWallTest : public MovementPeers
{
protected:
    // Runs (without steering) at `speed` into a "WallArea" wall until the runner is on it.
    bool RunOntoWall(MovingAgent& agent, float speed, int limit = 120)
    {
        HeroMovementController& m = Movement(agent);
        // The speed is given once, not before each step, so whatever the steps do to it on the way
        // to the wall counts too.
        m.Velocity = Vector3(speed, 0.0f, 0.0f);
        for (int i = 0; i < limit; ++i)
        {
            if (!RunSteps(agent, 1))
            {
                return false;
            }
            if (agent.journal.back().state == MovementStates::WallSliding)
            {
                return true;
            }
        }
        return false;
    }

    MovingAgent& AgentBeforeWall(float wallFace = 3.0f, float wallHeight = 20.0f)
    {
        AddFloor();
        AddWall(wallFace, wallHeight);
        MovingAgent& agent = SpawnAgent();
        // Five steps let the runner settle on the floor before a test gives it speed. With its
        // radius of 0.5 it meets a face at x = 3 when its centre is near x = 2.5.
        EXPECT_TRUE(RunSteps(agent, 5));
        return agent;
    }
};

TEST_F(MovementWallTest, RunningIntoAWallOnTheGroundTurnsTheSpeedUpwardsAtLeastToTheGroundToWallSpeed)
{
    struct Case
    {
        float speed;
        float climbFriction;
        // A speed of 5 is raised to the minimum of 8 and 12 is kept. At 60 ticks a second a
        // friction of 60 takes 60 / 60 = 1 off the 8, already in the step that meets the wall.
        float expectedUp;
    } cases[] = {{5.0f, 0.0f, 8.0f}, {12.0f, 0.0f, 12.0f}, {5.0f, 60.0f, 8.0f - 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " climb friction " << c.climbFriction);
        MovingAgent& agent = AgentBeforeWall();
        HeroMovementController& m = Movement(agent);
        m.WallClimbFriction = c.climbFriction;
        ASSERT_TRUE(RunOntoWall(agent, c.speed));
        const MoveSample& s = agent.journal.back();
        // The motion is what the step moved with, still the full run speed into the wall; the
        // velocity is what it left behind, with the sideways part gone.
        EXPECT_NEAR(s.motion.x, c.speed, 1e-3f);
        EXPECT_NEAR(s.velocity.x, 0.0f, 1e-6f);
        EXPECT_NEAR(s.velocity.y, c.expectedUp * (c.climbFriction == 0.0f ? 1.0f : 1.0f), 1e-3f);
        EXPECT_EQ(m.WallDirection.Get(), Vector3(1.0f, 0.0f, 0.0f)) << "it points into the wall";
        DespawnAgent(agent);
    }
}

TEST_F(MovementWallTest, OnTheWallTheRunnerDoesNotMoveSidewaysAndTheFrictionsBrakeItsClimbAndItsSlide)
{
    MovingAgent& agent = AgentBeforeWall();
    HeroMovementController& m = Movement(agent);
    m.WallClimbFriction = 30.0f;
    m.WallSlideFriction = 12.0f;
    ASSERT_TRUE(RunOntoWall(agent, 5.0f));
    const float dt = _peer->DeltaTime();
    bool slid = false;
    for (int i = 0; i < 200 && !slid; ++i)
    {
        ASSERT_TRUE(RunSteps(agent, 1));
        const std::size_t n = agent.journal.size();
        const MoveSample& s = agent.journal[n - 1];
        if (s.state != MovementStates::WallSliding)
        {
            // Leaving the wall before a slide was seen keeps `slid` false, so the check after the
            // loop fails.
            break;
        }
        EXPECT_EQ(s.motion.x, 0.0f);
        // The speed after gravity, then braked towards zero by the friction of its direction.
        const float before = s.motion.y;
        const float k = before > 0.0f ? 30.0f : 12.0f;
        // The brake is capped at the speed itself, so friction can stop the runner but not reverse
        // it. With a tick of 1/60 s, a climb at 7 loses 30 / 60 = 0.5 and ends at 6.5, while one
        // at 0.3 ends at 0.
        const float braked = before - std::copysign(std::min(std::fabs(before), k * dt), before);
        if (agent.journal[n - 1].grounded)
        {
            // A step that ends on the floor is neither compared nor counted as the slide.
            continue;
        }
        EXPECT_NEAR(s.velocity.y, braked, 2e-3f);
        slid = before < 0.0f;
    }
    EXPECT_TRUE(slid) << "after the climb the runner slides down the wall";
}

TEST_F(MovementWallTest, AWallJumpKicksTheRunnerAwayFromTheWallWithItsSidewaysSpeed)
{
    struct Case
    {
        float init;
        float max;
        // 10 is cut to the maximum of 8; 2 is below the speed on the wall, so that speed is used;
        // 12 is above the wall speed and under 20, so it stands.
        float expected; // sideways speed; 0: the wall speed itself
    } cases[] = {{10.0f, 8.0f, 8.0f}, {2.0f, 20.0f, 0.0f}, {12.0f, 20.0f, 12.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.init << " / " << c.max);
        MovingAgent& agent = AgentBeforeWall();
        HeroMovementController& m = Movement(agent);
        m.WallJumpInitHorizontalSpeed = c.init;
        m.WallJumpHorizontalMaxSpeed = c.max;
        // Without sideways acceleration the first step moves at the starting speed itself.
        m.WallJumpHorizontalAccel = 0.0f;
        m.AirMaxSpeed = 30.0f;
        ASSERT_TRUE(RunOntoWall(agent, 5.0f));
        ASSERT_TRUE(RunSteps(agent, 2));
        ASSERT_EQ(agent.MovementState(), MovementStates::WallSliding);
        // Taken before the jump's step, which adds a sample of its own.
        const float wallSpeed = std::fabs(agent.journal.back().velocity.y);
        agent.UseJump();
        ASSERT_EQ(agent.MovementState(), MovementStates::WallJumping);
        ASSERT_TRUE(RunSteps(agent, 1));
        const MoveSample& s = agent.journal.back();
        const float side = c.expected != 0.0f ? c.expected : wallSpeed;
        EXPECT_NEAR(s.motion.x, -side, 1e-3f);
        // The vertical acceleration is added whole in the first step, not scaled by the tick
        // length.
        EXPECT_FLOAT_EQ(s.motion.y, m.WallJumpInitVerticalSpeed + m.WallJumpVerticalAccel);
        EXPECT_EQ(m.JumpDirection.Get(), Vector3(-1.0f, 0.0f, 0.0f));
        EXPECT_EQ(s.jumpedCount, 1);
        // The kick lasts the single jump's duration.
        const int ticks = m.JumpTimer.Get().RemainingTicks(*_peer).value_or(-1);
        // A started tick counts as a whole one: 0.26 s at 1/60 s a tick is 15.6, so 16.
        EXPECT_EQ(ticks, static_cast<int>(std::ceil(m.SingleJumpMaxDuration / _peer->DeltaTime())));
        DespawnAgent(agent);
    }
}

TEST_F(MovementWallTest, AtTheTopOfAShortWallTheRunnerRunsOnAndBelowAHangingWallItFalls)
{
    {
        // Climbing: the wall ends under the runner while it moves up.
        MovingAgent& agent = AgentBeforeWall(3.0f, 1.5f);
        AddBox({10.0f, 0.75f, 0.0f}, {12.0f, 1.5f, 10.0f}); // the top the runner climbs onto
        ASSERT_TRUE(RunOntoWall(agent, 12.0f));             // fast enough to rise above it
        bool ran = false;
        for (int i = 0; i < 60 && !ran; ++i)
        {
            ASSERT_TRUE(RunSteps(agent, 1));
            ran = agent.journal.back().state == MovementStates::Running;
        }
        EXPECT_TRUE(ran);
        EXPECT_EQ(agent.journal.back().velocity, Vector3()) << "a vertical wall leaves no speed";
        DespawnAgent(agent);
    }
    {
        // Sliding down a wall that hangs in the air.
        AddBox({-20.5f, 12.0f, 0.0f}, {1.0f, 4.0f, 10.0f}, 0.0f, "WallArea");
        // The wall spans y = 10 to 14 with its face at x = -21. The runner has 0.5 to go until it
        // touches, 1/12 s at speed 6, and with its fall capped at 3 it drops at most 0.25 on the
        // way.
        MovingAgent& agent = SpawnAgent({-22.0f, 13.0f, 0.0f});
        HeroMovementController& m = Movement(agent);
        m.FallMaxSpeed = 3.0f;
        ASSERT_TRUE(RunOntoWall(agent, 6.0f));
        bool fell = false;
        for (int i = 0; i < 120 && !fell; ++i)
        {
            ASSERT_TRUE(RunSteps(agent, 1));
            fell = agent.journal.back().state == MovementStates::Falling;
        }
        EXPECT_TRUE(fell);
        EXPECT_LT(agent.journal.back().position.y, 10.0f);
    }
}

TEST_F(MovementWallTest, LandingFromAWallTurnsTheAutoRunAwayFromIt)
{
    MovingAgent& agent = AgentBeforeWall();
    HeroMovementController& m = Movement(agent);
    m.WallSlideFriction = 0.0f;
    // The runner stands on the floor at x = 0, clear of the wall; only the fields written here
    // tell the step that it is coming down a wall on its +x side.
    agent.SetMovementState(MovementStates::WallSliding);
    m.WallDirection = Vector3(1.0f, 0.0f, 0.0f);
    m.IsGrounded = false;
    m.Velocity = Vector3(0.0f, -2.0f, 0.0f);
    ASSERT_TRUE(RunSteps(agent, 1));
    EXPECT_TRUE(m.IsGrounded.Get());
    EXPECT_EQ(m.AutoRunDirection, Vector2(-1.0f, 0.0f));
    EXPECT_EQ(agent.MovementState(), MovementStates::Idle);
}

} // namespace
} // namespace Vantrel::Engine::Testing
