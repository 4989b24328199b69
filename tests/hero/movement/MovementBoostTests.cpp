/*
 * Runs simulated runners tick by tick and checks what raises their speed: the instant boost, the
 * buff boost, fever time, catch-up by rank and landing on a slope. The tests set fields on
 * HeroMovementController, call the boost or move the agents, step with RunSteps, and then read the
 * agent's journal of motions and the controller's LocalState, where the extras are kept. Tuning
 * values are set before the boost is started or the steps are run.
 */
#include "MovementTestSupport.h"
#include "data/tables/RankBasedConstData.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

class MovementBoostTest : public MovementPeers
{
protected:
    // Rounds up, so the ticks returned cover the whole duration: with a tick of 1/60 s, 0.25 s
    // gives 15. The callers add or subtract a few ticks to stay clear of the exact tick on which a
    // timer ends.
    int Ticks(float seconds) const
    {
        return static_cast<int>(
            std::ceil(static_cast<double>(seconds) / static_cast<double>(_peer->DeltaTime())));
    }
};

TEST_F(MovementBoostTest, DuringAnInstantBoostTheRunnerFliesStraightOnUntilItsTimerEnds)
{
    MovingAgent& agent = SpawnAgent({0.0f, 20.0f, 0.0f});
    ASSERT_TRUE(RunSteps(agent, 1));
    HeroMovementController& m = Movement(agent);
    m.InstantBoostDuration = 0.25f;
    // It must differ from OriginalGravity, or the check after the boost could not tell that
    // gravity was put back.
    m.Gravity = 5.0f; // the boost service lowers it; the end of the boost restores it
    m.Velocity = Vector3(-12.0f, 3.0f, 0.0f);
    m.InputDirection = Vector2();
    m.InstantBoost(Vector2(-1.0f, 0.0f));
    const std::size_t first = agent.journal.size();
    ASSERT_TRUE(RunSteps(agent, static_cast<std::size_t>(Ticks(0.25f)) + 3));
    bool ended = false;
    for (std::size_t i = first; i < agent.journal.size(); ++i)
    {
        const MoveSample& s = agent.journal[i];
        // An upward motion of 3 marks a boosted tick, as gravity would have lowered it. The first
        // sample that differs ends the boost for good: from there on each sample must stay below
        // 3, so a boost that came back would fail.
        if (!ended && std::fabs(s.motion.y - 3.0f) < 1e-3f)
        {
            EXPECT_NEAR(s.motion.x, -12.0f, 1e-3f) << "no steering";
            continue;
        }
        ended = true;
        EXPECT_LT(s.motion.y, 3.0f) << "gravity acts again";
    }
    // Without this, a boost that never ended would pass the loop.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(m.IsStartInstantBoost.Get());
    EXPECT_FLOAT_EQ(m.Gravity, m.OriginalGravity);
    EXPECT_EQ(m.AutoRunDirection, Vector2(-1.0f, 0.0f)) << "the boost's direction";
    EXPECT_LT(agent.transform().Forward().x, -0.9f) << "the runner turned towards it";
}

TEST_F(MovementBoostTest, ABuffBoostRaisesCapsAndAccelerationsForItsDurationAndANewOneRestartsIt)
{
    AddFloor();
    MovingAgent& agent = SpawnAgent();
    ASSERT_TRUE(RunSteps(agent, 5));
    HeroMovementController& m = Movement(agent);
    m.BuffBoostDuration = 0.2f;
    m.BuffBoostAdditionalGroundMaxSpeed = 3.0f;
    m.BuffBoostGroundAccel = 20.0f;
    m.BuffBoost();
    // The raised cap is visible at once, before any step has run.
    EXPECT_FLOAT_EQ(m.CurMaxSpeed(), m.MaxSpeed + m.BuffBoostAdditionalMaxSpeed);
    m.Velocity = Vector3(15.0f, 0.0f, 0.0f);
    m.InputDirection = Vector2(1.0f, 0.0f);
    ASSERT_TRUE(RunSteps(agent, 1));
    // Of the 30, the buff gives 20. With a tick of 1/60 s the speed goes from 15 to 15.5, still
    // under the cap raised by 3, so the cap does not hide the acceleration.
    EXPECT_NEAR(agent.journal.back().motion.x, 15.0f + _peer->DeltaTime() * 30.0f, 1e-3f)
        << "above the usual cap, with the extra acceleration";
    ASSERT_TRUE(RunSteps(agent, static_cast<std::size_t>(Ticks(0.2f)) / 2));
    m.BuffBoost();
    // With a tick of 1/60 s the buff lasts 12 ticks. By the end of this call 1 + 6 + 10 = 17 have
    // run since the first BuffBoost but only 10 since the second, so the extras survive only if
    // the timer restarted. Three more make 13 and must end it.
    ASSERT_TRUE(RunSteps(agent, static_cast<std::size_t>(Ticks(0.2f)) - 2));
    EXPECT_FLOAT_EQ(m.LocalState().BuffAdditionalGroundMaxSpeed, 3.0f) << "restarted";
    ASSERT_TRUE(RunSteps(agent, 3));
    EXPECT_EQ(m.LocalState().BuffAdditionalGroundMaxSpeed, 0.0f);
    EXPECT_EQ(m.LocalState().BuffGroundAccel, 0.0f);
    EXPECT_FLOAT_EQ(m.CurMaxSpeed(), m.MaxSpeed);
}

