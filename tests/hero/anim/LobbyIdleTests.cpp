// The lobby idle variation draws from the engine's seeded random source each idle period, and leaving the
// state resets the index and waits two periods.

#include "hero/anim/LobbyIdleStateMachineBehaviour.h"
#include "platform/engine/math/Random.h"
#include "tests/hero/anim/AnimTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

class LobbyIdleTest : public ::testing::Test
{
protected:
    // The settings are the JSON text of one object. The controller starts in "Idle", so "Wait" has
    // to be played before the behaviour under test can run.
    Platform::Animator& MakeAnimator(const std::string& settings)
    {
        Platform::GameObject& model = Platform::GameObject::Create("Lobby");
        Platform::Animator& animator = model.AddComponent<Platform::Animator>();
        animator.SetUpdateMode(Platform::Animator::UpdateMode::Manual);
        animator.SetController(HeroAnimatorControllerLoader::Parse(
            Testing::ControllerWith("Wait", R"({"type": "LobbyIdleStateMachineBehaviour", "settings": )" +
                                                settings + "}"),
            "lobby"));
        animator.Play("Wait");
        return animator;
    }

    // The idle index after each update of `dt`.
    static std::vector<int> Indices(Platform::Animator& animator, int updates, float dt)
    {
        std::vector<int> indices;
        for (int i = 0; i < updates; ++i)
        {
            animator.Update(dt);
            // Read after the update, so entry i holds the index at (i + 1) * dt seconds.
            indices.push_back(animator.GetInteger("IdleIndex"));
        }
        return indices;
    }

    Platform::Engine engine;
};

TEST_F(LobbyIdleTest, EachIdlePeriodMayPickAVariationFromOneBelowTheCount)
{
    Platform::Random::Of(engine).InitState(7);
    // A ratio of 1 makes a change certain at each period end, so only the choice of variation is
    // left to chance.
    Platform::Animator& animator = MakeAnimator(R"({"idleCount": 4, "idleTime": 1, "idleChangeRatio": 1})");
    // Four updates of 0.25 s make one period of 1 s, so the 40 updates hold ten draws, at entries
    // 3, 7, 11 and so on up to 39.
    const std::vector<int> indices = Indices(animator, 40, 0.25f);
    std::set<int> picked;
    for (std::size_t i = 0; i < indices.size(); ++i)
    {
        if ((i + 1) % 4 != 0)
        {
            // Between period ends the index holds.
            EXPECT_EQ(indices[i], i < 3 ? 0 : indices[i - 1]) << "update " << i;
        }
        else
        {
            // With a count of 4 the variations are 1, 2 and 3; 0 is the value held before the
            // first draw.
            EXPECT_GE(indices[i], 1);
            EXPECT_LT(indices[i], 4);
            picked.insert(indices[i]);
        }
    }
    EXPECT_GT(picked.size(), 1u) << "ten draws vary";

    // The same seed draws the same variations.
    Platform::Random::Of(engine).InitState(7);
    // The seed is set again just before this, and the first animator is no longer updated, so no
    // other draw from it shifts the sequence.
    Platform::Animator& again = MakeAnimator(R"({"idleCount": 4, "idleTime": 1, "idleChangeRatio": 1})");
    EXPECT_EQ(Indices(again, 40, 0.25f), indices);
}

TEST_F(LobbyIdleTest, ACountOfOneGivesOneAndARatioOfZeroNeverChanges)
{
    // A range from 1 to below 1 would be empty, yet a count of 1 still gives variation 1. Two
    // updates of 0.25 s complete the single period of 0.5 s.
    Platform::Animator& single = MakeAnimator(R"({"idleCount": 1, "idleTime": 0.5, "idleChangeRatio": 1})");
    EXPECT_EQ(Indices(single, 2, 0.25f).back(), 1);
    // Twenty updates cover ten periods, each with a chance to change that a ratio of 0 rules out.
    Platform::Animator& never = MakeAnimator(R"({"idleCount": 5, "idleTime": 0.5, "idleChangeRatio": 0})");
    for (int index : Indices(never, 20, 0.25f))
    {
        EXPECT_EQ(index, 0);
    }
}

TEST_F(LobbyIdleTest, LeavingResetsTheIndexAndTheNextStayWaitsTwoPeriods)
{
    Platform::Animator& animator = MakeAnimator(R"({"idleCount": 3, "idleTime": 1, "idleChangeRatio": 1})");
    // Completes one period so that the index is above 0; otherwise the reset below would prove
    // nothing.
    Indices(animator, 4, 0.25f);
    EXPECT_GE(animator.GetInteger("IdleIndex"), 1);
    animator.Play("Idle");
    // No update comes between, so the reset belongs to leaving the state itself.
    EXPECT_EQ(animator.GetInteger("IdleIndex"), 0);
    auto* behaviour = animator.GetBehaviour<LobbyIdleStateMachineBehaviour>();
    // Minus one period. Climbing from -1 to the period end at 1 takes 2 s, or eight updates, so
    // entries 0 to 6 stay at 0 and entry 7 is the first to change.
    EXPECT_FLOAT_EQ(behaviour->ElapsedTime(), -1.0f);

    animator.Play("Wait");
    const std::vector<int> indices = Indices(animator, 8, 0.25f);
    for (std::size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ(indices[i], 0) << "update " << i;
    }
    EXPECT_GE(indices[7], 1) << "after two periods";
}

} // namespace
} // namespace Vantrel::Engine
