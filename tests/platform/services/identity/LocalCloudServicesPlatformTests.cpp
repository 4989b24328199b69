#include "platform/async/AsyncScheduler.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalCloudServicesPlatform.h"
#include "tests/support/async/HeldPool.h"

#include <gtest/gtest.h>

#include <chrono>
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

    // With the pool held, the check cannot end before the caller awaits it, so the caller must be resumed
    // where the check ends.
    Vantrel::Testing::HeldPool held;
    auto watching = NoteWhereItEnds(platform.CheckAndFixDependencies(), status, endedOnPool);
    EXPECT_FALSE(watching.IsCompleted());
    held.Release();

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
