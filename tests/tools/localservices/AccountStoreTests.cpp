/*
 * Exercises the account store directly, with no server or network in between. One test fills a
 * store made for two accounts and checks what sign-ins get before and after a deletion. The other
 * moves the store's clock by hand over three days, to watch the daily puzzle change and expire,
 * then asks a store whose scenario has no time-attack level.
 */
#include "tests/support/localservices/LocalServicesHarness.h"
#include "tools/localservices/AccountStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::LocalServices
{
namespace
{

TEST(AccountStoreLimits, AFullStoreTakesNoNewAccountButKeepsServingItsOwn)
{
    const auto scenario = Testing::LocalServices::DefaultScenario();
    // The account limit is the third argument, so the real clock is passed to reach it.
    AccountStore store(scenario, std::chrono::system_clock::now, 2);
    ASSERT_NE(store.TrySignIn(Testing::LocalServices::GuestUserId(1)), nullptr);
    ASSERT_NE(store.TrySignIn(Testing::LocalServices::GuestUserId(2)), nullptr);
    EXPECT_EQ(store.TrySignIn(Testing::LocalServices::GuestUserId(3)), nullptr);
    EXPECT_THROW(store.SignIn(Testing::LocalServices::GuestUserId(3)), std::length_error);
    EXPECT_EQ(store.AccountCount(), 2u);
    // Starts as true, so the false checked below can come only from the call.
    bool created = true;
    EXPECT_NE(store.TrySignIn(Testing::LocalServices::GuestUserId(1), &created), nullptr);
    EXPECT_FALSE(created);
    // A deletion makes room again.
    ASSERT_TRUE(store.DeleteUser(Testing::LocalServices::GuestUserId(2)).ok());
    EXPECT_NE(store.TrySignIn(Testing::LocalServices::GuestUserId(3)), nullptr);
}

// The puzzle of the day is one of the scenario's time-attack levels, the next one each day (UTC), until the
// next midnight; a scenario without any has none.
TEST(AccountStoreDailyPuzzle, EachDayHasOneOfTheTimeAttackLevelsUntilMidnightAndAScenarioWithoutAnyHasNone)
{
    auto scenario = Testing::LocalServices::DefaultScenario();
    // A renamed copy of the last level gives the rotation a second entry.
    commons::MapEntry second = scenario.userLevels.back();
    second.set_mapname("Sprint two");
    scenario.userLevels.push_back(second);
    // 13:00 UTC on day 20000 of the epoch. The store's clock reads this variable by reference, so
    // adding a day to it moves the store's time.
    std::chrono::system_clock::time_point now{std::chrono::days(20000) + std::chrono::hours(13)};
    AccountStore store(scenario, [&now] { return now; });
    std::vector<std::string> names;
    for (int day = 0; day < 3; ++day)
    {
        commons::MapEntry map;
        google::protobuf::Timestamp expiration;
        ASSERT_TRUE(store.DailyPuzzle(map, expiration).ok());
        EXPECT_EQ(map.mapmode(), "TimeAttack");
        // The puzzle asked for at 13:00 on day 20000 ends as day 20001 starts, 11 hours later and
        // not 24.
        EXPECT_EQ(expiration.seconds(),
                  std::chrono::duration_cast<std::chrono::seconds>((std::chrono::days(20001 + day))).count());
        names.push_back(map.mapname());
        now += std::chrono::days(1);
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_EQ(names[0], names[2]);

    std::erase_if(scenario.userLevels,
                  [](const commons::MapEntry& level) { return level.mapmode() == "TimeAttack"; });
    AccountStore none(scenario);
    commons::MapEntry map;
    google::protobuf::Timestamp expiration;
    EXPECT_EQ(none.DailyPuzzle(map, expiration).error_code(), grpc::StatusCode::NOT_FOUND);
}

} // namespace
} // namespace Vantrel::LocalServices
