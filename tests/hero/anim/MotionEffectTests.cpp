// The runner's animator state behaviours on a driven animator clock: motion effects fire once per loop at
// their time, OnEnter effects on entry, emission stops when the state ends or the runner is disabled, slide
// effects only on the ground, nothing for a runner hidden from this peer, and the turn hands over.

#include "hero/anim/AnimStateMachineBehaviour.h"
#include "hero/anim/TurnStateMachineBehaviour.h"
#include "tests/hero/anim/AnimTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using MovementStates = ObjectStates::MovementStates;
using Testing::AnimatedRunner;
using Testing::ControllerWith;
using Testing::TestEmitter;

class MotionEffectTest : public ::testing::Test
{
protected:
    // The manager is held outside the fixture, so each test installs its own pools in place of
    // those from the test before.
    void SetUp() override { Core::VT::SetEffectPoolManager(pools); }

    std::vector<float> ShownTimes() const
    {
        std::vector<float> times;
        for (const auto& shown : pools->shown)
        {
            // Rounds to hundredths so that the times can be compared exactly; 0.4999 becomes 0.5.
            times.push_back(std::round(shown.normalizedTime * 100.0f) / 100.0f);
        }
        return times;
    }

    Platform::Engine engine;
    std::shared_ptr<Testing::AnimEffectPools> pools = std::make_shared<Testing::AnimEffectPools>();
};

TEST_F(MotionEffectTest, AnUpdateEffectFiresInEveryLoopHalfASecondIntoIt)
{
    AnimatedRunner runner(ControllerWith("Run", R"({"type": "RunStateMachineBehaviour", "settings":
        {"motionEffect": [{"EffectRef": "dust", "ActiveTime": 0.5, "TargetTargetName": "FootL"}]}})"),
                          *pools);
    runner.animator->Play("Run");
    // The clip lasts 1 s, so seconds and normalized time agree. The effect comes due at updates 4,
    // 12 and 20; the last falls on the final update, which a slightly short sum of steps would
    // miss.
    runner.Advance(20, 0.125f); // exact binary steps: 2.5 s
    EXPECT_EQ(ShownTimes(), (std::vector<float>{0.5f, 1.5f, 2.5f}));
    ASSERT_FALSE(pools->shown.empty());
    const Platform::GameObject& dust = *pools->shown.front().object;
    // The pool hands effects out inactive, so this shows that the behaviour activated it.
    EXPECT_TRUE(dust.ActiveSelf());
    const Platform::Vector3 at = dust.transform().Position();
    const Platform::Vector3 foot = runner.footL->Position();
    EXPECT_FLOAT_EQ(at.x, foot.x);
    EXPECT_FLOAT_EQ(at.y, foot.y);
    EXPECT_EQ(dust.transform().Parent(), nullptr) << "placed, not attached";
    EXPECT_TRUE(dust.GetComponent<TestEmitter>()->emitting);
}

TEST_F(MotionEffectTest, AnEnterEffectFiresOncePerStayAndLeavingOrDisablingStopsTheEmission)
{
    AnimatedRunner runner(ControllerWith("Jump", R"({"type": "AnimStateMachineBehaviour", "settings":
        {"motionEffect": [{"EffectRef": "puff", "ActiveType": "OnEnter", "TargetTargetName": "Root",
                           "SetParent": true}]}})"),
                          *pools);
    runner.animator->Play("Jump");
    // Covers 1.5 s and so passes the loop end at 1 s, where an effect tied to loops would show a
    // second time.
    runner.Advance(15, 0.1f);
    ASSERT_EQ(pools->shown.size(), 1u) << "on entry only, not on each loop";
    Platform::GameObject& puff = *pools->shown[0].object;
    // The foot's parent is Root, which the runner does not expose directly.
    EXPECT_EQ(&puff.transform().Parent()->gameObject(), &runner.footL->Parent()->gameObject()) << "on Root";
    EXPECT_TRUE(puff.GetComponent<TestEmitter>()->emitting);

    runner.animator->Play("Idle");
    // Checked without an update in between, so the emission has to stop during the change of
    // state.
    EXPECT_FALSE(puff.GetComponent<TestEmitter>()->emitting) << "leaving the state stops it";
    EXPECT_TRUE(puff.ActiveSelf()) << "the pooled object itself is left alone";

    runner.animator->Play("Jump");
    ASSERT_EQ(pools->shown.size(), 2u) << "a new stay fires again";
    TestEmitter& second = *pools->shown[1].object->GetComponent<TestEmitter>();
    EXPECT_TRUE(second.emitting);
    // The runner is still in "Jump", so the hook is the only thing that can end this emission.
    runner.agent->disabled.Invoke();
    EXPECT_FALSE(second.emitting) << "the agent's disable hook stops it";
}

