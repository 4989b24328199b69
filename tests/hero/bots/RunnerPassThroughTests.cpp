#include "hero/IBotController.h"
#include "hero/movement/GameplayInput.h"
#include "hero/movement/HeroMovementController.h"
#include "platform/engine/Cloneable.h"
#include "tests/hero/bots/BotSessionSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// Steering that gives no input: the runner stands.
class StandStill final : public Platform::Cloneable<StandStill, Platform::Behaviour>, public IBotController
{
public:
    bool OnInput(GameplayInput& input) override
    {
        input = GameplayInput();
        return true;
    }
};

// Runners on a floor of level geometry, moved by their own movement step.
class RunnerPassThroughTest : public BotSession
{
protected:
    void SetUp() override
    {
        BotSession::SetUp();
        AddFloor(200.0f);
    }
};

// A runner that stands still ahead (a player who has not moved yet) holds nobody behind it: the runners
// behind run through it, whichever of them was spawned first.
TEST_F(RunnerPassThroughTest, ARunnerStandingAheadHoldsNobodyBehindIt)
{
    VTHeroController& behind = SpawnRunnerOf(SpawnBot(1, "behind"), {0.0f, 0.0f, 0.0f}, 5);
    VTHeroController& ahead = SpawnRunnerOf(SpawnBot(2, "ahead"), {3.0f, 0.0f, 0.0f}, 6);
    VTHeroController& last = SpawnRunnerOf(SpawnBot(3, "last"), {-3.0f, 0.0f, 0.0f}, 7);
    // The runner ahead is steered to stand.
    Platform::Object::Destroy(ahead.GetComponent<BotController>());
    Step();
    ahead.gameObject().AddComponent<StandStill>();
    Step(60 * 3);
    EXPECT_NEAR(ahead.transform().Position().x, 3.0f, 0.1f) << "the runner ahead stood still";
    EXPECT_GT(behind.transform().Position().x, 10.0f) << "the runner behind ran through it";
    EXPECT_GT(last.transform().Position().x, 6.0f) << "and so did the one spawned after it";
}

} // namespace
} // namespace Vantrel::Engine::Testing
