#include "platform/async/AsyncScheduler.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalCloudServicesPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace Vantrel::Platform::Services
{
namespace
{

Task<void> NoteWhereItEnds(Task<DependencyStatus> check, DependencyStatus& status, bool& endedOnPool)
{
    status = co_await check;
    endedOnPool = AsyncScheduler::Current().IsPoolThread();
}

TEST(LocalCloudServicesPlatformTest, ThePlatformsCheckPassesOnAWorkerThread)
{
    Engine engine;
    LocalCloudServicesPlatform platform;
    DependencyStatus status = DependencyStatus::UnavailableOther;
    bool endedOnPool = false;

    // The pool has at most four threads and takes its jobs in order: with every thread held, the check's job
    // cannot end before the caller awaits it, so the caller must be resumed where the check ends.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    constexpr int heldThreads = 8;
    for (int i = 0; i < heldThreads; ++i)
        AsyncScheduler::Current().RunOnPool([released] { released.wait(); });

    auto watching = NoteWhereItEnds(platform.CheckAndFixDependencies(), status, endedOnPool);
    EXPECT_FALSE(watching.IsCompleted());
    release.set_value();

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!watching.IsCompleted() && std::chrono::steady_clock::now() < until)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ASSERT_TRUE(watching.IsCompleted());
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_TRUE(endedOnPool);
}

} // namespace
} // namespace Vantrel::Platform::Services
