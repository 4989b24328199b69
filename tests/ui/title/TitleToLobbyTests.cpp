// The whole start: the title scene reached through the real loading sequence, its shipped title signing the
// kept user in, refreshing the account over gRPC, downloading the start-up content over HTTP from a local
// server serving the build's content, settling the region through the title scene's own region choice and
// switching to the lobby scene.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/FrontScreenServices.h"
#include "app/startup/StartupPatchScreen.h"
#include "tests/support/ui/TitleContentServer.h"

#include "backend/account/UserDataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/Canvas.h"
#include "session/assets/AssetManager.h"
#include "ui/lobby/RegionSlotUI.h"
#include "ui/lobby/RegionsUI.h"
#include "ui/title/PatchUI.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <typeindex>

namespace Vantrel::Testing
{
namespace
{

class TitleToLobby : public LobbyScreenFixture
{
protected:
    TitleToLobby() : LobbyScreenFixture(false) {}
    void SetUp() override
    {
        // The process's asset manager, made in the title scene as in the game (elsewhere it would run a
        // download of its own), with the served catalog's keys to fetch.
        Platform::SceneManager::LoadScene(Engine::AssetManager::kTitleSceneName);
        Step();
        contentServer.Load(*content);
    }

    // The title scene's own region choice, once the title has opened it.
    UI::Lobby::RegionsUI* OpenedRegionChoice()
    {
        if (sceneManager->SceneType() != Engine::SceneType::TITLE || !Core::UIManager::HasInstance() ||
            !ScreenManager().IsOpenedUI<UI::Lobby::RegionsUI>())
        {
            return nullptr;
        }
        return ScreenManager().GetUI<UI::Lobby::RegionsUI>();
    }
    // A tap on the row of the region at `idx` in "open_regions".
    void TapRegionRow(std::int32_t idx)
    {
        auto& list = Screens().Get<Core::UI::VTScrollListUIBase>("Top/RegionsUI/Panel/List");
        for (Core::UI::ISlotUI* slot : list.SlotComponents())
        {
            auto* row = dynamic_cast<UI::Lobby::RegionSlotUI*>(slot);
            if (row != nullptr && row->SlotData() != nullptr && row->SlotData()->Idx == idx)
            {
                Platform::Canvas::ForceUpdateCanvases();
                std::array<Platform::Vector3, 4> corners{};
                row->RectTransform()->GetWorldCorners(corners);
                Screens().PressAt(
                    {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
                Screens().ReleasePointer();
                return;
            }
        }
        ADD_FAILURE() << "no row for region " << idx;
    }

    TitleContentServer contentServer{VANTREL_BUILT_CONTENT_DIR};
    Platform::Services::RecordingAnalytics titleAnalytics;
    Engine::FrontScreenServices frontScreens{*auth, *client, &titleAnalytics};
};

TEST_F(TitleToLobby, AKeptUserGoesFromTheTitleThroughTheDownloadAndTheRegionToTheLobby)
{
    Engine::UserDataManager accounts;
    Platform::PlayerPrefs::SetInt(UI::TitleUI::LaunchedOnceKey, 1700000000);
    sceneManager->SetGameScene(Engine::SceneType::TITLE, "");
    // The title gets its sign-in manager, refresh and analytics from the start-up's hand-over as it is made.
    // With no region saved and three open, the title scene's own region choice asks, over the title.
    ASSERT_TRUE(StepUntilTrue([&] { return OpenedRegionChoice() != nullptr; }))
        << "the title opens its region choice after the download";
    Step(2);
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    EXPECT_EQ(sceneManager->SceneType(), Engine::SceneType::TITLE) << "the lobby waits for the choice";
    TapRegionRow(1);
    Screens().Click("Top/RegionsUI/Panel/SelectButton");
    ASSERT_TRUE(StepUntilTrue([&] { return sceneManager->SceneType() == Engine::SceneType::LOBBY; }))
        << "the confirmed region lets the title go on to the lobby";
    ASSERT_NE(accounts.GameOptions(), nullptr);
    EXPECT_EQ(accounts.GameOptions()->SelectedRegion().value_or(""), "europe");
    // The choice is kept from the title into the lobby: one copy, closed, the back key free.
    ASSERT_TRUE(StepUntilTrue([&] { return services->finished >= 2; }));
    Step();
    int choices = 0;
    for (const auto& entry : ScreenManager().Registry())
    {
        choices += entry->ClassIndex() == std::type_index(typeid(UI::Lobby::RegionsUI)) ? 1 : 0;
    }
    EXPECT_EQ(choices, 1);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Lobby::RegionsUI>());
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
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
