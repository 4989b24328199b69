// The tutorial runner: which step may start and in what order they are tried, the claim of a started step on
// the backend, the run of the command sets with their analytics events, and cancelling.

#include "tests/support/tutorial/TutorialRunnerFixture.h"
#include "tutorial/TutorialInvoker.h"
#include "tutorial/TutorialStepExtension.h"
#include "tutorial/conditions/TaskClaimableCondition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial
{
namespace
{

using Vantrel::Testing::PacedTutorialCommand;
using TaskState = Vantrel::Testing::TutorialRunnerFixture::TaskState;

// Tests build scenarios from paced commands, hand them to the invoker with SetScenarios and start
// them through TryStartTutorial or CheckTutorials. A paced command stays pending until the test
// calls Finish, unless it was made with Command(true). The run and the claim advance separately:
// Finish moves the run on within the call itself, while the claim goes to the scripted server and
// is awaited with StepUntilTrue. Task states, and any scripted answer to the claim, are therefore
// set before a step is started.
class TutorialRunnerTest : public Vantrel::Testing::TutorialRunnerFixture
{
};

// ---- the start rule

struct StartRuleCase
{
    // Becomes the suffix of the generated test's name, so it has to be unique among the cases and
    // made of letters and digits.
    const char* name;
    bool otherPlaying;  // a Matchmaking scenario is playing
    TaskState task;     // the Attendance task
    bool hasScenario;   // an Attendance scenario is listed
    bool conditionsMet; // its one condition is complete
    bool starts;
    const char* logged; // the runner's line, empty for none
};

// gtest creates a new fixture object for every case, so each one begins with its own invoker
// setup.
class TutorialStartRuleTest : public Vantrel::Testing::TutorialRunnerFixture,
                              public ::testing::WithParamInterface<StartRuleCase>
{
};

// One body serves every case: it builds the situation the case describes, tries to start
// Attendance, then compares the result, the log line, the current scenario and the command's run
// count.
TEST_P(TutorialStartRuleTest, FollowsTheRulesInOrder)
{
    const StartRuleCase& c = GetParam();
    SetTask(TutorialStep::Attendance, c.task);
    // Matchmaking's task is open in every case, because the cases with another scenario playing
    // have to start it first.
    SetTask(TutorialStep::Matchmaking, TaskState::Open);
    auto* other = Command();
    auto* own = Command();
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    scenarios.push_back(MakeScenario(TutorialStep::Matchmaking, {{other}}));
    // Stays null when the case lists no Attendance scenario, and the check of the current scenario
    // further down relies on that.
    TutorialScenario* attendance = nullptr;
    if (c.hasScenario)
    {
        scenarios.push_back(MakeScenario(TutorialStep::Attendance, {{own}}));
        // The raw pointer is taken before the list is moved away. Moving the owning pointers does
        // not move the scenario, so it stays valid while the invoker holds it.
        attendance = scenarios.back().get();
        auto condition = std::make_unique<TaskClaimableCondition>();
        condition->SetName("AttendanceTask");
        // The outcome is set by hand and is independent of the task's state: ConditionsUnmet has
        // an open task and still must not start.
        condition->SetComplete(c.conditionsMet);
        attendance->AddCondition(std::move(condition));
    }
    else
    {
        // No scenario uses this command, so the run count check at the end is skipped.
        own = nullptr;
    }
    Invoker().SetScenarios(std::move(scenarios));
    if (c.otherPlaying)
    {
        // An assertion that stops the case, since the refusal checks mean nothing unless
        // Matchmaking really plays.
        ASSERT_TRUE(Invoker().TryStartTutorial(TutorialStep::Matchmaking));
    }
    // Read after the optional first start, so with another scenario playing it holds Matchmaking.
    TutorialScenario* before = Invoker().CurrentScenario();

    EXPECT_EQ(Invoker().TryStartTutorial(TutorialStep::Attendance), c.starts);
    // An empty string means the case makes no claim about the log, not that nothing was logged.
    if (*c.logged != '\0')
    {
        EXPECT_TRUE(TaggedLogged(TutorialInvoker::kLogTag, c.logged)) << c.logged;
    }
    EXPECT_EQ(Invoker().IsPlayingTutorial({TutorialStep::Attendance}), c.starts);
    EXPECT_EQ(Invoker().IsPlayingTutorial(), c.starts || c.otherPlaying);
    // Playing and completion are tested before the scenario is looked up, so those refusals leave
    // the current one alone. Later refusals come after the lookup: ConditionsUnmet returns false
    // yet makes Attendance current, and NoScenario leaves null.
    if (c.otherPlaying || c.task != TaskState::Open)
    {
        EXPECT_EQ(Invoker().CurrentScenario(), before) << "a refused start leaves the current scenario";
    }
    else
    {
        EXPECT_EQ(Invoker().CurrentScenario(), attendance) << "the looked-up scenario is the current one";
    }
    if (own != nullptr)
    {
        // The first command executes inside TryStartTutorial, so no frame has to be stepped before
        // counting.
        EXPECT_EQ(own->executed, c.starts ? 1 : 0);
    }
    // The paced commands are never finished here, so a started scenario is still playing and is
    // ended explicitly. The call is also made when no scenario is current.
    Invoker().CancelCurrentScenario();
}

// OnePlayingAndStepDone breaks two rules at once, and its expected line is the one about playing,
// which fixes that rule as the first. Claimed and absent tasks share one line because both count
// as completed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialStartRuleTest,
    ::testing::Values(StartRuleCase{"OnePlaying", true, TaskState::Open, true, true, false,
                                    "can't play Attendance, Tutorial is already playing : Matchmaking"},
                      StartRuleCase{"OnePlayingAndStepDone", true, TaskState::Claimed, true, true, false,
                                    "can't play Attendance, Tutorial is already playing : Matchmaking"},
                      StartRuleCase{"StepDone", false, TaskState::Claimed, true, true, false,
                                    "Already Completed Attendance"},
                      StartRuleCase{"TaskAbsent", false, TaskState::Absent, true, true, false,
                                    "Already Completed Attendance"},
                      StartRuleCase{"NoScenario", false, TaskState::Open, false, true, false, ""},
                      StartRuleCase{"ConditionsUnmet", false, TaskState::Open, true, false, false, ""},
                      StartRuleCase{"Startable", false, TaskState::Open, true, true, true,
                                    "Start Tutorial : Attendance"}),
    [](const ::testing::TestParamInfo<StartRuleCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialRunnerTest, ChecksTheStepsInTheirOrderNotInTheListsOrder)
{
    // With every task open, only the order of the steps decides which scenario starts.
    OpenEveryTask();
    AnswerClaim(TutorialStep::Attendance);
    auto* createMap = Command();
    auto* attendance = Command();
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    scenarios.push_back(MakeScenario(TutorialStep::CreateMap, {{createMap}}));
    scenarios.push_back(MakeScenario(TutorialStep::Attendance, {{attendance}}));
    Invoker().SetScenarios(std::move(scenarios));

    // The list puts CreateMap first, but in AllSteps Attendance is third and CreateMap last. The
    // steps before Attendance have no scenario here and are passed over.
    TutorialInvoker::CheckTutorials();
    EXPECT_TRUE(Invoker().IsPlayingTutorial({TutorialStep::Attendance}));
    EXPECT_EQ(attendance->executed, 1);
    EXPECT_EQ(createMap->executed, 0);

    // While it plays every step is refused, the playing test first.
    TutorialInvoker::CheckTutorials();
    // The loop includes Attendance itself, which is refused with its own name on both sides of the
    // message.
    for (TutorialStep step : TutorialStepExtension::AllSteps())
    {
        EXPECT_TRUE(TaggedLogged(TutorialInvoker::kLogTag,
                                 "can't play " + std::string(TutorialStepExtension::Name(step)) +
                                     ", Tutorial is already playing : Attendance"));
    }
    // Once its claim is answered and it has ended, the next step in order follows.
    ASSERT_TRUE(StepUntilTrue([this] { return PendingClaims() == 0; }));
    // Finishing comes after the wait for the claim. Were the task still open at the next check,
    // Attendance would come up first again instead of CreateMap.
    attendance->Finish();
    EXPECT_FALSE(Invoker().IsPlayingTutorial());
    TutorialInvoker::CheckTutorials();
    EXPECT_TRUE(Invoker().IsPlayingTutorial({TutorialStep::CreateMap}));
    Invoker().CancelCurrentScenario();
}

// ---- the claim

TEST_F(TutorialRunnerTest, AStartedStepIsClaimedAtOnceAndIsDoneWhileItStillPlays)
{
    SetTask(TutorialStep::PowerUps, TaskState::Open);
    // The answer is scripted before the start, because starting the step is what sends the claim.
    AnswerClaim(TutorialStep::PowerUps);
    auto* command = Command();
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    scenarios.push_back(MakeScenario(TutorialStep::PowerUps, {{command}}));
    Invoker().SetScenarios(std::move(scenarios));

    ASSERT_TRUE(Invoker().TryStartTutorial(TutorialStep::PowerUps));
    // Both halves are needed: a pending count of zero would also hold if no claim had been sent.
    ASSERT_TRUE(
        StepUntilTrue([this] { return server.Calls(kClaimCall).size() == 1 && PendingClaims() == 0; }));
    const auto request = server.Calls(kClaimCall).at(0).Request<frontend::ClaimRewardsRequest>();
    ASSERT_EQ(request.taskids_size(), 1);
    EXPECT_EQ(request.taskids(0), "tu_powerups");
    EXPECT_TRUE(Invoker().IsCompleted(TutorialStep::PowerUps))
        << "the answer's account replaced the held one";
    EXPECT_TRUE(Invoker().IsPlayingTutorial({TutorialStep::PowerUps}));
    command->Finish();
    EXPECT_FALSE(Invoker().IsPlayingTutorial());
    // Nothing is playing any more, so this refusal comes from the claimed task alone.
    EXPECT_FALSE(Invoker().TryStartTutorial(TutorialStep::PowerUps)) << "a claimed step is never replayed";
}

TEST_F(TutorialRunnerTest, AFailedClaimIsLoggedAndTheScenarioGoesOn)
{
    // No answer is scripted for the claim in this test, and that is what makes it fail.
    SetTask(TutorialStep::RunnerUpgrade, TaskState::Open);
    auto* first = Command();
    auto* second = Command();
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    scenarios.push_back(MakeScenario(TutorialStep::RunnerUpgrade, {{first, second}}));
    Invoker().SetScenarios(std::move(scenarios));

    ASSERT_TRUE(Invoker().TryStartTutorial(TutorialStep::RunnerUpgrade));
    ASSERT_TRUE(
        StepUntilTrue([this] { return server.Calls(kClaimCall).size() == 1 && PendingClaims() == 0; }));
    bool logged = false;
    // Only the start of the line is compared, since the error text follows it. The flag keeps an
    // earlier match while the rest of the history is read.
    for (const auto& record : Core::DebugPrint::History())
    {
        logged =
            logged || record.LogMsg.starts_with("Error occured while complete tutorial RunnerUpgrade : ");
    }
    EXPECT_TRUE(logged);
    // A failed claim brings no new account, so the task stays open although its scenario is
    // playing.
    EXPECT_FALSE(Invoker().IsCompleted(TutorialStep::RunnerUpgrade));
    EXPECT_TRUE(Invoker().IsPlayingTutorial({TutorialStep::RunnerUpgrade}));
    first->Finish();
    // The second command runs as soon as the first ends, which shows that the failure did not stop
    // the run.
    EXPECT_EQ(second->executed, 1);
    Invoker().CancelCurrentScenario();
}

TEST_F(TutorialRunnerTest, RequestingCompletionClaimsWithoutPlaying)
{
    SetTask(TutorialStep::InGameControl, TaskState::Open);
    AnswerClaim(TutorialStep::InGameControl);
    auto* command = Command();
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    scenarios.push_back(MakeScenario(TutorialStep::InGameControl, {{command}}));
    Invoker().SetScenarios(std::move(scenarios));

    Invoker().RequestTutorialComplete(TutorialStep::Matchmaking); // no scenario: nothing is sent
    Invoker().RequestTutorialComplete(TutorialStep::InGameControl);
    ASSERT_TRUE(StepUntilTrue([this] { return PendingClaims() == 0; }));
    // Two requests were made but one call arrived, so the step without a scenario sent nothing.
    EXPECT_EQ(server.Calls(kClaimCall).size(), 1U);
    EXPECT_TRUE(Invoker().IsCompleted(TutorialStep::InGameControl));
    EXPECT_EQ(command->executed, 0);
    EXPECT_FALSE(Invoker().IsPlayingTutorial());
}

// ---- the run

TEST_F(TutorialRunnerTest, CommandsThatEndAtOnceRunToTheEndInsideTheStartWithOneEventPerSet)
{
    SetTask(TutorialStep::PowerUps, TaskState::Open);
    // Passing true makes a command complete during its own execution, so no Finish call is needed.
    auto* a = Command(true);
    auto* b = Command(true);
    auto* c = Command(true);
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    scenarios.push_back(MakeScenario(TutorialStep::PowerUps, {{a, b}, {c}}, {"Open Deck.Step 1", "Close"}));
    Invoker().SetScenarios(std::move(scenarios));

    ASSERT_TRUE(Invoker().TryStartTutorial(TutorialStep::PowerUps));
    EXPECT_FALSE(Invoker().IsPlayingTutorial()) << "the run ended inside the start";
    EXPECT_EQ(a->executed + b->executed + c->executed, 3);
    // Three commands in two sets give two events, in the order of the sets.
    EXPECT_EQ(TutorialEvents(),
              (std::vector<std::string>{"tutorial_powerups_open_deck_step_1", "tutorial_powerups_close"}));
    // The finished scenario remains the current one, with both indexes back at zero.
    const TutorialScenario& scenario = *Invoker().CurrentScenario();
    EXPECT_EQ(scenario.CurrentCommandSetIndex(), 0U);
    EXPECT_EQ(scenario.CurrentCommandIndex(), 0U);
    ASSERT_TRUE(StepUntilTrue([this] { return server.Calls(kClaimCall).size() == 1; }))
        << "the claim is sent after the run";
}

TEST_F(TutorialRunnerTest, NamesEachSetsEventByTheStepAndTheSetsName)
{
    struct NameCase
    {
        TutorialStep step;
        const char* set;
        const char* event;
    };
    // The name is "tutorial_", the step in lower case, an underscore and the set's name in lower
    // case. Each space or dot becomes its own underscore without merging, so "A..B  C" gives
    // "a__b__c", and an empty set name leaves a trailing underscore.
    for (const NameCase& c :
         {NameCase{TutorialStep::PowerUps, "Open Deck.Step 1", "tutorial_powerups_open_deck_step_1"},
          NameCase{TutorialStep::CreateMap, "Intro", "tutorial_createmap_intro"},
          NameCase{TutorialStep::IncreaseAccountLevel, "A..B  C", "tutorial_increaseaccountlevel_a__b__c"},
          NameCase{TutorialStep::Attendance, "", "tutorial_attendance_"}})
    {
        EXPECT_EQ(TutorialScenario::SetEventName(c.step, c.set), c.event) << c.set;
    }
}

TEST_F(TutorialRunnerTest, GivesEveryStepItsTask)
{
    // Ids are "tu_" plus the step's name in lower case, listed in the order of AllSteps.
    // Reordering the steps fails this test as well as changing an id.
    const std::vector<std::string> expected{
        "tu_none",          "tu_ingamecontrol",        "tu_attendance",
        "tu_matchmaking",   "tu_increaseaccountlevel", "tu_powerups",
        "tu_runnerupgrade", "tu_powerupupgrade",       "tu_increasemasterylevel",
        "tu_createmap"};
    std::vector<std::string> ids;
    for (TutorialStep step : TutorialStepExtension::AllSteps())
    {
        ids.push_back(TutorialStepExtension::GetTutorialTaskId(step));
        // Name and Parse have to be inverses for every step.
        EXPECT_EQ(TutorialStepExtension::Parse(TutorialStepExtension::Name(step)), step);
    }
    EXPECT_EQ(ids, expected);
}

TEST_F(TutorialRunnerTest, ACancelledRunIgnoresLateCompletionsAndRewinds)
{
    SetTask(TutorialStep::Matchmaking, TaskState::Open);
    auto* first = Command();
    auto* second = Command();
    auto* third = Command();
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    scenarios.push_back(MakeScenario(TutorialStep::Matchmaking, {{first, second}, {third}}));
    Invoker().SetScenarios(std::move(scenarios));
    ASSERT_TRUE(Invoker().TryStartTutorial(TutorialStep::Matchmaking));
    TutorialScenario& scenario = *Invoker().CurrentScenario();

    // A completion counts only for the command the run is waiting on, so the index stays at 0 and
    // the third command does not run.
    second->Finish(); // not the current command
    EXPECT_EQ(scenario.CurrentCommandIndex(), 0U);
    EXPECT_EQ(third->executed, 0);
    first->Finish();
    EXPECT_EQ(second->executed, 1);

    scenario.Cancel();
    EXPECT_FALSE(scenario.IsPlaying());
    EXPECT_EQ(scenario.CurrentCommandSetIndex(), 0U);
    EXPECT_EQ(scenario.CurrentCommandIndex(), 0U);
    for (PacedTutorialCommand* command : {first, second, third})
    {
        // Cancelling reaches every command once, including the first, which had finished, and the
        // third, which never ran. It also clears the completed state.
        EXPECT_EQ(command->cancelled, 1);
        EXPECT_FALSE(command->IsCompleted());
    }
    // The wait that was pending ends after the cancel: nothing runs on.
    second->Finish();
    EXPECT_EQ(third->executed, 0);
    EXPECT_FALSE(scenario.IsPlaying());
    EXPECT_EQ(scenario.CurrentCommandIndex(), 0U);

    // A second cancel on a stopped scenario changes nothing.
    scenario.Cancel();
    EXPECT_FALSE(scenario.IsPlaying());
    EXPECT_EQ(scenario.CurrentCommandSetIndex(), 0U);
}

TEST_F(TutorialRunnerTest, IsTheOneRegisteredRunner)
{
    // The interface and the concrete class each offer an Instance, and both must give the same
    // object.
    EXPECT_EQ(ITutorialInvoker::Instance(), &Invoker());
    EXPECT_EQ(TutorialInvoker::Instance(), &Invoker());
    EXPECT_TRUE(TutorialInvoker::HasInstanceAndClient());
    Platform::GameObject& second = Platform::GameObject::Create("SecondInvoker");
    second.AddComponent<TutorialInvoker>();
    // A frame is run before the checks, so they see the state after the engine has processed the
    // added copy.
    engine.Step(0.016f);
    EXPECT_EQ(TutorialInvoker::Instance(), &Invoker()) << "a later copy removes itself";
    EXPECT_EQ(ITutorialInvoker::Instance(), &Invoker());
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