TEST_F(MotionEffectTest, ASlideStartedInTheAirShowsItsEffectOnceTheRunnerTouchesTheGround)
{
    AnimatedRunner runner(ControllerWith("Slide", R"({"type": "SlideStateMachineBehaviour", "settings":
        {"motionEffect": [{"EffectRef": "slide", "ActiveTime": 0, "TargetTargetName": "Root"}]}})"),
                          *pools);
    runner.agent->grounded = false;
    runner.animator->Play("Slide");
    // The effect is due from time 0, but half a second in the air leaves it waiting rather than
    // used up.
    runner.Advance(5, 0.1f);
    EXPECT_TRUE(pools->shown.empty());
    runner.agent->grounded = true;
    runner.Advance(1, 0.1f);
    EXPECT_EQ(pools->shown.size(), 1u);
}

TEST_F(MotionEffectTest, EffectsShowOnlyForAValidAgentNotHiddenFromThisPeer)
{
    struct Case
    {
        bool hidden;
        bool valid;
        bool withAgent;
        std::size_t expected;
    };
    // Hidden: another peer's stealthed runner; its own peer (not hidden) still shows the effects.
    const Case cases[] = {
        {false, true, true, 3u}, {true, true, true, 0u}, {false, false, true, 0u}, {false, true, false, 0u}};
    for (const Case& c : cases)
    {
        // The pools are shared by the cases, so effects counted for the previous one must go
        // first.
        pools->shown.clear();
        AnimatedRunner runner(ControllerWith("Run", R"({"type": "RunStateMachineBehaviour", "settings":
            {"motionEffect": [{"EffectRef": "dust", "ActiveTime": 0.5, "TargetTargetName": "FootL"}]}})"),
                              *pools);
        runner.agent->hidden = c.hidden;
        runner.agent->valid = c.valid;
        if (!c.withAgent)
        {
            Platform::Object::Destroy(runner.agent);
            // Lets the destruction finish before the state is entered. No animation time passes,
            // since the animator is driven by hand.
            engine.Step(0.0f);
        }
        runner.animator->Play("Run");
        // Runs 2.6 s, a little past the third firing at 2.5 s, so that rounding in the sum of 0.1
        // steps cannot decide the count.
        runner.Advance(26, 0.1f);
        EXPECT_EQ(pools->shown.size(), c.expected)
            << "hidden " << c.hidden << " valid " << c.valid << " agent " << c.withAgent;
    }
}

TEST_F(MotionEffectTest, AnEffectWithoutAPoolOrTargetShowsNothingAndTriesAgain)
{
    AnimatedRunner runner(ControllerWith("Run", R"({"type": "RunStateMachineBehaviour", "settings":
        {"motionEffect": [{"EffectRef": "dust", "TargetTargetName": "NoSuchBone"}, {"ActiveTime": 0}]}})"),
                          *pools);
    runner.animator->Play("Run");
    runner.Advance(3, 0.1f);
    // One per update comes from the effect whose target does not exist: it never counts as fired,
    // so it is requested again. The entry without an effect path requests nothing, or the count
    // would be higher.
    EXPECT_EQ(pools->shown.size(), 3u) << "taken from the pool each update, never placed";
    for (const auto& shown : pools->shown)
    {
        EXPECT_FALSE(shown.object->ActiveSelf());
    }
    // The fixture keeps its own pointer to the pools, so their list can still be read after the
    // manager is taken away.
    Core::VT::SetEffectPoolManager(std::shared_ptr<IEffectPoolManager>());
    runner.Advance(3, 0.1f);
    EXPECT_EQ(pools->shown.size(), 3u) << "no pool manager, nothing taken";
}

