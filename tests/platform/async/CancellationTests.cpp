#include "AsyncTestSupport.h"

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;

namespace
{

class CancellationTest : public AsyncTest
{
};

Task<std::string> WaitAndClassify(CancellationToken token)
{
    try
    {
        co_await Delay(10.0f, token);
        co_return "finished";
    }
    catch (const OperationCanceledException& e)
    {
        co_return e.Token() == token ? "canceled by its token" : "canceled by another token";
    }
    catch (const std::exception&)
    {
        co_return "other failure";
    }
}

TEST_F(CancellationTest, CancelEndsAWaitWithOperationCanceledAtTheNextFrame)
{
    CancellationTokenSource source;
    Task<std::string> task = WaitAndClassify(source.Token());
    Frames(3);
    source.Cancel();
    // The wait notices at its next poll, not inside Cancel.
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ("canceled by its token", task.GetResult());
    EXPECT_LT(Time::GetTime(), 1.0f);
}

TEST_F(CancellationTest, AnAlreadyCanceledTokenFailsTheWaitAtOnce)
{
    CancellationTokenSource source;
    source.Cancel();
    Task<void> wait = Delay(1.0f, source.Token());
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_THROW(wait.GetResult(), OperationCanceledException);
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_NO_THROW(CancellationToken::None().ThrowIfCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST_F(CancellationTest, RegistrationsRunNewestFirstAndUnregisterWhenDestroyed)
{
    CancellationTokenSource source;
    std::vector<std::string> calls;
    auto first = source.Token().Register([&] { calls.push_back("first"); });
    auto second = source.Token().Register([&] { calls.push_back("second"); });
    {
        auto dropped = source.Token().Register([&] { calls.push_back("dropped"); });
    }
    auto disposed = source.Token().Register([&] { calls.push_back("disposed"); });
    disposed.Dispose();
    EXPECT_FALSE(disposed.IsActive());
    source.Cancel();
    source.Cancel(); // a second cancel does nothing
    EXPECT_THAT(calls, ElementsAre("second", "first"));

    // Registering on a cancelled token runs the callback at once.
    auto late = source.Token().Register([&] { calls.push_back("late"); });
    EXPECT_THAT(calls, ElementsAre("second", "first", "late"));
    EXPECT_FALSE(late.IsActive());
}

TEST_F(CancellationTest, ACallbackThatThrowsDoesNotStopTheOthers)
{
    CancellationTokenSource source;
    int ran = 0;
    auto a = source.Token().Register([&] { ++ran; });
    auto b = source.Token().Register([] { throw std::runtime_error("callback"); });
    auto c = source.Token().Register([&] { ++ran; });
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_EQ(2, ran);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancellationTest, LinkedSourcesFollowAnyParent)
{
    CancellationTokenSource screen;
    CancellationTokenSource flow;
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource(screen.Token(), flow.Token());
    int linkedCalls = 0;
    auto registration = linked.Token().Register([&] { ++linkedCalls; });
    EXPECT_FALSE(linked.IsCancellationRequested());
    flow.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_EQ(1, linkedCalls);
    EXPECT_FALSE(screen.IsCancellationRequested());

    // Cancelling the linked source does not touch its parents.
    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());

    // Linking to an already cancelled token cancels at once; a disposed child ignores its parent.
    CancellationTokenSource born = CancellationTokenSource::CreateLinkedTokenSource({flow.Token()});
    EXPECT_TRUE(born.IsCancellationRequested());
    CancellationTokenSource other;
    CancellationTokenSource disposedChild = CancellationTokenSource::CreateLinkedTokenSource({other.Token()});
    disposedChild.Dispose();
    other.Cancel();
    EXPECT_FALSE(disposedChild.IsCancellationRequested());
}

TEST_F(CancellationTest, DisposeDropsCallbacksAndLaterCancels)
{
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    int calls = 0;
    auto registration = token.Register([&] { ++calls; });
    source.Dispose();
    EXPECT_TRUE(source.IsDisposed());
    source.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_EQ(0, calls);
}

TEST_F(CancellationTest, CancelAfterRunsOnTheEngineClock)
{
    CancellationTokenSource scaled;
    scaled.CancelAfter(1.0f);
    CancellationTokenSource unscaled;
    unscaled.CancelAfter(1.0f, DelayType::UnscaledDeltaTime);
    CancellationTokenSource replaced;
    replaced.CancelAfter(0.5f);
    replaced.CancelAfter(3.0f); // the later call wins

    Time::SetTimeScale(0.5f);
    Frames(10); // 1 s unscaled, 0.5 s scaled
    EXPECT_TRUE(unscaled.IsCancellationRequested());
    EXPECT_FALSE(scaled.IsCancellationRequested());
    EXPECT_FALSE(replaced.IsCancellationRequested());
    Frames(10);
    EXPECT_TRUE(scaled.IsCancellationRequested());
    EXPECT_FALSE(replaced.IsCancellationRequested());
    Frames(40);
    EXPECT_TRUE(replaced.IsCancellationRequested());

    // A disposed source's timer does nothing.
    CancellationTokenSource disposed;
    CancellationToken token = disposed.Token();
    disposed.CancelAfter(0.1f);
    disposed.Dispose();
    Frames(5);
    EXPECT_FALSE(token.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelFromAnotherThreadIsSeenByTheWait)
{
    CancellationTokenSource source;
    Task<std::string> task = WaitAndClassify(source.Token());
    std::thread([&] { source.Cancel(); }).join();
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ("canceled by its token", task.GetResult());
}

} // namespace
