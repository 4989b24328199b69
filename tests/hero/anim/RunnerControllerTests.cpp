// The runner's animator controller of the content folder: its parameters, the states the agent's triggers
// and "Skill1" lead to, and its behaviours; and the behaviour settings the reader refuses.

#include "hero/anim/HeroAnimBehaviourResolver.h"
#include "hero/anim/LobbyIdleStateMachineBehaviour.h"
#include "hero/anim/RunStateMachineBehaviour.h"
#include "hero/anim/SlideStateMachineBehaviour.h"
#include "hero/anim/TurnStateMachineBehaviour.h"
#include "platform/anim/AnimatorControllerParameterType.h"
#include "tests/hero/anim/AnimTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::AnimatorControllerParameterType;

// VANTREL_SOURCE_DIR wins over the built-in path, and the two differ in form: the variable names
// the folder above "content", so /src gives /src/content, while VANTREL_CONTENT_DIR is already the
// content folder. A variable that is set but empty still counts as set and gives the relative path
// "content".
std::filesystem::path ContentRoot()
{
    if (const char* source = std::getenv("VANTREL_SOURCE_DIR"))
    {
        return std::filesystem::path(source) / "content";
    }
    return VANTREL_CONTENT_DIR;
}

// The controller's path constant has to stay relative, since joining an absolute path with / would
// drop the content root.
std::shared_ptr<const Platform::AnimatorController> RunnerController()
{
    return HeroAnimatorControllerLoader::Load(ContentRoot() /
                                              HeroAnimatorControllerLoader::kRunnerController);
}

TEST(RunnerControllerTest, HoldsTheAgentsNineteenParametersTheRunRateTheIdleIndexAndTheSwingPose)
{
    const auto controller = RunnerController();
    // The order is part of the expectation, because the loop below compares entry by entry: a
    // parameter inserted or moved in the asset fails here even if its name and type are right.
    const std::vector<std::pair<std::string, AnimatorControllerParameterType>> expected = {
        {"Grounded", AnimatorControllerParameterType::Bool},
        {"Slide", AnimatorControllerParameterType::Bool},
        {"Alive", AnimatorControllerParameterType::Bool},
        {"Idle", AnimatorControllerParameterType::Bool},
        {"Running", AnimatorControllerParameterType::Bool},
        {"Jump", AnimatorControllerParameterType::Trigger},
        {"DoubleJump", AnimatorControllerParameterType::Trigger},
        {"WallDown", AnimatorControllerParameterType::Bool},
        {"Falling", AnimatorControllerParameterType::Trigger},
        {"Damage", AnimatorControllerParameterType::Trigger},
        {"HookedWire", AnimatorControllerParameterType::Bool},
        {"ShootWire", AnimatorControllerParameterType::Trigger},
        {"Turn", AnimatorControllerParameterType::Trigger},
        {"GroundRoll", AnimatorControllerParameterType::Trigger},
        {"Ramp", AnimatorControllerParameterType::Bool},
        {"TrailEffect", AnimatorControllerParameterType::Bool},
        {"JumpLoop", AnimatorControllerParameterType::Trigger},
        {"Parry", AnimatorControllerParameterType::Bool},
        {"Groggy", AnimatorControllerParameterType::Trigger},
        {"RunSpeedMultiplier", AnimatorControllerParameterType::Float},
        {"IdleIndex", AnimatorControllerParameterType::Int},
        {"WireActionNormalAngle", AnimatorControllerParameterType::Float},
    };
    // Asserted rather than expected, so that a shorter list ends the test before the loop indexes
    // past its end.
    ASSERT_EQ(controller->Parameters().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(controller->Parameters()[i].name, expected[i].first);
        EXPECT_EQ(controller->Parameters()[i].type, expected[i].second) << expected[i].first;
    }
    // "Skill1" has no parameter in the list above, so it is looked up as a state of layer 0 by the
    // hash of its name. An index of 0 or more means it was found.
    EXPECT_GE(controller->FindState(0, Platform::Animator::StringToHash("Skill1")), 0);
}