TEST_F(MovementBoostTest, FeverTimeRaisesTheCapsUntilReset)
{
    AddFloor();
    MovingAgent& agent = SpawnAgent();
    ASSERT_TRUE(RunSteps(agent, 5));
    HeroMovementController& m = Movement(agent);
    // Three different extras, so that using the wrong one shows: the ground extra leads to 17, the
    // air extra would lead to 18.
    m.FeverTimeGroundMaxAdditionalSpeed = 2.0f;
    m.FeverTimeAirMaxAdditionalSpeed = 3.0f;
    m.FeverTimeSlopeAdditionalSpeed = 4.0f;
    m.FeverTimeBoost();
    m.Velocity = Vector3(16.5f, 0.0f, 0.0f);
    m.InputDirection = Vector2(1.0f, 0.0f);
    ASSERT_TRUE(RunSteps(agent, 60));
    EXPECT_NEAR(agent.journal.back().motion.x, 17.0f, 1e-3f) << "the ground cap with the fever extra";
    m.Reset();
    EXPECT_EQ(m.LocalState().FeverGroundMaxAdditionalSpeed, 0.0f);
    EXPECT_EQ(m.LocalState().FeverAirMaxAdditionalSpeed, 0.0f);
    EXPECT_EQ(m.LocalState().FeverSlopeAdditionalSpeed, 0.0f);
}

TEST_F(MovementBoostTest, CatchUpByRankHelpsOnlyARunnerFarEnoughBehindTheOneAheadAndNeverTheLeader)
{
    const Data::RankBasedConstData* row2 = Data::DataManager::Instance().GetRankBasedConst(2);
    ASSERT_NE(row2, nullptr);
    // With an extra of zero, a helped runner would look the same as one that is not helped.
    ASSERT_GT(row2->RankAdditionalGroundMaxSpeed, 0.0f);
    MovingAgent& leader = SpawnAgent({0.0f, 10.0f, 0.0f});
    MovingAgent& second = SpawnAgent({-20.0f, 10.0f, 0.0f});
    for (MovingAgent* agent : {&leader, &second})
    {
        // Keeps the gap set by SetPosition from changing while the steps run.
        Movement(*agent).IsForcedMovement = true; // both hang still
    }
    // The order matters, since the agents are kept from case to case: the third must clear the
    // extras that the second granted. A gap of exactly LimitDistance still counts as far enough.
    struct Case
    {
        std::int32_t leaderRank;
        std::int32_t secondRank;
        float gap;
        bool helped;
    } cases[] = {
        {1, 2, row2->LimitDistance + 1.0f, true},
        {1, 2, row2->LimitDistance, true},
        {1, 2, row2->LimitDistance - 0.5f, false},
        {2, 1, row2->LimitDistance + 10.0f, false}, // the leader, however far behind
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "rank " << c.secondRank << " gap " << c.gap);
        leader.rank = c.leaderRank;
        second.rank = c.secondRank;
        second.transform().SetPosition({-c.gap, 10.0f, 0.0f});
        ASSERT_TRUE(RunSteps(second, 2));
        const MovementLocalState& local = Movement(second).LocalState();
        EXPECT_FLOAT_EQ(local.RankGroundMaxAdditionalSpeed,
                        c.helped ? row2->RankAdditionalGroundMaxSpeed : 0.0f);
        EXPECT_FLOAT_EQ(local.RankAirMaxAdditionalSpeed, c.helped ? row2->RankAdditionalAirMaxSpeed : 0.0f);
        EXPECT_FLOAT_EQ(local.RankSlopeMaxAdditionalSpeed,
                        c.helped ? row2->RankAdditionalSlopeMaxSpeed : 0.0f);
        // In the last case the ranks are swapped, so the agent named leader is in second place and
        // gets the extras itself.
        EXPECT_EQ(Movement(leader).LocalState().RankGroundMaxAdditionalSpeed,
                  c.leaderRank >= 2 ? row2->RankAdditionalGroundMaxSpeed : 0.0f);
    }
    // Nobody one place ahead: the extras stay as they were.
    leader.rank = 1;
    second.rank = 2;
    second.transform().SetPosition({-20.0f, 10.0f, 0.0f});
    // The last case left this runner without extras, so they have to be granted again before the
    // check that they stay. That needs LimitDistance to be no more than 20.
    ASSERT_TRUE(RunSteps(second, 2));
    leader.rank = 5;
    ASSERT_TRUE(RunSteps(second, 2));
    EXPECT_FLOAT_EQ(Movement(second).LocalState().RankGroundMaxAdditionalSpeed,
                    row2->RankAdditionalGroundMaxSpeed);
}

