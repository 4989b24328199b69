// The whole start: the title scene reached through the real loading sequence, its shipped title signing the
// kept user in, refreshing the account over gRPC, downloading the start-up content over HTTP from a local
// server serving the build's content, settling the region through the chooser and switching to the lobby
// scene.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/FrontScreenServices.h"
#include "app/startup/StartupPatchScreen.h"
#include "tests/support/ui/TitleContentServer.h"

#include "backend/account/UserDataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/RecordingAnalytics.h"
#include "session/assets/AssetManager.h"
#include "ui/lobby/IRegionsUI.h"
#include "ui/title/PatchUI.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Vantrel::Testing
{
namespace
{

// A chooser where the player confirms the second region offered.
class ConfirmingRegions final : public UI::Lobby::IRegionsUI
{
public:
    void Open(std::function<void()> closeCallBack) override
    {
        ++opened;
        if (auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance()))
        {
            accounts->GameOptions()->SetSelectedRegion("europe");
        }
        closeCallBack();
    }
    int opened = 0;
};

class TitleToLobby : public LobbyScreenFixture
{
protected:
    TitleToLobby() : LobbyScreenFixture(false) {}
    void SetUp() override
    {
        UI::Lobby::IRegionsUI::SetInstance(&regions);
        // The process's asset manager, made in the title scene as in the game (elsewhere it would run a
        // download of its own), with the served catalog's keys to fetch.
        Platform::SceneManager::LoadScene(Engine::AssetManager::kTitleSceneName);
        Step();
        contentServer.Load(*content);
    }
    void TearDown() override { UI::Lobby::IRegionsUI::SetInstance(nullptr); }

    TitleContentServer contentServer{VANTREL_BUILT_CONTENT_DIR};
    ConfirmingRegions regions;
    Platform::Services::RecordingAnalytics titleAnalytics;
    Engine::FrontScreenServices frontScreens{*auth, *client, &titleAnalytics};
};

TEST_F(TitleToLobby, AKeptUserGoesFromTheTitleThroughTheDownloadAndTheRegionToTheLobby)
{
    Engine::UserDataManager accounts;
    Platform::PlayerPrefs::SetInt(UI::TitleUI::LaunchedOnceKey, 1700000000);
    sceneManager->SetGameScene(Engine::SceneType::TITLE, "");
    // The title gets its sign-in manager, refresh and analytics from the start-up's hand-over as it is made.
    ASSERT_TRUE(StepUntilTrue([&] { return sceneManager->SceneType() == Engine::SceneType::LOBBY; }))
        << "the title switches to the lobby by itself";
    EXPECT_EQ(regions.opened, 1);
    ASSERT_NE(accounts.GameOptions(), nullptr);
    EXPECT_EQ(accounts.GameOptions()->SelectedRegion().value_or(""), "europe");
    std::vector<std::string> events;
    for (const auto& entry : titleAnalytics.Entries())
    {
        if (entry.kind == "event")
        {
            events.push_back(entry.name);
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"returning_user", "go_to_lobby_signedin", "start_download",
                                                "finish_download"}));
    // What the start reads: the texts and tables, the official levels and the common atlas.
    for (const char* folder : {"data", "levels", "atlases"})
    {
        const std::vector<std::string> files = contentServer.ServedFilesUnder(folder);
        EXPECT_FALSE(files.empty()) << folder;
        for (const std::string& path : files)
        {
            EXPECT_GE(contentServer.Requests(path), 1) << path << " came over HTTP";
        }
    }
}

TEST_F(TitleToLobby, TheStartUpsCatalogScreenWaitsInactiveAcrossScenesAndLoadsTheInstalledCatalogOnItsShow)
{
    const std::filesystem::path installed = std::filesystem::path(content->RuntimePath()) / "Android";
    std::filesystem::create_directories(installed);
    std::ofstream(installed / "catalog_vantrel.json")
        << R"({"locations":[{"address":"installed/extra","internalId":"extra.json"}]})";
    const Engine::StartupPatchScreen startupPatch(*sceneManager);
    UI::PatchUI& patch = startupPatch.Screen();
    EXPECT_FALSE(patch.gameObject().ActiveSelf()) << "nothing loads before the start-up shows it";
    ASSERT_TRUE(SwitchTo(Engine::SceneType::TITLE));

    // What the scene manager's start-up does with the screen it was handed.
    int continued = 0;
    patch.Set([&] { ++continued; });
    ASSERT_TRUE(StepUntilTrue([&] { return continued == 1; }));
    const std::vector<std::string> keys = Engine::AssetManager::Instance().GetAssetKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "installed/extra"), keys.end());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(UI::PatchUI::PreferenceKey), UI::PatchUI::PullBuild);
    EXPECT_FALSE(patch.gameObject().ActiveSelf()) << "hidden once the catalogs are in";
}

} // namespace
} // namespace Vantrel::Testing
