/*
 * Checks that the local platform's dependency check reports Available and resumes its awaiter on a
 * thread other than the test's.
 */
#include "platform/engine/Engine.h"
#include "platform/services/LocalCloudServicesPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vantrel::Platform::Services
{
namespace
{

// Its continuation runs wherever the check completes, so the id read after co_await is that
// thread's. Both references must outlive the returned task.
Task<void> NoteWhereItEnds(Task<DependencyStatus> check, DependencyStatus& status, std::thread::id& endedOn)
{
    status = co_await check;
    endedOn = std::this_thread::get_id();
}

TEST(LocalCloudServicesPlatformTest, ThePlatformsCheckPassesOnAWorkerThread)
{
    Engine engine;
    LocalCloudServicesPlatform platform;
    // Starts at a different value, so Available can only have come from the check.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    std::thread::id endedOn;

    auto watching = NoteWhereItEnds(platform.CheckAndFixDependencies(), status, endedOn);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!watching.IsCompleted() && std::chrono::steady_clock::now() < until)
    {
        // Waits without stepping the engine, so a completion that needed a frame would run into
        // the deadline.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ASSERT_TRUE(watching.IsCompleted());
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_NE(endedOn, std::this_thread::get_id());
}

} // namespace
} // namespace Vantrel::Platform::Services
