/*
 * Checks the task type from both sides: as the return type of coroutines and as the handle given
 * out by a completion source. A task coroutine starts inside the call that creates it, and its
 * result, exception or cancellation is stored until someone awaits the task or calls GetResult.
 * Tests that complete a source by hand need no frames, because waiting coroutines resume inside
 * the completing call. Tests built on Delay or Yield must step the engine. Failures that nobody
 * looks at end up in the fixture's unobserved list, or in its error log once the default handler
 * is back.
 */
#include "AsyncTestSupport.h"

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"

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

class TaskTest : public AsyncTest
{
};

// Takes the source by value: the copy lives in the coroutine frame but shares its operation with
// the caller's source, so a result set there arrives here. The trace is a reference and must
// outlive the coroutine.
Task<int> Traced(std::vector<std::string>& trace, TaskCompletionSource<int> source)
{
    trace.push_back("before wait");
    const int value = co_await source.GetTask();
    trace.push_back("after wait " + std::to_string(value));
    co_return value * 2;
}

TEST_F(TaskTest, StartsAtOnceAndRunsToItsFirstWait)
{
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    Task<int> task = Traced(trace, source);
    trace.push_back("returned");
    EXPECT_THAT(trace, ElementsAre("before wait", "returned"));
    EXPECT_FALSE(task.IsCompleted());
    // Reading a pending task throws instead of blocking; on the main thread a blocking read would
    // stop the frames the task may be waiting for.
    EXPECT_THROW(task.GetResult(), std::logic_error);

    // The continuation runs inside the call that completes the source.
    source.SetResult(21);
    EXPECT_THAT(trace, ElementsAre("before wait", "returned", "after wait 21"));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(42, task.GetResult());
    // The first completion stands. A second attempt is refused quietly by the Try form and with an
    // exception by the plain one.
    EXPECT_FALSE(source.TrySetResult(5));
    EXPECT_THROW(source.SetResult(5), std::logic_error);
}

Task<int> Immediate(int value)
{
    co_return value;
}

Task<void> Throws(std::string message)
{
    throw std::runtime_error(message);
    // Never reached, but needed: this keyword makes the function a coroutine. Without it the
    // exception would leave the call itself instead of being stored in the task.
    co_return;
}

Task<int> AddThrough(int a, int b)
{
    // Immediate has finished before it is awaited, so this does not suspend. The delay below is
    // the one real wait: 0.5 s, or five frames of 0.1 s.
    const int x = co_await Immediate(a);
    co_await Delay(0.5f);
    const int y = co_await Immediate(b);
    co_return x + y;
}

Task<std::string> CatchesInner()
{
    try
    {
        co_await Delay(0.1f);
        // The call itself does not throw, as the failure is already stored in the returned task.
        // It comes out at the await on the next line.
        Task<void> inner = Throws("inner failed");
        co_await inner;
        co_return "not reached";
    }
    catch (const std::runtime_error& e)
    {
        co_return std::string("caught ") + e.what();
    }
}

TEST_F(TaskTest, ResultsAndFailuresTravelThroughAwaits)
{
    // A coroutine that never waits has completed when it returns; a failure before any wait is carried.
    Task<int> ready = Immediate(7);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_EQ(7, ready.GetResult());
    Task<void> failed = Throws("boom");
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(failed.IsCanceled());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);

    Task<int> sum = AddThrough(2, 3);
    Task<std::string> caught = CatchesInner();
    Frames(5);
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_EQ(5, sum.GetResult());
    ASSERT_TRUE(caught.IsCompleted());
    EXPECT_EQ("caught inner failed", caught.GetResult());
    // Both failures were looked at, one through GetResult and one through an await, so neither is
    // reported.
    EXPECT_TRUE(unobserved.empty());
}

Task<std::unique_ptr<int>> MakeBox(int value)
{
    co_await Yield();
    co_return std::make_unique<int>(value);
}

Task<int> Unbox()
{
    // A unique_ptr cannot be copied, so this compiles only if awaiting a temporary task moves the
    // result out.
    std::unique_ptr<int> box = co_await MakeBox(9);
    co_return *box;
}

TEST_F(TaskTest, MoveOnlyResultsAreMovedOut)
{
    Task<int> task = Unbox();
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(9, task.GetResult());
}

TEST_F(TaskTest, CopiesShareOneOperationAndCompletedTasksCanBeReadAgain)
{
    TaskCompletionSource<std::string> source;
    Task<std::string> a = source.GetTask();
    Task<std::string> b = a;
    source.SetResult("shared");
    EXPECT_EQ("shared", a.GetResult());
    EXPECT_EQ("shared", b.GetResult());
    // The second read through the same handle shows that reading does not use the result up.
    EXPECT_EQ("shared", b.GetResult());
}

