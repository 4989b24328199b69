/*
 * Pins down the exact frame in which each kind of wait ends, using a virtual clock that moves 0.1
 * s per frame, so seconds turn into fixed frame counts. Waits register with the current scheduler
 * and are tested when it is pumped, so nothing here resumes until a frame is stepped or the engine
 * is destroyed. Tests that change the time scale do it between frames, which separates scaled
 * waits from unscaled ones. The last test does without an engine and pumps a scheduler by hand on
 * its own clock.
 */
#include "AsyncTestSupport.h"

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;

namespace
{

class WaitTest : public AsyncTest
{
};

// Records the frame at which each step of a task resumed.
Task<void> FrameTrace(std::vector<int>& frames)
{
    // Each wait counts from the frame in which the one before it resumed: 1, then 1 + 3 = 4, then
    // 5, then 6. The last step shows that a delay of zero still costs one frame.
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
    co_await DelayFrame(3);
    frames.push_back(Time::FrameCount());
    co_await Yield();
    frames.push_back(Time::FrameCount());
    co_await Delay(0.0f);
    frames.push_back(Time::FrameCount());
}

TEST_F(WaitTest, FrameWaitsResumeInTheTasksStageOfTheRightFrame)
{
    std::vector<int> frames;
    Task<void> task = FrameTrace(frames);
    EXPECT_TRUE(frames.empty());
    Frames(8);
    EXPECT_THAT(frames, ElementsAre(1, 4, 5, 6));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(WaitTest, TwentySecondsOfGameTimeInTwoHundredSteps)
{
    Task<void> delay = Delay(20.0f);
    const int frames = StepUntil([&] { return delay.IsCompleted(); });
    // 20 s at 0.1 s a step: two hundred small additions must not drift enough to end the wait a
    // frame early or late.
    EXPECT_EQ(200, frames);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(WaitTest, ScaledDelaysStopAtTimeScaleZeroUnscaledOnesDoNot)
{
    Time::SetTimeScale(0.0f);
    Task<void> scaled = Delay(1.0f);
    Task<void> unscaled = Delay(1.0f, DelayType::UnscaledDeltaTime);
    Task<void> realtime = Delay(1.0f, DelayType::Realtime);
    // Fifty frames are 5 s of unscaled time, well past the one second asked for, while scaled time
    // does not move.
    Frames(50);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompletedSuccessfully());
    EXPECT_TRUE(realtime.IsCompletedSuccessfully());

    // Scaled time goes on where it stopped once the scale is back.
    Time::SetTimeScale(2.0f);
    // At scale 2 a frame adds 0.2 s, so the full second takes five frames; the frozen frames
    // counted for nothing.
    EXPECT_EQ(5, StepUntil([&] { return scaled.IsCompleted(); }));
}

TEST_F(WaitTest, WaitUntilAndWaitWhileTestOncePerFrame)
{
    int polls = 0;
    bool open = true; // already true: still waits for the first pump
    Task<void> until = WaitUntil(
        [&]
        {
            ++polls;
            return open;
        });
    EXPECT_FALSE(until.IsCompleted());
    EXPECT_EQ(0, polls);
    Frames(1);
    EXPECT_TRUE(until.IsCompletedSuccessfully());
    EXPECT_EQ(1, polls);

    int remaining = 3;
    // The predicate changes what it tests, so the count shows how often it is called: it sees 2, 1
    // and 0 in three frames, and the wait ends at 0.
    Task<void> whileBusy = WaitWhile([&] { return --remaining > 0; });
    Frames(2);
    EXPECT_FALSE(whileBusy.IsCompleted());
    Frames(1);
    EXPECT_TRUE(whileBusy.IsCompletedSuccessfully());

    Task<void> throwing = WaitUntil([]() -> bool { throw std::runtime_error("predicate"); });
    Frames(1);
    // An exception from the predicate ends the wait and is kept in the task; it does not escape
    // from the frame step.
    EXPECT_THROW(throwing.GetResult(), std::runtime_error);
}

// Turns the three ways a wait can end into text. The flag is a reference that is read again each
// frame, so the caller's variable must outlive the task.
Task<std::string> WaitForFlag(const bool& flag, CancellationToken token, TimeLimit limit)
{
    try
    {
        Task<void> wait = WaitUntil([&] { return flag; }, token, limit);
        co_await wait;
        co_return "ready";
    }
    catch (const TimeoutException&)
    {
        co_return "timed out";
    }
    catch (const OperationCanceledException&)
    {
        co_return "canceled";
    }
}

TEST_F(WaitTest, WaitUntilWithATimeLimitOnTheVirtualClock)
{
    bool never = false;
    Task<std::string> limited = WaitForFlag(never, {}, TimeLimit(5.0f));
    const int frames = StepUntil([&] { return limited.IsCompleted(); });
    EXPECT_EQ(50, frames);
    EXPECT_EQ("timed out", limited.GetResult());

    // The condition wins over the limit when both are due in the same frame.
    bool flag = false;
    Task<std::string> raced = WaitForFlag(flag, {}, TimeLimit(1.0f));
    // Nine frames make 0.9 s. The flag is set just before the tenth, in which the limit of 1 s
    // also runs out.
    Frames(9);
    flag = true;
    Frames(1);
    EXPECT_EQ("ready", raced.GetResult());

    // An unscaled limit runs out while game time stands still; the token is checked before both.
    Time::SetTimeScale(0.0f);
    Task<std::string> unscaled = WaitForFlag(never, {}, TimeLimit(1.0f, DelayType::UnscaledDeltaTime));
    CancellationTokenSource source;
    Task<std::string> canceled =
        WaitForFlag(never, source.Token(), TimeLimit(1.0f, DelayType::UnscaledDeltaTime));
    Frames(9);
    // Canceled just before the tenth frame, when the limit is due as well, so the result shows
    // which of the two is checked first.
    source.Cancel();
    Frames(1);
    EXPECT_EQ("timed out", unscaled.GetResult());
    EXPECT_EQ("canceled", canceled.GetResult());
}

TEST_F(WaitTest, EndOfFrameYieldResumesAfterUpdateInTheSameFrame)
{
    std::vector<std::string> trace;
    // The coroutine reaches the trace through the lambda object, so that object must outlive it.
    // Here it is a named local that lasts to the end of the test.
    auto body = [&]() -> Task<void>
    {
        co_await NextFrame();
        trace.push_back("tasks " + std::to_string(Time::FrameCount()));
        co_await Yield(FrameStage::EndOfFrame);
        trace.push_back("end " + std::to_string(Time::FrameCount()));
        // Asked for during the end-of-frame stage, this waits for that stage of the next frame and
        // does not run again in the current one.
        co_await Yield(FrameStage::EndOfFrame);
        trace.push_back("end " + std::to_string(Time::FrameCount()));
    };
    Task<void> task = body();
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("tasks 1", "end 1", "end 2"));
}

TEST_F(WaitTest, DestroyingTheEngineCancelsPendingWaits)
{
    auto engine2 = std::make_unique<Engine>();
    // This lambda is a temporary that dies with the statement while its coroutine lives on, so it
    // captures nothing and takes the token as a parameter, which is kept in the coroutine frame.
    Task<std::string> pending = [](CancellationToken token) -> Task<std::string>
    {
        try
        {
            co_await Delay(100.0f, token);
            co_return "finished";
        }
        catch (const OperationCanceledException&)
        {
            co_return "canceled";
        }
    }({});
    // Code that waits again after the cancellation fails at once instead of moving to the first engine.
    Task<std::string> retrying = []() -> Task<std::string>
    {
        try
        {
            co_await Delay(100.0f);
        }
        catch (const OperationCanceledException&)
        {
        }
        try
        {
            co_await Delay(1.0f);
            co_return "waited elsewhere";
        }
        catch (const OperationCanceledException&)
        {
            co_return "canceled twice";
        }
    }();
    // The second engine is current while it lives, so both delays are pending on its scheduler.
    ASSERT_EQ(2u, AsyncScheduler::Current().PendingWaitCount());
    // Both coroutines run to their end inside this call, so their results can be read below
    // without another step.
    engine2.reset();
    EXPECT_EQ("canceled twice", retrying.GetResult());
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ("canceled", pending.GetResult());
    // The first engine and its scheduler are current again.
    EXPECT_EQ(&engine, Engine::Current());
    // Zero here shows that the retried delay was not registered with the first engine.
    EXPECT_EQ(0u, AsyncScheduler::Current().PendingWaitCount());
}

// A clock driven by hand, for a scheduler without an engine.
class ManualClock : public ISchedulerClock
{
public:
    // Returns a fresh copy at each call, so a test moves time by changing the field between pumps.
    Reading Now() const override { return reading; }
    Reading reading;
};

TEST(StandaloneSchedulerTest, RunsOnItsOwnClockWhenBound)
{
    auto clock = std::make_unique<ManualClock>();
    // Moving the pointer into the scheduler does not move the clock, so this reference stays good
    // while the scheduler keeps it.
    ManualClock& time = *clock;
    AsyncScheduler scheduler(std::move(clock));
    // Makes this scheduler the current one for the waits below. Declared after it, the binding is
    // destroyed first.
    AsyncScheduler::Binding binding(scheduler);
    Task<void> delay = Delay(2.0f);
    Task<void> frame = NextFrame();
    // The clock still shows the frame in which the wait began, so a pump alone does not complete
    // NextFrame; the frame number has to change.
    scheduler.Pump(FrameStage::Tasks);
    EXPECT_FALSE(frame.IsCompleted());
    time.reading.frameCount = 1;
    time.reading.time = 1.0;
    scheduler.Pump(FrameStage::Tasks);
    EXPECT_TRUE(frame.IsCompleted());
    EXPECT_FALSE(delay.IsCompleted());
    time.reading.time = 2.0;
    scheduler.Pump(FrameStage::Tasks);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

} // namespace
