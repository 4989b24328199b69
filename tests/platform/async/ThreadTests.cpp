/*
 * Checks that work can leave the main thread and come back, by noting thread ids on each side of a
 * switch and comparing them with the test's own. Pool work ends at an unknown real time, so tests
 * that need the main thread to pick something up step frames until the task is done instead of
 * counting them. Values written by a worker are read only after the task has completed or the
 * thread was joined, and counters that several threads may touch are atomic.
 */
#include "AsyncTestSupport.h"

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/ThreadSwitch.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;

namespace
{

// The calling thread, read anew at every call: clang may keep the value of std::this_thread::get_id() (a
// function it takes for constant) across a coroutine's suspension, after which the coroutine runs on another
// thread.
[[gnu::noinline]] std::thread::id CurrentThread()
{
    // An empty instruction that claims to touch memory, so the compiler cannot treat this function
    // as constant and merge two calls into one.
    asm volatile("" ::: "memory");
    return std::this_thread::get_id();
}

class ThreadTest : public AsyncTest
{
protected:
    // Steps frames until the task completes (pool work takes real time; each step is one frame).
    template <class T> void StepUntilDone(const Task<T>& task)
    {
        // There is no upper limit, so pass only tasks that are sure to complete. Call it from the
        // main thread: the steps are what let coroutines waiting to return there resume.
        while (!task.IsCompleted())
        {
            engine.Step(0.016f);
            std::this_thread::yield();
        }
    }
};

struct Hops
{
    std::thread::id before;
    std::thread::id pool;
    std::thread::id after;
};

Task<Hops> HopThere()
{
    Hops hops;
    // Tasks start inside the call, so this is the caller's thread.
    hops.before = CurrentThread();
    co_await SwitchToThreadPool();
    hops.pool = CurrentThread();
    co_await SwitchToMainThread();
    hops.after = CurrentThread();
    co_return hops;
}

TEST_F(ThreadTest, SwitchingToThePoolAndBackToTheMainThread)
{
    const std::thread::id main = CurrentThread();
    Task<Hops> task = HopThere();
    StepUntilDone(task);
    const Hops hops = task.GetResult();
    EXPECT_EQ(main, hops.before);
    EXPECT_NE(main, hops.pool);
    EXPECT_EQ(main, hops.after);
}

Task<int> UsesPoolResult(std::thread::id& workerThread, std::thread::id& continuationThread)
{
    // The lambda may hold references because this coroutine stays suspended, with its parameters
    // alive, until the work is done.
    Task<int> work = RunOnThreadPool(
        [&]
        {
            workerThread = CurrentThread();
            return 6 * 7;
        });
    // No switch back is written, yet the code after this await runs on the main thread: waiting
    // for pool work returns there by itself.
    const int value = co_await work;
    continuationThread = CurrentThread();
    co_return value;
}

TEST_F(ThreadTest, RunOnThreadPoolContinuesOnTheMainThread)
{
    std::thread::id worker;
    std::thread::id continuation;
    Task<int> task = UsesPoolResult(worker, continuation);
    StepUntilDone(task);
    EXPECT_EQ(42, task.GetResult());
    EXPECT_NE(CurrentThread(), worker);
    EXPECT_EQ(CurrentThread(), continuation);

    Task<void> failing = RunOnThreadPool([] { throw std::runtime_error("worker failed"); });
    StepUntilDone(failing);
    EXPECT_THROW(failing.GetResult(), std::runtime_error);

    CancellationTokenSource source;
    source.Cancel();
    bool ran = false;
    Task<void> canceled = RunOnThreadPool([&] { ran = true; }, source.Token());
    // With the token canceled beforehand the task is canceled on return, before any frame is
    // stepped, and the function is never called.
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(ran);
}

TEST_F(ThreadTest, ManyPoolHopsAllComeBack)
{
    std::atomic<int> onPool{0};
    std::vector<Task<int>> tasks;
    for (int i = 0; i < 64; ++i)
        tasks.push_back(RunOnThreadPool(
            [&onPool, i]
            {
                ++onPool;
                return i;
            }));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    StepUntilDone(all);
    const std::vector<int> results = all.GetResult();
    ASSERT_EQ(64u, results.size());
    // Results come back in the order the tasks were passed in, whichever worker finished first.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(i, results[static_cast<std::size_t>(i)]);
    EXPECT_EQ(64, onPool.load());
}

TEST_F(ThreadTest, WaitsStartedOnThePoolAreRegisteredOnTheMainThread)
{
    auto body = []() -> Task<int>
    {
        co_await SwitchToThreadPool();
        co_await Delay(0.5f); // resumes on the main thread, in the Tasks stage
        co_return Time::FrameCount();
    };
    Task<int> task = body();
    StepUntilDone(task);
    // The task began in frame 0, so a positive number means a stepped frame resumed it. At 0.016 s
    // a step the delay alone takes about 32 of them.
    EXPECT_GT(task.GetResult(), 0);
}

Task<void> CountWhenDone(Task<int> task, std::atomic<int>& resumed)
{
    resumed += co_await task;
}

TEST_F(ThreadTest, AwaitersJoiningWhileAnotherThreadCompletesAllResume)
{
    // Whether a waiter arrives before or after the completion is left to chance, so many rounds
    // are run to meet both cases. An early waiter is resumed by the completing call, a late one
    // finds the result ready and goes straight on.
    for (int round = 0; round < 200; ++round)
    {
        TaskCompletionSource<int> source;
        Task<int> task = source.GetTask();
        std::atomic<int> resumed{0};
        std::thread completer([&] { source.SetResult(1); });
        std::vector<Task<void>> waiters;
        for (int i = 0; i < 8; ++i)
            waiters.push_back(CountWhenDone(task, resumed));
        // After the join all eight must have counted, with no frame stepped. The join also has to
        // come before the assertion, which may leave the function: destroying a thread that was
        // not joined ends the program.
        completer.join();
        ASSERT_EQ(8, resumed.load()) << "round " << round;
    }
}

TEST_F(ThreadTest, PostedWorkRunsInTheNextTasksPump)
{
    AsyncScheduler& scheduler = AsyncScheduler::Current();
    std::atomic<bool> posted{false};
    std::thread::id ranOn;
    std::thread(
        [&]
        {
            scheduler.Post([&] { ranOn = CurrentThread(); });
            posted = true;
        })
        .join();
    ASSERT_TRUE(posted);
    // A default-made id stands for no thread, so the posted work has not run yet, neither on the
    // posting thread nor here.
    EXPECT_EQ(std::thread::id(), ranOn);
    engine.Step(0.016f);
    EXPECT_EQ(CurrentThread(), ranOn);

    // Work that throws is reported and does not stop the rest.
    int after = 0;
    scheduler.Post([] { throw std::runtime_error("posted"); });
    scheduler.Post([&] { ++after; });
    engine.Step(0.016f);
    EXPECT_EQ(1, after);
    ASSERT_EQ(1u, unobserved.size());
    EXPECT_EQ("posted", Message(unobserved[0]));
}

} // namespace
