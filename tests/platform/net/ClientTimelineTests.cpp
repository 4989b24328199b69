/*
 * Checks how far ahead of the server a client's input clock runs, and how reports of early or late
 * inputs shift it. Each case builds a new timeline, gives it one snapshot, then the reports, and
 * compares the newest input tick due.
 */
#include "platform/net/ClientTimeline.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantrel::Platform::Net
{
namespace
{

constexpr double kRoundTrip = 0.1;

// The newest tick whose input is due once the timeline has settled on a server at tick 100.
std::int32_t DueAfter(const std::vector<int>& slackReports)
{
    // The snapshot has to come before the reports, since reports made earlier are ignored.
    ClientTimeline timeline(60);
    timeline.OnSnapshot(Tick(100), kRoundTrip);
    for (int slack : slackReports)
    {
        timeline.OnInputSlack(slack);
    }
    std::vector<Tick> due;
    timeline.DueInputTicks(kRoundTrip, due);
    return due.empty() ? 0 : due.back().Raw;
}

TEST(ClientTimelineTest, InputClockFollowsTheServersWordOnHowEarlyInputsArrive)
{
    const std::int32_t plain = DueAfter({});
    // 100 + half a round trip (3) as estimate, and again 3 + 2 safety ticks ahead of it.
    EXPECT_EQ(plain, 108);
    struct Case
    {
        const char* what;
        std::vector<int> reports;
        std::int32_t expected;
    };
    // Only whole ticks show here: a single report of -1 shifts the clock by too little to change
    // the tick due.
    const Case cases[] = {
        {"inputs just in time leave it", std::vector<int>(50, 2), plain},
        {"a missing input moves it on a little", {-1}, plain},
        {"late inputs for a round trip move it a tick", std::vector<int>(4, 0), plain + 1},
        {"a long run of late inputs moves it at most ten ticks", std::vector<int>(1000, -3), plain + 10},
        {"early inputs bring it back slowly", std::vector<int>(100, 4), plain - 1},
        {"but never below the jitter margin", std::vector<int>(5000, 20), plain - 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DueAfter(c.reports), c.expected) << c.what;
    }
}

TEST(ClientTimelineTest, SlackReportsBeforeSynchronisingAreIgnored)
{
    ClientTimeline timeline(60);
    timeline.OnInputSlack(-5);
    EXPECT_EQ(timeline.SlackCorrection(), 0.0);
    timeline.OnSnapshot(Tick(10), kRoundTrip);
    // The same report now counts, which shows that the first was dropped for want of a snapshot
    // and not for its value.
    timeline.OnInputSlack(-5);
    EXPECT_GT(timeline.SlackCorrection(), 0.0);
}

} // namespace
} // namespace Vantrel::Platform::Net
