/*
 * Checks the startup services against a local account manager and the fixture's endpoint factory.
 * The saved account travels through PlayerPrefs, which the fixture clears first, so each test
 * decides what a load finds.
 */
#include "FrontendFixture.h"

#include "backend/account/UserDataManager.h"
#include "backend/account/UserStateExtensions.h"
#include "backend/frontend/BackendStartupServices.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/backend/UserStateSamples.h"

#include <memory>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::UserStateSamples;

class BackendStartupServicesTest : public FrontendFixture
{
protected:
    UserDataManager accounts;
    // Must stay declared after accounts: members are built in declaration order, and this one is
    // handed accounts.
    BackendStartupServices services{*endpoints, accounts};
};

TEST_F(BackendStartupServicesTest, TheStorageUrlIsTheCurrentStagesPublicDownloadForm)
{
    EXPECT_EQ(services.StorageUrl(), "http://127.0.0.1:1/vantrel-test-app");
}

TEST_F(BackendStartupServicesTest, LoadingRestoresTheSavedAccountAndTheOptions)
{
    // An earlier run of the game saved an account of five runners.
    {
        UserStateSamples::Shape shape;
        shape.runners = 5;
        UserDataManager earlier;
        earlier.SetUserData(UserStateExtensions::GetUserData(UserStateSamples::Accepted(shape)));
        earlier.SaveUserData();
    }
    ASSERT_TRUE(Platform::PlayerPrefs::HasKey(UserDataManager::UserDataKey));
    // A saved key alone does not count as held data; the load has to run first.
    EXPECT_FALSE(services.HasUserData());

    services.LoadUserData();

    EXPECT_TRUE(services.HasUserData());
    EXPECT_EQ(accounts.UserData().Heroes.size(), 5U);
    EXPECT_EQ(accounts.UserData().SelectedHeroId(), 1);
    EXPECT_NE(accounts.GameOptions(), nullptr);
}

TEST_F(BackendStartupServicesTest, LoadingWithNothingSavedHoldsAnEmptyAccount)
{
    services.LoadUserData();

    // True even with nothing saved, so this flag does not tell a returning account from a new one.
    EXPECT_TRUE(services.HasUserData());
    EXPECT_TRUE(accounts.UserData().Heroes.empty());
}

} // namespace
} // namespace Vantrel::Engine::Testing