struct SlopeCase
{
    float angle;     // of the slope about z: negative falls away towards +x, where the runner faces
    float threshold; // SlopeBoostThreshold
    float expected;  // horizontal speed in the tick after the landing
};

class SlopeLandingTest : public MovementBoostTest, public testing::WithParamInterface<SlopeCase>
{
};

TEST_P(SlopeLandingTest, ALandingOnASlopeTurnsPartOfTheFallIntoRunSpeedOncePerLanding)
{
    const SlopeCase c = GetParam();
    AddBox({0.0f, -1.0f, 0.0f}, {30.0f, 1.0f, 10.0f}, c.angle);
    MovingAgent& agent = SpawnAgent({0.0f, 4.0f, 0.0f});
    HeroMovementController& m = Movement(agent);
    // Compared with the landing speed of 10: a threshold of 0 lets the boost through, 20 blocks
    // it.
    m.SlopeBoostThreshold = c.threshold;
    // Without ground acceleration, run speed after the landing can only come from the slope.
    m.GroundAccel = 0.0f;
    // The size check comes first because back() on an empty journal is undefined. The limit of 200
    // steps stops a runner that never lands from hanging the test.
    for (int i = 0; i < 200 && !(agent.journal.size() > 0 && agent.journal.back().grounded); ++i)
    {
        ASSERT_TRUE(RunSteps(agent, 1));
    }
    ASSERT_TRUE(agent.journal.back().grounded);
    EXPECT_NEAR(agent.journal.back().motion.y, -m.FallMaxSpeed, 1e-3f) << "it lands at the fastest fall";
    // The landing tick only records the fall; the boost is worked out in the tick after it, from
    // this state.
    EXPECT_EQ(m.LocalState().BeforeGroundState, MovementStates::Falling);
    ASSERT_TRUE(RunSteps(agent, 1));
    // The facing's x (as the networked rotation stores it) carries the boosted speed.
    EXPECT_NEAR(agent.journal.back().motion.x, c.expected, 5e-3f);
    const bool steep = std::fabs(c.angle) > m.SlopeAngle;
    EXPECT_EQ(m.LastMaxSpeedType() == HeroMovementController::MaxSpeedType::Slope, steep);
    // Steepness alone decides this: the case with threshold 20 gets no speed, yet its landing is
    // used up too.
    EXPECT_EQ(m.LocalState().BeforeGroundState != MovementStates::Falling, steep)
        << "a slope uses the landing up";
    if (c.expected != 0.0f)
    {
        // The next tick gets no second boost: the speed only changes by what the step itself does.
        ASSERT_TRUE(RunSteps(agent, 1));
        // A second boost like the first would take the speed from 5 to about 10, well past the 5.5
        // allowed.
        EXPECT_LT(std::fabs(agent.journal.back().motion.x), std::fabs(c.expected) + 0.5f);
    }
}

// The landing speed is the fastest fall (10); half of it becomes run speed, at most CurMaxSpeed (10).
INSTANTIATE_TEST_SUITE_P(Slopes, SlopeLandingTest,
                         testing::Values(SlopeCase{-30.0f, 0.0f, 5.0f},   // downhill: forwards
                                         SlopeCase{30.0f, 0.0f, -5.0f},   // uphill from a stand: slides back
                                         SlopeCase{-30.0f, 20.0f, 0.0f},  // below the threshold: nothing
                                         SlopeCase{-10.0f, 0.0f, 0.0f})); // not steep enough to count

} // namespace
} // namespace Vantrel::Engine::Testing