// Encodes who resumed and with what: tag 1 and result 4 give 104. The task is taken by value, so
// each waiter keeps its own handle to the shared operation.
Task<void> AddWhenDone(Task<int> task, std::vector<int>& seen, int tag)
{
    seen.push_back(tag * 100 + co_await task);
}

TEST_F(TaskTest, SeveralCoroutinesMayWaitForOneTask)
{
    TaskCompletionSource<int> source;
    Task<int> shared = source.GetTask();
    std::vector<int> seen;
    Task<void> first = AddWhenDone(shared, seen, 1);
    Task<void> second = AddWhenDone(shared, seen, 2);
    Task<void> third = AddWhenDone(shared, seen, 3);
    EXPECT_TRUE(seen.empty());
    source.SetResult(4);
    // In the order they started waiting, each with the result.
    EXPECT_THAT(seen, ElementsAre(104, 204, 304));
    EXPECT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully() &&
                third.IsCompletedSuccessfully());

    // The same, with a coroutine task completed by a frame wait.
    seen.clear();
    Task<int> later = AddThrough(1, 1);
    Task<void> a = AddWhenDone(later, seen, 5);
    Task<void> b = AddWhenDone(later, seen, 6);
    // AddThrough needs five frames, so six leave one to spare. Its result 2 gives 502 and 602.
    Frames(6);
    EXPECT_THAT(seen, ElementsAre(502, 602));
}

TEST_F(TaskTest, CompletionSourceWrapsCallbacksAndCarriesFailures)
{
    TaskCompletionSource<void> done;
    Task<void> plain = done.GetTask();
    EXPECT_TRUE(done.TrySetResult());
    EXPECT_TRUE(plain.IsCompletedSuccessfully());

    TaskCompletionSource<int> failing;
    Task<int> failed = failing.GetTask();
    EXPECT_TRUE(failing.TrySetException(std::make_exception_ptr(std::out_of_range("range"))));
    // Failing counts as completing, so a result can no longer replace the exception.
    EXPECT_FALSE(failing.TrySetResult(1));
    EXPECT_THROW(failed.GetResult(), std::out_of_range);

    TaskCompletionSource<int> canceled;
    Task<int> stopped = canceled.GetTask();
    EXPECT_TRUE(canceled.TrySetCanceled());
    EXPECT_TRUE(stopped.IsCanceled());
    EXPECT_THROW(stopped.GetResult(), OperationCanceledException);
}

TEST_F(TaskTest, ReadyMadeTasks)
{
    EXPECT_EQ(3, Task<int>::FromResult(3).GetResult());
    EXPECT_TRUE(Task<void>::CompletedTask().IsCompletedSuccessfully());
    Task<int> failed = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_NE(nullptr, failed.Exception());
    // A default-made task refers to no operation. Reading it is a logic error, as with a pending
    // task.
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.GetResult(), std::logic_error);
}

// The message is taken by value because the coroutine uses it after a wait, when a temporary
// passed by the caller is long gone. The failure comes after two frames.
Task<void> FailsLater(std::string message)
{
    co_await Delay(0.2f);
    throw std::runtime_error(message);
}

Task<void> CanceledLater(CancellationToken token)
{
    co_await Delay(5.0f, token);
}

TEST_F(TaskTest, ForgottenFailuresGoToTheUnobservedReport)
{
    // Both tasks fail in the same frame, but "dropped" is still held until the closing brace, so
    // its report comes second.
    FailsLater("forgotten").Forget();
    {
        // Dropping the last handle of a failed task nobody looked at reports it too.
        Task<void> dropped = FailsLater("dropped");
        Frames(3);
    }
    // An observed failure is not reported.
    Task<void> observed = FailsLater("observed");
    Frames(3);
    EXPECT_THROW(observed.GetResult(), std::runtime_error);
    ASSERT_EQ(2u, unobserved.size());
    EXPECT_EQ("forgotten", Message(unobserved[0]));
    EXPECT_EQ("dropped", Message(unobserved[1]));

    // Cancellations reach the handler as OperationCanceledException...
    CancellationTokenSource source;
    CanceledLater(source.Token()).Forget();
    source.Cancel();
    // One frame is enough, although the delay itself would last fifty.
    Frames(1);
    ASSERT_EQ(3u, unobserved.size());
    EXPECT_THROW(std::rethrow_exception(unobserved[2]), OperationCanceledException);
}

TEST_F(TaskTest, DefaultHandlerLogsFailuresButNotCancellations)
{
    // Passing null brings back the default handler, so failures now reach the error log instead of
    // the fixture's unobserved list.
    AsyncScheduler::Current().SetUnobservedFailureHandler(nullptr);
    FailsLater("logged").Forget();
    CancellationTokenSource source;
    CanceledLater(source.Token()).Forget();
    source.Cancel();
    Frames(3);
    // Two tasks ended badly but one line was logged: the cancellation left none.
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("logged"));
}

} // namespace
