#include "platform/async/AsyncScheduler.h"
#include "platform/async/MainThreadPoster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace Vantrel::Platform;

namespace
{

class StillClock : public ISchedulerClock
{
public:
    Reading Now() const override { return {}; }
};

std::unique_ptr<AsyncScheduler> MakeScheduler()
{
    return std::make_unique<AsyncScheduler>(std::make_unique<StillClock>());
}

TEST(MainThreadPosterTest, PostsWhileTheSchedulerLivesAndHandsTheWorkBackAfterItEnded)
{
    auto scheduler = MakeScheduler();
    const MainThreadPoster poster = scheduler->Poster();
    int ran = 0;

    std::function<void()> first = [&ran] { ++ran; };
    EXPECT_TRUE(poster.TryPost(std::move(first)));
    EXPECT_EQ(ran, 0);
    scheduler->Pump(FrameStage::Tasks);
    EXPECT_EQ(ran, 1);

    scheduler.reset();
    EXPECT_FALSE(poster.Alive());
    std::function<void()> late = [&ran] { ran += 10; };
    EXPECT_FALSE(poster.TryPost(std::move(late)));
    ASSERT_TRUE(late) << "refused work stays with the caller";
    late();
    EXPECT_EQ(ran, 11);

    std::function<void()> none = [] {};
    EXPECT_FALSE(MainThreadPoster().TryPost(std::move(none)));
    EXPECT_TRUE(none);
}

// Another thread keeps posting while the scheduler ends under it: each post is either taken (and then run
// or dropped with the queue) or refused, never made into an ended scheduler.
TEST(MainThreadPosterTest, AThreadPostingAcrossTheSchedulersEndIsRefusedAfterIt)
{
    for (int round = 0; round < 10; ++round)
    {
        auto scheduler = MakeScheduler();
        const MainThreadPoster poster = scheduler->Poster();
        std::atomic<bool> started{false};
        std::atomic<int> refused{0};
        std::thread other(
            [&]
            {
                started = true;
                while (refused.load() < 3)
                {
                    std::function<void()> work = [] {};
                    if (!poster.TryPost(std::move(work)))
                        ++refused;
                    std::this_thread::yield();
                }
            });
        while (!started)
            std::this_thread::yield();
        scheduler->Pump(FrameStage::Tasks);
        scheduler.reset();
        other.join();
        EXPECT_FALSE(poster.Alive());
    }
}

} // namespace
