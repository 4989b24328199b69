// The lobby tutorial's waiting and acting commands: each completes under its own rule on the virtual clock,
// and a cancelled command's wait never completes it later.

#include "framework/debug/DebugPrint.h"
#include "tests/support/tutorial/TutorialRunnerFixture.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tutorial/commands/AwaitClaimCommand.h"
#include "tutorial/commands/AwaitDelayCommand.h"
#include "tutorial/commands/EscapeLockStateCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Engine::Tutorial
{
namespace
{

// The step of every clock advance here. A completion shows only after a step, so the time windows
// of the cases leave room for more than one frame.
constexpr float kWaitFrame = 0.016f;

class TutorialWaitCommandTest : public Vantrel::Testing::TutorialRunnerFixture
{
protected:
    // Steps the clock by whole frames of 16 ms.
    void Advance(float seconds)
    {
        // Rounds up to whole frames, so the clock can run over by almost one: 0.1 s takes 7 steps
        // and ends at 0.112 s.
        for (float passed = 0.0f; passed < seconds; passed += kWaitFrame)
        {
            engine.Step(kWaitFrame);
        }
    }
    // Counts the command's completions.
    static int* CountCompletions(TutorialCommand& command)
    {
        // The subscription and the list below both hold the counter, so the raw pointer handed out
        // stays valid even after the command and its subscription are gone.
        auto count = std::make_shared<int>(0);
        command.OnCompleted().Subscribe([count] { ++*count; });
        counts.push_back(count);
        return count.get();
    }
    // Marks the task as claimed the way these tests write it: -1 is claimed and 1 is not yet
    // claimed.
    void ClaimTask(const std::string& id)
    {
        // Changes a copy and then swaps it in through SetUserData, rather than editing the data in
        // place, so the change arrives as new user data.
        auto next = std::make_shared<UserData>(accounts->UserData());
        next->SetTaskClaimable(id, -1);
        accounts->SetUserData(next);
    }
    // Counts every record under the tag, whatever its text, so zero means that the command logged
    // nothing at all.
    int WarningsOf(const char* tag) const
    {
        int warnings = 0;
        for (const auto& record : Core::DebugPrint::History())
        {
            warnings += record.LogTag == tag;
        }
        return warnings;
    }

    // Shared by all tests of this fixture and not emptied here; it exists only to keep the
    // counters alive.
    static inline std::vector<std::shared_ptr<int>> counts;
};

struct WaitCase
{
    const char* name;
    // A factory and not a command, because the case table is built before any fixture, and so any
    // engine, exists.
    std::function<std::unique_ptr<TutorialCommand>()> make;
    float claimAt;   // seconds after the start at which "day-1" is claimed, below 0 never
    float notBefore; // not completed after this many seconds
    float doneBy;    // completed after this many seconds
    bool warns;      // AwaitClaimCommand logged its warning
};

class TutorialWaitRuleTest : public TutorialWaitCommandTest, public ::testing::WithParamInterface<WaitCase>
{
};

std::unique_ptr<TutorialCommand> Delay(float seconds)
{
    auto command = std::make_unique<AwaitDelayCommand>();
    command->SetDelayDuration(seconds);
    return command;
}

std::unique_ptr<TutorialCommand> Claim(float timeout)
{
    auto command = std::make_unique<AwaitClaimCommand>();
    command->SetClaimedId("day-1");
    command->SetTimeoutSec(timeout);
    return command;
}

// Each case is checked at four moments: right after the start, at notBefore, at doneBy and one
// second later. notBefore must not exceed doneBy, because the clock only runs forwards.
TEST_P(TutorialWaitRuleTest, CompletesUnderItsRule)
{
    const WaitCase& c = GetParam();
    SetTask(TutorialStep::Attendance, TaskState::Open);
    // A claimAt of exactly 0 means claimed before the command starts. A later claim and no claim
    // both begin unclaimed.
    account->SetTaskClaimable("day-1", c.claimAt == 0.0f ? -1 : 1);
    std::unique_ptr<TutorialCommand> command = c.make();
    command->Init();
    // Subscribed before Execute, so that a completion inside the start would be counted and caught
    // by the check below.
    int* completed = CountCompletions(*command);
    command->Execute();
    EXPECT_EQ(*completed, 0) << "a wait never completes inside its start";

    float elapsed = 0.0f;
    // Takes a time since the start, not a length: after advanceTo(0.45f), advanceTo(0.6f) steps
    // only through what is left.
    const auto advanceTo = [&](float until)
    {
        while (elapsed < until)
        {
            // True for the single frame that crosses claimAt. For 0.5 that is the step from about
            // 0.496 to 0.512, and the claim is made before the step so that the wait can see it in
            // that frame.
            if (c.claimAt > 0.0f && elapsed < c.claimAt && elapsed + kWaitFrame >= c.claimAt)
            {
                ClaimTask("day-1");
            }
            engine.Step(kWaitFrame);
            elapsed += kWaitFrame;
        }
    };
    advanceTo(c.notBefore);
    EXPECT_EQ(*completed, 0) << "after " << c.notBefore << " s";
    advanceTo(c.doneBy);
    EXPECT_EQ(*completed, 1) << "after " << c.doneBy << " s";
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_EQ(WarningsOf(AwaitClaimCommand::kLogTag) > 0, c.warns);
    advanceTo(c.doneBy + 1.0f);
    EXPECT_EQ(*completed, 1) << "once per run";
}

// The claim timeouts decide what ends the wait: 2 s lies beyond the last check of the later claim
// at about 1.6 s, so only the claim can end that one, while 0.5 s with no claim has to run out and
// warn. A delay of -2 counts as zero, but still completes on a later step and not in Execute.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialWaitRuleTest,
    ::testing::Values(WaitCase{"DelayHalfASecond", [] { return Delay(0.5f); }, -1.0f, 0.45f, 0.6f, false},
                      WaitCase{"DelayNegativeIsZero", [] { return Delay(-2.0f); }, -1.0f, 0.0f, 0.05f, false},
                      WaitCase{"ClaimAlreadyClaimed", [] { return Claim(1.0f); }, 0.0f, 0.0f, 0.05f, false},
                      WaitCase{"ClaimClaimedLater", [] { return Claim(2.0f); }, 0.5f, 0.45f, 0.6f, false},
                      WaitCase{"ClaimTimesOut", [] { return Claim(0.5f); }, -1.0f, 0.45f, 0.6f, true}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialWaitCommandTest, ACancelledWaitNeverCompletesItsCommand)
{
    SetTask(TutorialStep::Attendance, TaskState::Open);
    account->SetTaskClaimable("day-1", 1);
    // Each lambda has its own type, so both are wrapped in the same std::function type to share
    // one list.
    for (const auto& make : {std::function<std::unique_ptr<TutorialCommand>()>([] { return Delay(0.2f); }),
                             std::function<std::unique_ptr<TutorialCommand>()>([] { return Claim(0.2f); })})
    {
        std::unique_ptr<TutorialCommand> command = make();
        command->Init();
        int* completed = CountCompletions(*command);
        command->Execute();
        // Reaches 0.112 s, short of the 0.2 s limit of both commands, so the cancel meets a wait
        // that is still pending.
        Advance(0.1f);
        command->Cancel();
        // Offers the cancelled run both of its ways to end: the claim now, and the time limit
        // during the advance below.
        ClaimTask("day-1");
        Advance(0.5f);
        EXPECT_EQ(*completed, 0);
        EXPECT_FALSE(command->IsCompleted());
        // A new run starts its own wait.
        command->Execute();
        // The delay runs its time again. The claim wait finds the task already claimed and ends
        // before its timeout, which is why no warning is expected at the end.
        Advance(0.5f);
        EXPECT_EQ(*completed, 1);
        // Undoes the claim before the next round; otherwise the claim command would start on a
        // claimed task and complete before it could be cancelled.
        auto reset = std::make_shared<UserData>(accounts->UserData());
        reset->SetTaskClaimable("day-1", 1);
        accounts->SetUserData(reset);
    }
    EXPECT_EQ(WarningsOf(AwaitClaimCommand::kLogTag), 0) << "the claimed task ended the second claim wait";
}

TEST_F(TutorialWaitCommandTest, ASkippedTutorialsPendingDelayDoesNotRunItOn)
{
    SetTask(TutorialStep::Matchmaking, TaskState::Open);
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    auto scenario = MakeScenario(TutorialStep::Matchmaking, {});
    TutorialCommandSet set;
    set.Name = "Wait";
    set.Commands.push_back(Delay(0.3f));
    auto paced = std::make_unique<Vantrel::Testing::PacedTutorialCommand>();
    // Taken before the pointer is moved. Moving a unique_ptr leaves the object where it is, so the
    // reference, like own below, stays good while the runner keeps the scenario.
    const Vantrel::Testing::PacedTutorialCommand& after = *paced;
    set.Commands.push_back(std::move(paced));
    scenario->AddCommandSet(std::move(set));
    TutorialScenario* own = scenario.get();
    scenarios.push_back(std::move(scenario));
    Invoker().SetScenarios(std::move(scenarios));
    ASSERT_TRUE(Invoker().TryStartTutorial(TutorialStep::Matchmaking));
    Advance(0.1f);
    Invoker().CancelCurrentScenario();
    // Carries the clock well past the 0.3 s delay, so a wait that outlived the cancel would have
    // started the paced command by now.
    Advance(0.5f);
    EXPECT_FALSE(own->IsPlaying());
    EXPECT_EQ(after.executed, 0) << "the delay that was pending ran nothing on";
    EXPECT_TRUE(TutorialEvents().empty()) << "the cancelled set never finished";
}

TEST_F(TutorialWaitCommandTest, TheBackKeyLockFollowsTheCommand)
{
    Vantrel::Testing::ScreenManagerRoot screens;
    // Going back to true after false shows that the lock can be taken again after a release. The
    // screens outlive the loop while each command lasts one round, so every round starts from the
    // state the last one left.
    for (bool locked : {true, false, true})
    {
        EscapeLockStateCommand command;
        command.SetEscapeLock(locked);
        command.Init();
        command.Execute();
        EXPECT_TRUE(command.IsCompleted());
        EXPECT_EQ(screens.Manager().IsEscapeLocked(), locked);
    }
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
