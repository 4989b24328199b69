/*
 * Drives a single runner through ground movement, one rule at a time: friction, acceleration, the
 * speed cap, stumbling, sliding after a parry, walls and ledges. Most tests let the fixture stand
 * a runner on a floor, write the controller's settings, velocity and steering directly, run a step
 * or more and read the outcome from the end of the agent's journal. In a journal entry, motion is
 * the speed the step asked for and velocity is what was really covered, so the two differ once
 * something blocks the way. Cases in a loop share one runner, so whatever a case depends on has to
 * be written again before its step.
 */
#include "MovementTestSupport.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

class MovementGroundTest : public MovementPeers
{
protected:
    // A runner standing on the floor after a few quiet steps.
    MovingAgent& StandingAgent(float x = 0.0f)
    {
        AddFloor();
        MovingAgent& agent = SpawnAgent({x, 0.0f, 0.0f});
        // EXPECT is used because the ASSERT macros return from a void function, and this helper
        // returns a reference. A failed setup is therefore reported, but the test still runs on.
        EXPECT_TRUE(RunSteps(agent, 5));
        EXPECT_TRUE(Movement(agent).IsGrounded.Get());
        return agent;
    }

    // Expected values are built from the peer's own tick length, so they hold at whatever rate it
    // ticks.
    float Dt() const { return _peer->DeltaTime(); }
};

struct FrictionCase
{
    float speed;
    float friction;
    float expected; // factor of the speed kept, or 0 for a stop
    // Selects the exact comparison with zero; the expected factor is then not read.
    bool stops;
};

TEST_F(MovementGroundTest, WithoutInputTheSpeedLosesTheFrictionShareAndStopsBelowTheIdleThreshold)
{
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    const float dt = Dt();
    // One tick keeps 1 - friction * dt of the speed. With a tick of 1/60 s, friction 6 takes 6.0
    // to 5.4, which stays, and 3.1 to 2.79, which is under 3 and becomes 0. Friction 1000 would
    // give a share of about 16.7; without the limit of 1 the speed would turn round instead of
    // stopping.
    const FrictionCase cases[] = {
        {5.0f, 0.0f, 1.0f, false},  // no friction by default: the speed stays
        {2.9f, 0.0f, 0.0f, true},   // below 3 it stops at once
        {-6.0f, 0.0f, 1.0f, false}, // either way
        {6.0f, 6.0f, 1.0f - 6.0f * dt, false},
        {3.1f, 6.0f, 0.0f, true},    // the friction share takes it below the threshold
        {8.0f, 1000.0f, 0.0f, true}, // the share is at most all of it
    };
    for (const FrictionCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " friction " << c.friction);
        m.GroundFriction = c.friction;
        m.Velocity = Vector3(c.speed, 0.0f, 0.0f);
        m.InputDirection = Vector2();
        ASSERT_TRUE(RunSteps(agent, 1));
        const MoveSample& s = agent.journal.back();
        if (c.stops)
        {
            EXPECT_EQ(s.motion.x, 0.0f);
        }
        else
        {
            EXPECT_NEAR(s.motion.x, c.speed * c.expected, 1e-4f);
        }
        // Plain running and stopping must not leave a slide behind, whichever case ran.
        EXPECT_EQ(m.SlideDirection.Get(), Vector3());
        // Back to the start, so that the distance covered by one case does not carry the shared
        // runner away from where the next one begins.
        agent.transform().SetPosition(Vector3());
    }
}

