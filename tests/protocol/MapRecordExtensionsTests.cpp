// Reading rules of the map and leaderboard records.
#include "definition/common.pb.h"
#include "protocol/extensions/MapRecordExtensions.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vantrel::Tests
{
namespace
{

using Engine::Grpc::Extensions::MapRecordExtensions;

// All six dates are present but hold zero seconds, so a test has to move only the dates it is
// about.
commons::MapPublishData AllAtTheEpoch()
{
    commons::MapPublishData data;
    data.mutable_createddate();
    data.mutable_submitteddate();
    data.mutable_approveddate();
    data.mutable_rejecteddate();
    data.mutable_publisheddate();
    data.mutable_featureddate();
    return data;
}

// The first checks build on one message, so every expectation there depends on all the dates set
// above it; the later ones start from fresh messages.
TEST(MapRecordPublishStatus, TheFirstDateAfterTheEpochDecides)
{
    auto data = AllAtTheEpoch();
    EXPECT_EQ(MapRecordExtensions::PublishStatus(data), 0); // Created
    data.mutable_createddate()->set_seconds(100);
    data.mutable_submitteddate()->set_seconds(200);
    EXPECT_EQ(MapRecordExtensions::PublishStatus(data), 1); // Submitted
    data.mutable_rejecteddate()->set_seconds(300);
    EXPECT_EQ(MapRecordExtensions::PublishStatus(data), 3); // Rejected, although submitted
    // Approval joins a rejection that is still set, and the status stays 3 rather than turning
    // into the 2 that approval gives alone.
    data.mutable_approveddate()->set_seconds(250);
    EXPECT_EQ(MapRecordExtensions::PublishStatus(data), 3);
    data.mutable_publisheddate()->set_seconds(400);
    EXPECT_EQ(MapRecordExtensions::PublishStatus(data), 4); // Published

    auto featuredOnly = AllAtTheEpoch();
    featuredOnly.mutable_featureddate()->set_seconds(1);
    EXPECT_EQ(MapRecordExtensions::PublishStatus(featuredOnly), 5); // Featured whatever the others say

    auto approved = AllAtTheEpoch();
    approved.mutable_approveddate()->set_seconds(1);
    EXPECT_EQ(MapRecordExtensions::PublishStatus(approved), 2);

    // Nanoseconds alone and dates before the epoch do not count; absent dates read as the epoch.
    auto early = AllAtTheEpoch();
    early.mutable_featureddate()->set_nanos(500);
    early.mutable_publisheddate()->set_seconds(-5);
    EXPECT_EQ(MapRecordExtensions::PublishStatus(early), 0);
    EXPECT_EQ(MapRecordExtensions::PublishStatus(commons::MapPublishData()), 0);
}

TEST(MapRecordTime, ShowsMinutesSecondsAndHundredthsWithTwoDigitsEach)
{
    const struct
    {
        float seconds;
        const char* text;
    } cases[] = {
        {125.5f, "02:05.50"}, {0.0f, "00:00.00"},     {59.999f, "00:59.99"}, {61.07f, "01:01.07"},
        {600.0f, "10:00.00"}, {6000.0f, "100:00.00"}, {-1.0f, "00:-01.00"},
    };
    // 59.999 must be cut to 59.99, not rounded up to a full minute, while 61.07f, stored slightly
    // below 61.07, must still show 07. Minutes grow past two digits, and a negative time carries
    // its sign on the seconds.
    for (const auto& c : cases)
    {
        EXPECT_EQ(MapRecordExtensions::FormatTime(c.seconds), c.text) << c.seconds;
    }
    // Values from the wire that no time can be still give a text.
    EXPECT_EQ(MapRecordExtensions::FormatTime(std::numeric_limits<float>::quiet_NaN()), "00:00.00");
    // For infinity only a non-empty text is required; the exact characters are left open.
    EXPECT_FALSE(MapRecordExtensions::FormatTime(std::numeric_limits<float>::infinity()).empty());
}

TEST(MapRecordTrophies, AreFloorOfFourteenTimesTheMmrPlus3000)
{
    EXPECT_EQ(MapRecordExtensions::Trophies(0.0f), 3000);
    EXPECT_EQ(MapRecordExtensions::Trophies(1.5f), 3021);
    // 14 * -0.1 is -1.4, and 2998.6 floors to 2998; cutting the product toward zero before adding
    // 3000 would give 2999.
    EXPECT_EQ(MapRecordExtensions::Trophies(-0.1f), 2998);
    // A change of -12.5 from an MMR of 0 shows as -175 trophies.
    EXPECT_EQ(MapRecordExtensions::Trophies(0.0f + -12.5f) - MapRecordExtensions::Trophies(0.0f), -175);
    // The product lies far outside int32_t, where a plain cast is undefined, so the result has to
    // be held at the upper limit.
    EXPECT_EQ(MapRecordExtensions::Trophies(std::numeric_limits<float>::max()),
              std::numeric_limits<int32_t>::max());
}

TEST(MapRecordKey, IsCreatorDashName)
{
    EXPECT_EQ(MapRecordExtensions::MapKey("Vantrel", "Level 1"), "Vantrel-Level 1");
    // The dash is written even between empty parts, so the key is not empty.
    EXPECT_EQ(MapRecordExtensions::MapKey("", ""), "-");
}

} // namespace
} // namespace Vantrel::Tests