class TurnTest : public MotionEffectTest
{
protected:
    // The base fixture's members are built first, so the engine and the pools exist here. SetUp
    // runs after this constructor, so the pool manager is installed once the controller has
    // already been parsed.
    TurnTest()
        : runner(ControllerWith("Turn", R"({"type": "TurnStateMachineBehaviour", "settings":
              {"nextState": "Running"}})"),
                 *pools)
    {
    }

    // The runner starts a turn as the runner class does: Turning, the turn state, then the directions.
    TurnStateMachineBehaviour& StartTurn(float velocity, float input)
    {
        runner.agent->state = MovementStates::Turning;
        // The agent starts with the same velocity the turn is told about, so nothing has reversed
        // until a test changes it.
        runner.agent->velocityX = velocity;
        runner.animator->Play("Turn");
        TurnStateMachineBehaviour* turn = runner.animator->GetBehaviour<TurnStateMachineBehaviour>();
        turn->SetDirection(velocity, input);
        return *turn;
    }

    AnimatedRunner runner;
};

TEST_F(TurnTest, AReversingVelocityHandsTheAgentOverAtTheNextUpdate)
{
    StartTurn(5.0f, -1.0f);
    runner.Advance(3, 0.05f);
    EXPECT_EQ(runner.agent->state, MovementStates::Turning) << "still running the old way";
    // A small speed is enough: what counts is that the sign is now opposite to the 5.0 at the
    // start.
    runner.agent->velocityX = -0.5f;
    runner.Advance(1, 0.05f);
    EXPECT_EQ(runner.agent->state, MovementStates::Running);
}

TEST_F(TurnTest, TheTurnTakesEffectWhenTheRunnerStopsOrFollowsTheInput)
{
    struct Case
    {
        float startVelocity, input, velocityNow;
        MovementStates expected;
    };
    // In the fourth row the velocity goes from -4 to 0.5, the sign of the input 1, so the turn is
    // complete. In the last row it stays at -4 and the agent keeps turning.
    const Case cases[] = {
        {5.0f, -1.0f, 0.0f, MovementStates::Running},  // stopped
        {5.0f, -1.0f, -2.0f, MovementStates::Running}, // reversed
        {5.0f, -1.0f, 3.0f, MovementStates::Turning},  // still the old way
        {-4.0f, 1.0f, 0.5f, MovementStates::Running},  // moving the way the input points
        {-4.0f, 1.0f, -4.0f, MovementStates::Turning},
    };
    for (const Case& c : cases)
    {
        // Leaves the turn of the previous case, so that StartTurn enters the state anew.
        runner.animator->Play("Idle");
        StartTurn(c.startVelocity, c.input);
        runner.agent->velocityX = c.velocityNow;
        runner.Advance(1, 0.05f);
        EXPECT_EQ(runner.agent->state, c.expected)
            << c.startVelocity << " " << c.input << " " << c.velocityNow;
    }
}

TEST_F(TurnTest, ATurnCancelledByAnotherMovementStateHandsNothingOver)
{
    StartTurn(5.0f, -1.0f);
    runner.agent->state = MovementStates::Jumping;
    // This velocity has reversed and would complete the turn, so the Jumping state is what keeps
    // the agent from being set to Running.
    runner.agent->velocityX = -3.0f;
    runner.Advance(2, 0.05f);
    EXPECT_EQ(runner.agent->state, MovementStates::Jumping);
}

} // namespace
} // namespace Vantrel::Engine