TEST_F(MovementGroundTest, WithInputTheSpeedNeverFallsBelowTheLeastSpeedEvenAgainstAWall)
{
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    // With no acceleration, a rise in speed can come only from the least speed.
    m.GroundAccel = 0.0f;
    struct Case
    {
        float speed;
        float input;
        // The last case steers at half strength and still gets the full 0.1: the least speed is
        // not scaled by the input.
        float expected;
    } cases[] = {{0.0f, 1.0f, 0.1f}, {0.0f, -1.0f, 0.1f}, {0.05f, 0.5f, 0.1f}};
    for (const Case& c : cases)
    {
        m.Velocity = Vector3(c.speed, 0.0f, 0.0f);
        m.InputDirection = Vector2(c.input, 0.0f);
        ASSERT_TRUE(RunSteps(agent, 1));
        // Standing still counts as the positive side.
        EXPECT_FLOAT_EQ(agent.journal.back().motion.x, c.expected);
    }
    // Pushing against a plain wall: the runner does not get through, and still asks for the least speed.
    AddBox({0.95f + agent.transform().Position().x, 2.0f, 0.0f}, {1.0f, 4.0f, 10.0f});
    m.InputDirection = Vector2(1.0f, 0.0f);
    ASSERT_TRUE(RunSteps(agent, 20));
    // The journal separates the two halves of the rule: the motion still asks for at least
    // HorizontalSpeedMin, while the covered velocity may be shorter because the wall takes it.
    EXPECT_GE(std::fabs(agent.journal.back().motion.x), m.HorizontalSpeedMin);
    EXPECT_LE(agent.journal.back().velocity.Magnitude(), agent.journal.back().motion.Magnitude());
}

TEST_F(MovementGroundTest, AccelerationAndBrakingFollowTheInputAndTheGroundSettings)
{
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    const float dt = Dt();
    // One tick changes the speed by dt * rate * input. At 1/60 s, full steering gives 5 + 10/60 =
    // 5.167, half steering 5.083, and steering against the motion 5 - 40/60 = 4.333.
    struct Case
    {
        float speed;
        float input;
        float expected;
    } cases[] = {
        {5.0f, 1.0f, 5.0f + dt * 10.0f},  // along the motion: ground acceleration
        {5.0f, 0.5f, 5.0f + dt * 5.0f},   // scaled by the input
        {5.0f, -1.0f, 5.0f - dt * 40.0f}, // against it: ground deceleration
        {15.0f, 1.0f, 15.0f},             // at the cap nothing is added
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        m.Velocity = Vector3(c.speed, 0.0f, 0.0f);
        m.InputDirection = Vector2(c.input, 0.0f);
        ASSERT_TRUE(RunSteps(agent, 1));
        EXPECT_NEAR(agent.journal.back().motion.x, c.expected, 1e-4f);
        agent.transform().SetPosition(Vector3());
    }
}

TEST_F(MovementGroundTest, ASteeringValueThatIsNotFiniteReadsAsZeroAndLongDirectionsAreShortenedToOne)
{
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    const float dt = Dt();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        // The two components are checked separately: a NaN in y does not discard a usable x. The
        // vector (3, 4) has length 5 and becomes (0.6, 0.8), so x gets 0.6 of the acceleration.
        Vector2 input;
        float expected;
    } cases[] = {
        {Vector2(nan, 0.0f), 5.0f}, // no steering: the speed stays
        {Vector2(0.0f, nan), 5.0f},
        // An infinite value is held at the property's range, and the direction is then shortened to 1.
        {Vector2(inf, nan), 5.0f + dt * 10.0f},
        {Vector2(30.0f, 0.0f), 5.0f + dt * 10.0f}, // as long as 1
        {Vector2(3.0f, 4.0f), 5.0f + dt * 10.0f * 0.6f},
    };
    for (const Case& c : cases)
    {
        m.Velocity = Vector3(5.0f, 0.0f, 0.0f);
        m.InputDirection = c.input;
        ASSERT_TRUE(RunSteps(agent, 1));
        const MoveSample& s = agent.journal.back();
        EXPECT_NEAR(s.motion.x, c.expected, 1e-4f);
        EXPECT_TRUE(std::isfinite(s.position.x) && std::isfinite(s.position.y));
        // A NaN or an infinity in one component carries into the squared length, so this one check
        // covers the whole vector.
        EXPECT_TRUE(std::isfinite(s.velocity.SqrMagnitude()));
        agent.transform().SetPosition(Vector3());
    }
}

