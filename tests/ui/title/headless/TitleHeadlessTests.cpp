// The title screen in the dedicated server's build: no sign-in, no analytics, no region chooser and no
// tutorial; straight to the download and the lobby.
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/RecordingAnalytics.h"
#include "session/assets/AssetManager.h"
#include "tests/support/backend/LogCapture.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tests/support/ui/TitleScreenPrefabs.h"
#include "ui/lobby/IRegionsUI.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace Vantrel::UI
{
namespace
{

class UnusedRegions final : public Lobby::IRegionsUI
{
public:
    void Open(std::function<void()>) override { ++opened; }
    int opened = 0;
};

class UnusedTutorials final : public Engine::ITutorialInvoker
{
public:
    bool IsCompleted(Engine::TutorialStep) const override
    {
        ++asked;
        return false;
    }
    bool TryStartTutorial(Engine::TutorialStep) override { return true; }
    void RequestTutorialComplete(Engine::TutorialStep) override {}
    mutable int asked = 0;
};

class HeadlessScenes final : public Engine::IGameSceneManager
{
public:
    Engine::SceneType SceneType() const override { return Engine::SceneType::TITLE; }
    bool IsGameScene() const override { return false; }
    void SetGameScene(Engine::SceneType sceneType, const std::string&) override
    {
        switches.push_back(sceneType);
    }
    std::vector<Engine::SceneType> switches;
};

class TitleHeadlessFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int> sequence{0};
        root = std::filesystem::temp_directory_path() /
               ("vantrel_title_headless_" + std::to_string(::getpid()) + "_" + std::to_string(sequence++));
        std::filesystem::create_directories(root);
        Platform::Application::SetPersistentDataPath(root.string());
        Platform::PlayerPrefs::DeleteAll();
        Core::DebugPrint::Instance().Init(true);
        Core::DebugPrint::Instance().IsSaveFile = false;
        Lobby::IRegionsUI::SetInstance(&regions);
        Engine::ITutorialInvoker::SetInstance(&tutorials);
        Engine::IGameSceneManager::SetInstance(&scenes);
        Vantrel::Testing::RegisterTitleScreenPrefabs(VANTREL_CONTENT_DIR, {"TitleUI"});
    }
    void TearDown() override
    {
        Lobby::IRegionsUI::SetInstance(nullptr);
        Engine::ITutorialInvoker::SetInstance(nullptr);
        Engine::IGameSceneManager::SetInstance(nullptr);
        Core::DebugPrint::Destroy();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path root;
    Platform::Engine engine;
    Vantrel::Testing::LogCapture log;
    Platform::Services::RecordingAnalytics analytics;
    UnusedRegions regions;
    UnusedTutorials tutorials;
    HeadlessScenes scenes;
    Vantrel::Testing::ScreenManagerRoot screens;
};

TEST_F(TitleHeadlessFixture, TheServerGoesStraightToTheDownloadAndTheLobby)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    Engine::AssetManager::Instance();
    TitleUI& title = screens.Load<TitleUI>("ui/title/TitleUI", "TitleUI", Core::UILayerType::Bottom);
    TitleServices services;
    services.Analytics = &analytics;
    title.SetServices(std::move(services));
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
