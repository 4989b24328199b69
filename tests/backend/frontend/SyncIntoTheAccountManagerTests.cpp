#include "FrontendFixture.h"

#include "backend/account/UserDataManager.h"
#include "backend/account/UserStateExtensions.h"
#include "definition/hero.pb.h"
#include "definition/sync.pb.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/backend/UserStateSamples.h"

#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;
using Vantrel::Testing::UserStateSamples;

// The frontend fixture with the game's own account manager over the real player preferences.
class SyncIntoTheAccountManager : public FrontendFixture
{
protected:
    static commons::UserState State(int runners, const std::string& runnerTag)
    {
        UserStateSamples::Shape shape;
        shape.runners = runners;
        shape.runnerTag = runnerTag;
        return UserStateSamples::Accepted(shape);
    }

    UserDataManager accounts; // registers itself as the account manager
};

TEST_F(SyncIntoTheAccountManager, TheAnswerIsHeldInMemoryAndTheSavedTextStaysThatOfTheAccountHeldBefore)
{
    SignIn();
    accounts.SetUserData(UserStateExtensions::GetUserData(State(2, "RUN-OLD")));
    accounts.SaveUserData();
    const std::string saved = Platform::PlayerPrefs::GetString(UserDataManager::UserDataKey);
    ASSERT_FALSE(saved.empty());

    frontend::SyncResponse answer;
    *answer.mutable_userstate() = State(3, "RUN-NEW");
    server.SetDefault(kSyncPath, CallScript().Answer(answer));
    auto sync = client->Sync();
    ASSERT_TRUE(StepUntilDone(sync));
    ASSERT_TRUE(sync.IsCompletedSuccessfully()) << FailureOf(sync);

    ASSERT_EQ(accounts.UserDataPtr(), sync.GetResult());
    EXPECT_EQ(accounts.UserData().RunnerTag(), "RUN-NEW");
    EXPECT_EQ(accounts.UserData().Heroes.size(), 3U);
    // The conversion saved the account held while it ran; the publishing saved nothing.
    EXPECT_EQ(Platform::PlayerPrefs::GetString(UserDataManager::UserDataKey), saved);
}

TEST_F(SyncIntoTheAccountManager, AnUpgradeThatDoesNotPublishLeavesTheHeldAccount)
{
    SignIn();
    const auto held = UserStateExtensions::GetUserData(State(2, "RUN-OLD"));
    accounts.SetUserData(held);

    frontend::UpgradeHeroResponse answer;
    *answer.mutable_userstate() = State(3, "RUN-NEW");
    server.SetDefault("/frontend.Hero/UpgradeHero", CallScript().Answer(answer));
    auto upgrade = client->UpgradeHero(2, false);
    ASSERT_TRUE(StepUntilDone(upgrade));
    ASSERT_TRUE(upgrade.IsCompletedSuccessfully()) << FailureOf(upgrade);

    EXPECT_EQ(accounts.UserDataPtr(), held);
    // The caller gets the whole answer and converts it itself.
    ASSERT_TRUE(upgrade.GetResult()->has_userstate());
    EXPECT_EQ(UserStateExtensions::GetUserData(upgrade.GetResult()->userstate())->RunnerTag(), "RUN-NEW");
}

} // namespace
} // namespace Vantrel::Engine::Testing
