#include "backend/IAuthManager.h"
#include "backend/ICloudServicesManager.h"
#include "backend/IDedicatedServerConfig.h"
#include "backend/IFrontendServiceClient.h"
#include "backend/INotification.h"
#include "backend/IUserDataManager.h"
#include "backend/IVTServiceEndpointFactory.h"
#include "backend/Stage.h"
#include "editor/IUserLevelEditorController.h"
#include "ui/ICommonDialogUI.h"
#include "ui/IEnterNickNameUI.h"
#include "ui/IGalleryController.h"
#include "ui/IGroupRunnerManager.h"
#include "ui/ILootBoxClaimableChecker.h"
#include "ui/IPatchUI.h"
#include "ui/ITopFrameUI.h"
#include "ui/IWebViewUI.h"
#include "ui/lobby/ILobbyUI.h"
#include "ui/title/ITitleUI.h"

#include <gtest/gtest.h>

// Every service interface is included here so that each header compiles on its own.

namespace Vantrel::Engine::Testing
{
namespace
{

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

INSTANTIATE_TEST_SUITE_P(Uids, AuthUserIdTest,
                         ::testing::Values(UidCase{"user-7:device-3", true, "user-7"},
                                           UidCase{"user-7", true, "user-7"}, UidCase{":device", true, ""},
                                           UidCase{"user-7:device-3", false, std::nullopt}));

TEST(StageTest, OnlyTheNamedStagesHaveNames)
{
    EXPECT_EQ(StageName(Stage::Prod), "Prod");
    EXPECT_EQ(StageName(Stage::Unknown), "Unknown");
    EXPECT_EQ(StageName(static_cast<Stage>(2)), "2");
}

} // namespace
} // namespace Vantrel::Engine::Testing
