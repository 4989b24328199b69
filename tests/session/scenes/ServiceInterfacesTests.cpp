/*
 * Tests the two behaviours these headers bring with them: the user id derived from a uid and a
 * signed-in flag, and the text given for a stage. The fake supplies just the raw uid and flag, so
 * the parameterised cases run the inherited UserId().
 */
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/INotification.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/backend/Stage.h"
#include "match/core/editor/IUserLevelEditorController.h"
#include "match/core/ui/ICommonDialogUI.h"
#include "match/core/ui/IEnterNickNameUI.h"
#include "match/core/ui/IGalleryController.h"
#include "match/core/ui/IGroupRunnerManager.h"
#include "match/core/ui/ILootBoxClaimableChecker.h"
#include "match/core/ui/IPatchUI.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/IWebViewUI.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "match/core/ui/title/ITitleUI.h"

#include <gtest/gtest.h>

// Every service interface is included here so that each header compiles on its own.

namespace Vantrel::Engine::Testing
{
namespace
{

// Leaves UserId() alone on purpose: overriding it here would replace the very logic under test.
class FakeAuth : public IAuthManager
{
public:
    std::string Uid() const override { return uid; }
    bool HasSignedInUser() const override { return signedIn; }
    std::string uid;
    bool signedIn = false;
};

struct UidCase
{
    const char* uid;
    bool signedIn;
    // nullopt means there is no user id, which differs from the empty id that ":device" gives a
    // signed-in user.
    std::optional<std::string> userId;
};

class AuthUserIdTest : public ::testing::TestWithParam<UidCase>
{
};

TEST_P(AuthUserIdTest, TheUserIdIsTheUidBeforeItsColon)
{
    FakeAuth auth;
    auth.uid = GetParam().uid;
    auth.signedIn = GetParam().signedIn;
    EXPECT_EQ(auth.UserId(), GetParam().userId);
}

// "user-7:device-3" is cut at the colon to "user-7"; a uid without a colon is kept whole. Signed
// out, the same uid gives nullopt.
INSTANTIATE_TEST_SUITE_P(Uids, AuthUserIdTest,
                         ::testing::Values(UidCase{"user-7:device-3", true, "user-7"},
                                           UidCase{"user-7", true, "user-7"}, UidCase{":device", true, ""},
                                           UidCase{"user-7:device-3", false, std::nullopt}));

TEST(StageTest, OnlyTheNamedStagesHaveNames)
{
    EXPECT_EQ(StageName(Stage::Prod), "Prod");
    EXPECT_EQ(StageName(Stage::Unknown), "Unknown");
    // A value without a name comes back as its number in text, so 2 gives "2".
    EXPECT_EQ(StageName(static_cast<Stage>(2)), "2");
}

} // namespace
} // namespace Vantrel::Engine::Testing