TEST_F(MovementGroundTest, AGroundSpeedAboveTheCapIsNotCutButComesDownAtTheLerpSpeed)
{
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    // The start of 20 is 5 above the cap. At 1/60 s a lerp speed of 1 takes off about 0.017 per
    // tick, and 30 takes off 0.5, so three ticks end near 19.95 and 18.5.
    for (const float lerp : {1.0f, 30.0f})
    {
        SCOPED_TRACE(lerp);
        m.GroundMaxSpeedLerpSpeed = lerp;
        m.Velocity = Vector3(20.0f, 0.0f, 0.0f);
        m.InputDirection = Vector2(1.0f, 0.0f);
        ASSERT_TRUE(RunSteps(agent, 3));
        const std::size_t n = agent.journal.size();
        EXPECT_NEAR(agent.journal[n - 3].motion.x, 20.0f - Dt() * lerp, 2e-3f);
        EXPECT_NEAR(agent.journal[n - 1].motion.x, std::max(15.0f, 20.0f - 3.0f * Dt() * lerp), 5e-3f);
        // The excess of 5 needs 5 / lerp seconds, about 300 ticks or 10 at 1/60 s. The cast cuts
        // off a fraction, and the ten extra ticks cover that and show that the speed then stays at
        // the cap.
        ASSERT_TRUE(RunSteps(agent, static_cast<std::size_t>(5.0f / lerp / Dt()) + 10));
        EXPECT_NEAR(agent.journal.back().motion.x, 15.0f, 1e-3f) << "down to the ground cap";
        agent.transform().SetPosition(Vector3());
    }
}

TEST_F(MovementGroundTest, ARunnerKeepsToThePlaneZeroAndItsStoredSpeedIsNeverMoreThanTheStepAskedFor)
{
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    m.Velocity = Vector3(6.0f, 0.0f, 3.0f);
    ASSERT_TRUE(RunSteps(agent, 1));
    EXPECT_EQ(agent.journal.back().position.z, 0.0f);
    EXPECT_LE(agent.journal.back().velocity.Magnitude(), agent.journal.back().motion.Magnitude() + 1e-3f);
    // A plain wall stops it: the stored speed is what it really covered.
    AddBox({agent.transform().Position().x + 1.2f, 2.0f, 0.0f}, {1.0f, 4.0f, 10.0f});
    m.Velocity = Vector3(10.0f, 0.0f, 0.0f);
    // Marks where the steps after the wall was placed begin, so that the loop leaves out the
    // earlier free run.
    const std::size_t first = agent.journal.size();
    ASSERT_TRUE(RunSteps(agent, 10));
    bool stopped = false;
    for (std::size_t i = first; i < agent.journal.size(); ++i)
    {
        const MoveSample& s = agent.journal[i];
        // Without steering or friction the motion stays at 10 until the wall is hit. The hit is
        // the tick that still asks for about 10 but covers at least 1 less.
        stopped = stopped || (s.motion.x > 9.9f && s.velocity.x < s.motion.x - 1.0f);
        EXPECT_LE(s.velocity.x, s.motion.x + 1e-3f);
        EXPECT_EQ(s.position.z, 0.0f);
        EXPECT_NE(s.state, MovementStates::WallSliding) << "only \"WallArea\" surfaces are walls to slide on";
    }
    EXPECT_TRUE(stopped);
    // The wall's near face is 0.7 ahead of where the runner stood, which was about x = 0.1 after
    // one tick at 6, so the runner's centre has not reached it.
    EXPECT_LT(agent.transform().Position().x, 0.75f);
}

TEST_F(MovementGroundTest, StumbleKeepsTheEnduranceShareOfTheSpeedButNeverAllOfIt)
{
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    // The share is Endurance / 100 held between 0 and 0.99: 50 keeps half, 150 is cut to 0.99 and
    // -20 is raised to 0.
    const std::pair<float, float> cases[] = {
        {150.0f, 0.99f}, {50.0f, 0.5f}, {99.0f, 0.99f}, {0.0f, 0.0f}, {-20.0f, 0.0f}};
    for (const auto& [endurance, kept] : cases)
    {
        m.Endurance = endurance;
        m.Velocity = Vector3(10.0f, 4.0f, 0.0f);
        // Called without a step in between, so gravity and friction cannot blur the result.
        m.Stumble();
        EXPECT_NEAR(m.Velocity.Get().x, 10.0f * kept, 1e-3f) << endurance;
        EXPECT_NEAR(m.Velocity.Get().y, 4.0f * kept, 1e-3f) << endurance;
    }
}

