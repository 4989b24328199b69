#include "tests/support/localservices/LocalServicesHarness.h"
#include "tools/localservices/AccountStore.h"

#include <gtest/gtest.h>

namespace Vantrel::LocalServices
{
namespace
{

TEST(AccountStoreLimits, AFullStoreTakesNoNewAccountButKeepsServingItsOwn)
{
    const auto scenario = Testing::LocalServices::DefaultScenario();
    AccountStore store(scenario, std::chrono::system_clock::now, 2);
    ASSERT_NE(store.TrySignIn(Testing::LocalServices::GuestUserId(1)), nullptr);
    ASSERT_NE(store.TrySignIn(Testing::LocalServices::GuestUserId(2)), nullptr);
    EXPECT_EQ(store.TrySignIn(Testing::LocalServices::GuestUserId(3)), nullptr);
    EXPECT_THROW(store.SignIn(Testing::LocalServices::GuestUserId(3)), std::length_error);
    EXPECT_EQ(store.AccountCount(), 2u);
    bool created = true;
    EXPECT_NE(store.TrySignIn(Testing::LocalServices::GuestUserId(1), &created), nullptr);
    EXPECT_FALSE(created);
    // A deletion makes room again.
    ASSERT_TRUE(store.DeleteUser(Testing::LocalServices::GuestUserId(2)).ok());
    EXPECT_NE(store.TrySignIn(Testing::LocalServices::GuestUserId(3)), nullptr);
}

} // namespace
} // namespace Vantrel::LocalServices