TEST(RunnerControllerTest, EveryTriggerOfTheAgentAndTheMovementLeadsToItsState)
{
    // The engine is declared first so that it exists before the object is created and outlives the
    // references taken below.
    Platform::Engine engine;
    Platform::GameObject& model = Platform::GameObject::Create("Model");
    Platform::Animator& animator = model.AddComponent<Platform::Animator>();
    // With the manual mode the clock moves by the Update calls of this test, so each step has a
    // known length.
    animator.SetUpdateMode(Platform::Animator::UpdateMode::Manual);
    animator.SetController(RunnerController());
    // Trigger first, then the state it must reach. The names mostly match, but "Falling" and
    // "JumpLoop" both lead to "Fall".
    const std::vector<std::pair<std::string, std::string>> triggers = {
        {"Jump", "Jump"},     {"DoubleJump", "DoubleJump"}, {"Falling", "Fall"},
        {"JumpLoop", "Fall"}, {"Damage", "Damage"},         {"ShootWire", "ShootWire"},
        {"Turn", "Turn"},     {"GroundRoll", "GroundRoll"}, {"Groggy", "Groggy"},
    };
    for (const auto& [trigger, state] : triggers)
    {
        // Going back to "Idle" gives each trigger the same starting state; otherwise "DoubleJump"
        // would be tried from the state "Jump" left behind.
        animator.Play("Idle");
        animator.SetTrigger(trigger);
        // One step of 10 ms has to be enough for the target to be the current state.
        animator.Update(0.01f);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(state)) << trigger;
    }

    // The bools the agent writes after each movement-state change move the base states.
    animator.Play("Idle");
    animator.SetBool("Idle", false);
    animator.SetBool("Running", true);
    animator.Update(0.01f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // "Running" is still true here, so "Dead" has to win over "Run" when "Alive" drops.
    animator.SetBool("Alive", false);
    animator.Update(0.01f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Dead"));

    // The skill state is played directly, and ends in the base states.
    animator.SetBool("Alive", true);
    animator.Play("Skill1", 0, 0.0f);
    // A step of zero length applies the Play call without moving time on, so the state is seen at
    // its very start.
    animator.Update(0.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Skill1"));
    // One second must carry the animator past the end of the skill. Only leaving "Skill1" is
    // checked, not which state follows.
    animator.Update(1.0f);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("Skill1"));

    EXPECT_NE(animator.GetBehaviour<TurnStateMachineBehaviour>(), nullptr) << "the runner's turn needs it";
    EXPECT_NE(animator.GetBehaviour<RunStateMachineBehaviour>(), nullptr);
    EXPECT_NE(animator.GetBehaviour<SlideStateMachineBehaviour>(), nullptr);
    EXPECT_EQ(animator.GetBehaviour<TurnStateMachineBehaviour>()->NextState(),
              ObjectStates::MovementStates::Running);
}

TEST(RunnerControllerTest, TheLobbyRunnerVariesItsIdle)
{
    const auto controller = HeroAnimatorControllerLoader::Load(
        ContentRoot() / HeroAnimatorControllerLoader::kLobbyRunnerController);
    // Asserted because the next line dereferences the controller.
    ASSERT_NE(controller, nullptr);
    // The key comes from the behaviour itself, so a parameter renamed only in the asset or only in
    // the code fails here.
    EXPECT_NE(controller->FindParameter(LobbyIdleStateMachineBehaviour::IdleIndex()), nullptr);
}

TEST(HeroAnimBehaviourResolverTest, RefusesUnknownAndMalformedSettingsNamingThem)
{
    struct Case
    {
        std::string behaviour;
        std::string errorPart;
    };
    // Each entry is the JSON of one behaviour, either an object with its type and settings or, as
    // in the last case, just the type's name. The error part is the piece of the message that lets
    // an author find the mistake: the setting, the bad value or the expected kind.
    const Case cases[] = {
        {R"({"type": "RunStateMachineBehaviour", "settings": {"speed": 1}})", "unknown setting \"speed\""},
        {R"({"type": "RunStateMachineBehaviour", "settings": {"motionEffect": {}}})", "must be a list"},
        {R"({"type": "RunStateMachineBehaviour", "settings": {"motionEffect": [{"ActiveType": "Later"}]}})",
         "ActiveType"},
        {R"({"type": "RunStateMachineBehaviour", "settings": {"motionEffect": [{"ActiveTime": "soon"}]}})",
         "must be a number"},
        {R"({"type": "TurnStateMachineBehaviour", "settings": {"nextState": "Flying"}})", "Flying"},
        {R"({"type": "LobbyIdleStateMachineBehaviour", "settings": {"idleCount": 0}})", "idleCount"},
        {R"({"type": "LobbyIdleStateMachineBehaviour", "settings": {"idleChangeRatio": 2}})",
         "idleChangeRatio"},
        {R"({"type": "LobbyIdleStateMachineBehaviour", "settings": {"idleTime": -1}})", "idleTime"},
        {R"("RollStateMachineBehaviour")", "unknown behaviour"},
    };
    for (const Case& c : cases)
    {
        try
        {
            // The behaviour is wrapped in a small controller under the state "S". The second
            // argument is the source name, which the message has to start with.
            HeroAnimatorControllerLoader::Parse(Testing::ControllerWith("S", c.behaviour), "case");
            // Reached only when Parse did not throw. ADD_FAILURE records this and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted " << c.behaviour;
        }
        catch (const std::runtime_error& e)
        {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.errorPart), std::string::npos) << message;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: 0 when the message begins with "case: ", npos otherwise.
            EXPECT_EQ(message.rfind("case: ", 0), 0u) << message;
        }
    }
    // A missing file is reported with the same exception type as malformed content, so one handler
    // covers both.
    EXPECT_THROW(HeroAnimatorControllerLoader::Load(ContentRoot() / "animators/Missing.json"),
                 std::runtime_error);
}

} // namespace
} // namespace Vantrel::Engine
