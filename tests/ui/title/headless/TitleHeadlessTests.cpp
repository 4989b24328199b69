// The title screen in the dedicated server's build: no sign-in, no analytics, no region chooser and no
// tutorial; straight to the download and the lobby.
#include "framework/tools/CommandLineUtils.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/assets/AssetManager.h"
#include "tests/support/ui/TitleSeamsFixture.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

namespace Vantrel::UI
{
namespace
{

class TitleHeadlessFixture : public Vantrel::Testing::TitleSeamsFixture
{
};

TEST_F(TitleHeadlessFixture, TheServerGoesStraightToTheDownloadAndTheLobby)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    Engine::AssetManager::Instance();
    TitleUI& title = LoadTitle();
    engine.Step(0.016f);
    engine.Step(0.016f);

    EXPECT_TRUE(log.Logged("Headless Mode; Go to lobby"));
    EXPECT_TRUE(log.Logged("StartDownload"));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(TitleUI::LaunchedOnceKey)) << "no start-up branch runs";

    title.FinishDownload();
    EXPECT_EQ(scenes.switches, std::vector<Engine::SceneType>{Engine::SceneType::LOBBY});
    EXPECT_EQ(regions.opened, 0);
    EXPECT_EQ(tutorials.asked, 0);
    for (const auto& entry : analytics.Entries())
    {
        EXPECT_NE(entry.name, "start_download");
        EXPECT_NE(entry.name, "finish_download");
    }
}

} // namespace
} // namespace Vantrel::UI
