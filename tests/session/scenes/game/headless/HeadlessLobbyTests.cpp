#include "LobbyTestSupport.h"

#include "framework/tools/CommandLineUtils.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// This program tests the dedicated server's build: it links the headless flavour.
TEST(HeadlessLobbyFlavour, IsTheDedicatedServers)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
}

// The dedicated server's lobby asks the backend nothing and waits for nothing, asks no nickname and sets no
// gallery camera; its screens still refresh and the loot box check still runs.
TEST_F(LobbyEntry, TheDedicatedServersLobbyMakesNoBackendRequestsAndAsksNoNickname)
{
    _account.account.SetNickname("");
    ASSERT_GE(Switch("Lobby", std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{})), 0);

    EXPECT_EQ(*_calls, (Lines{"GalleryController.Init", "TopFrameUI.Refresh", "LobbyUI.Refresh",
                              "TryClaimLootBox", "GroupRunnerManager.Clear"}));
    EXPECT_TRUE(_popups->empty());
    EXPECT_EQ(_sceneManager->SceneType(), SceneType::LOBBY);
}

} // namespace
} // namespace Vantrel::Engine::Testing
