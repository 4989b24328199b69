// The publication status a level record reads from its six dates.
#include "ui/levels/LevelSlotData.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::UI
{
namespace
{

using Engine::LevelPublishStatus;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Pairs a choice of dates with the status they must give. A date that is not listed keeps the
// record's default value.
struct StatusCase
{
    std::string name;
    // Pointers to members let a row name the date fields to fill, and the test writes them through
    // `record.*date`.
    std::vector<Engine::DateTime LevelSlotData::*> taken;
    LevelPublishStatus expected;
};

void PrintTo(const StatusCase& param, std::ostream* out)
{
    *out << param.name;
}

// Each date taken gets this same instant, so the status can depend only on which dates are set and
// not on which of them is later.
const Engine::DateTime kLater = Engine::DateTime{} + seconds(1'700'000'000);

class LevelPublishStatusTest : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(LevelPublishStatusTest, ReadsTheFurthestStepTaken)
{
    LevelSlotData record;
    for (auto date : GetParam().taken)
    {
        record.*date = kLater;
    }
    EXPECT_EQ(record.PublishStatus(), GetParam().expected);
}

// The rows fix a ranking. Submitted, approved and rejected together give Rejected, a published
// date outranks a rejected one, and a featured date wins even when it stands alone. A created date
// changes nothing: the status is Created with it or without it.
INSTANTIATE_TEST_SUITE_P(
    Dates, LevelPublishStatusTest,
    ::testing::Values(
        StatusCase{"none", {}, LevelPublishStatus::Created},
        StatusCase{"createdOnly", {&LevelSlotData::CreatedDate}, LevelPublishStatus::Created},
        StatusCase{"submitted", {&LevelSlotData::SubmittedDate}, LevelPublishStatus::Submitted},
        StatusCase{"approved",
                   {&LevelSlotData::SubmittedDate, &LevelSlotData::ApprovedDate},
                   LevelPublishStatus::Approved},
        StatusCase{
            "approvedThenRejected",
            {&LevelSlotData::SubmittedDate, &LevelSlotData::ApprovedDate, &LevelSlotData::RejectedDate},
            LevelPublishStatus::Rejected},
        StatusCase{
            "published",
            {&LevelSlotData::ApprovedDate, &LevelSlotData::RejectedDate, &LevelSlotData::PublishedDate},
            LevelPublishStatus::Published},
        StatusCase{"featuredWithoutOthers", {&LevelSlotData::FeaturedDate}, LevelPublishStatus::Featured},
        StatusCase{"featuredOverAll",
                   {&LevelSlotData::SubmittedDate, &LevelSlotData::ApprovedDate, &LevelSlotData::RejectedDate,
                    &LevelSlotData::PublishedDate, &LevelSlotData::FeaturedDate},
                   LevelPublishStatus::Featured}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

// A date counts as taken from one full second after the epoch. 999 ms is cut to 0 seconds and does
// not count, 1 s does, and dates at or before the epoch mean the step was not taken.
TEST(LevelSlotDataDates, AStepNeedsAWholeSecondAfterTheEpoch)
{
    struct DateCase
    {
        Engine::DateTime date;
        bool taken;
    };
    const DateCase cases[] = {
        {Engine::MinDateTime(), false},
        {Engine::DateTime{}, false},
        {Engine::DateTime{} + milliseconds(999), false},
        {Engine::DateTime{} - milliseconds(1), false},
        {Engine::DateTime{} + seconds(1), true},
        {kLater, true},
    };
    for (const DateCase& date : cases)
    {
        LevelSlotData record;
        record.SubmittedDate = date.date;
        EXPECT_EQ(record.IsSubmitted(), date.taken) << date.date.time_since_epoch().count();
        // The status must use the same limit as IsSubmitted, so 999 ms gives Created and 1 s gives
        // Submitted.
        EXPECT_EQ(record.PublishStatus(),
                  date.taken ? LevelPublishStatus::Submitted : LevelPublishStatus::Created);
    }
}

// The id is compared as it stands: a different case, a trailing blank or an empty id makes the
// level an ordinary one.
TEST(LevelSlotDataOfficial, OnlyTheExactOfficialCreatorIdIsOfficial)
{
    for (const auto& [creator, official] : std::vector<std::pair<std::string, bool>>{
             {"Vantrel", true}, {"vantrel", false}, {"Vantrel ", false}, {"user-1", false}, {"", false}})
    {
        LevelSlotData record;
        record.CreatorId = creator;
        EXPECT_EQ(record.IsOfficial(), official) << creator;
    }
}

} // namespace
} // namespace Vantrel::UI
