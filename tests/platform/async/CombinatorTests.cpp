#include "AsyncTestSupport.h"

#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/async/WhenAny.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;

namespace
{

class CombinatorTest : public AsyncTest
{
};

Task<int> After(float seconds, int value)
{
    co_await Delay(seconds);
    co_return value;
}

Task<int> FailAfter(float seconds, std::string message)
{
    co_await Delay(seconds);
    throw std::runtime_error(message);
}

TEST_F(CombinatorTest, WhenAllKeepsTheOrderOfTheTasks)
{
    Task<std::vector<int>> all =
        WhenAll(std::vector<Task<int>>{After(0.3f, 1), After(0.1f, 2), After(0.2f, 3)});
    Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    Frames(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_THAT(all.GetResult(), ElementsAre(1, 2, 3));

    Task<std::tuple<int, std::string>> mixed =
        WhenAll(After(0.1f, 5), [&]() -> Task<std::string> { co_return "text"; }());
    Frames(1);
    EXPECT_EQ(std::make_tuple(5, std::string("text")), mixed.GetResult());

    // The same task twice is fine.
    Task<int> twice = After(0.1f, 8);
    Task<std::vector<int>> repeated = WhenAll(std::vector<Task<int>>{twice, twice});
    Frames(1);
    EXPECT_THAT(repeated.GetResult(), ElementsAre(8, 8));

    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).GetResult().empty());
}

TEST_F(CombinatorTest, WhenAllRethrowsTheFirstFailureOnlyAfterAllComplete)
{
    Task<int> slow = After(1.0f, 1);
    Task<std::vector<int>> all = WhenAll(
        std::vector<Task<int>>{slow, FailAfter(0.5f, "second to fail"), FailAfter(0.2f, "first to fail")});
    Frames(6);
    // Both failures have happened, the slow task still runs: nothing is reported yet.
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_FALSE(all.IsCompleted());
    Frames(4);
    ASSERT_TRUE(all.IsFaulted());
    try
    {
        all.GetResult();
        FAIL() << "expected a failure";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ("first to fail", e.what());
    }
    EXPECT_TRUE(unobserved.empty()); // the other failure counts as observed

    Task<void> voids = WhenAll(Delay(0.1f),
                               [&]() -> Task<void>
                               {
                                   co_await Delay(0.2f);
                                   throw std::logic_error("void failure");
                               }());
    Frames(2);
    EXPECT_THROW(voids.GetResult(), std::logic_error);
}

TEST_F(CombinatorTest, WhenAnyGivesTheIndexOfTheFirstToFinish)
{
    Task<int> a = After(0.3f, 10);
    Task<int> b = After(0.1f, 20);
    Task<int> any = WhenAny(std::vector<Task<int>>{a, b});
    Frames(1);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(1, any.GetResult());
    EXPECT_EQ(20, b.GetResult());
    Frames(2);
    EXPECT_EQ(10, a.GetResult());

    // Mixed types; the winner's failure comes through, a later failure is dropped.
    Task<int> failsFirst = FailAfter(0.1f, "lost the race badly");
    Task<int> mixed = WhenAny(failsFirst, Delay(0.2f), FailAfter(0.3f, "too late"));
    Frames(1);
    EXPECT_THROW(mixed.GetResult(), std::runtime_error);
    Frames(3);
    EXPECT_TRUE(unobserved.empty());

    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}).GetResult(), std::invalid_argument);
}

} // namespace