TEST_F(MovementGroundTest, AParryOnTheGroundSlidesWithTheBrakeNeverReversesAndStopsBelowTheEndThreshold)
{
    MovingAgent& agent = StandingAgent();
    HeroMovementController& m = Movement(agent);
    const float dt = Dt();
    // At 1/60 s this brake takes 1 off per tick, so a slide that starts at 6 is used up well
    // within the steps run below.
    m.SlideBrake = 60.0f;
    agent.SetMovementState(MovementStates::Parrying);
    m.Velocity = Vector3(6.0f, 0.0f, 0.0f);
    m.InputDirection = Vector2();
    ASSERT_TRUE(RunSteps(agent, 1));
    // No steering: the slide goes the way the runner faces.
    EXPECT_EQ(m.SlideDirection.Get(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(agent.journal.back().motion.x, 6.0f - dt * 60.0f, 1e-4f);
    // Steering backwards neither accelerates nor reverses the slide.
    m.InputDirection = Vector2(-1.0f, 0.0f);
    ASSERT_TRUE(RunSteps(agent, 1));
    EXPECT_EQ(m.SlideDirection.Get(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_GE(agent.journal.back().motion.x, 0.0f);
    ASSERT_TRUE(RunSteps(agent, 20));
    EXPECT_EQ(agent.journal.back().motion.x, 0.0f) << "below the end threshold the slide stops";
    // In the air there is no slide.
    m.IsGrounded = false;
    m.Velocity = Vector3(6.0f, 0.0f, 0.0f);
    // Clearing the flag alone would leave the runner touching the floor; lifting it makes the step
    // agree that it is in the air.
    agent.transform().SetPosition(agent.transform().Position() + Vector3(0.0f, 5.0f, 0.0f));
    ASSERT_TRUE(RunSteps(agent, 1));
    EXPECT_EQ(m.SlideDirection.Get(), Vector3());
}

TEST_F(MovementGroundTest, RunningOffALedgeFallsAndTheRunnerLandsRunningWithItsJumpsBack)
{
    AddFloor(-20.0f, 2.0f);
    AddBox({10.0f, -3.5f, 0.0f}, {40.0f, 1.0f, 10.0f}); // a lower floor
    MovingAgent& agent = SpawnAgent({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunSteps(agent, 5));
    HeroMovementController& m = Movement(agent);
    agent.SetMovementState(MovementStates::Running);
    m.Velocity = Vector3(6.0f, 0.0f, 0.0f);
    // A count other than zero, so that the 0 expected at the end must come from the run itself.
    m.JumpedCount = 1;
    bool fell = false;
    // The runner is still grounded on the upper floor at first, so being grounded ends the loop
    // only after a fall was seen. The limit of 120 keeps a runner that never falls from looping
    // forever.
    for (int i = 0; i < 120 && !(fell && agent.journal.back().grounded); ++i)
    {
        ASSERT_TRUE(RunSteps(agent, 1));
        fell = fell || agent.journal.back().state == MovementStates::Falling;
    }
    EXPECT_TRUE(fell) << "leaving the ground without a jump is a fall";
    EXPECT_TRUE(agent.journal.back().grounded);
    EXPECT_EQ(agent.journal.back().state, MovementStates::Running);
    EXPECT_EQ(agent.journal.back().jumpedCount, 0);
    // The lower floor is centred at -3.5 and 1 high, so its top is at -3; the upper floor cannot
    // satisfy this.
    EXPECT_LE(agent.journal.back().position.y, -2.9f);
}

} // namespace
} // namespace Vantrel::Engine::Testing
