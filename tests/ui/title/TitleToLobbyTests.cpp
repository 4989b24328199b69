// The whole start: the title scene reached through the real loading sequence, its shipped title signing the
// kept user in, refreshing the account over gRPC, downloading the start-up content over HTTP from a local
// server serving the build's content, settling the region through the chooser and switching to the lobby
// scene.
#include "tests/support/ui/LobbyScreenFixture.h"
#include "tests/support/ui/TitleContentServer.h"

#include "backend/account/UserDataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/services/RecordingAnalytics.h"
#include "session/assets/AssetManager.h"
#include "ui/lobby/IRegionsUI.h"
#include "ui/title/FrontendAccountSync.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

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
        // The process's asset manager, made before the title scene, with the served catalog's keys to fetch.
        contentServer.Load(*content);
    }
    void TearDown() override { UI::Lobby::IRegionsUI::SetInstance(nullptr); }

    TitleContentServer contentServer{VANTREL_BUILT_CONTENT_DIR};
    ConfirmingRegions regions;
    Platform::Services::RecordingAnalytics titleAnalytics;
};

TEST_F(TitleToLobby, AKeptUserGoesFromTheTitleThroughTheDownloadAndTheRegionToTheLobby)
{
    Engine::UserDataManager accounts;
    Platform::PlayerPrefs::SetInt(UI::TitleUI::LaunchedOnceKey, 1700000000);
    sceneManager->SetGameScene(Engine::SceneType::TITLE, "");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().GetUI<UI::TitleUI>() != nullptr; }));
    UI::TitleUI* title = ScreenManager().GetUI<UI::TitleUI>();
    UI::TitleServices titleServices;
    titleServices.Auth = auth.get();
    titleServices.Accounts = std::make_shared<UI::FrontendAccountSync>(*client);
    titleServices.Analytics = &titleAnalytics;
    title->SetServices(std::move(titleServices));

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
    ASSERT_FALSE(contentServer.ServedFiles().empty());
    for (const std::string& path : contentServer.ServedFiles())
    {
        EXPECT_GE(contentServer.Requests(path), 1) << path << " came over HTTP";
    }
}

} // namespace
} // namespace Vantrel::Testing
