#pragma once

// The shipped title screen's surroundings for its screen tests: a persistent-data folder of its own (fresh
// preferences), the logger without its files, a log capture, recording analytics, the neighbours' seams the
// title reaches for (the region chooser, the tutorials, the scene switch) recorded, the title-scene prefabs
// registered and a screen manager to load them under. A test loads the title itself, when its start should
// run:
//
//   class MyTitleTest : public Vantrel::Testing::TitleSeamsFixture {};
//   TEST_F(MyTitleTest, ...)
//   {
//       UI::TitleUI& title = LoadTitle();
//       engine.Step(0.016f);
//       ...
//   }
//
// Needs VANTREL_CONTENT_DIR (the source content) defined by the test folder.

#include "framework/debug/DebugPrint.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/RecordingAnalytics.h"
#include "tests/support/backend/LogCapture.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tests/support/ui/TitleScreenPrefabs.h"
#include "ui/lobby/IRegionsUI.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{

// The region chooser: counts its openings and keeps the close action for the test to run.
class TitleRegionsSeam final : public UI::Lobby::IRegionsUI
{
public:
    void Open(std::function<void()> closeCallBack) override
    {
        ++opened;
        closeCallBack_ = std::move(closeCallBack);
    }
    int opened = 0;
    std::function<void()> closeCallBack_;
};

// The tutorials: answer as scripted and count what they are asked.
class TitleTutorialsSeam final : public Engine::ITutorialInvoker
{
public:
    bool IsCompleted(Engine::TutorialStep) const override
    {
        ++asked;
        return completed;
    }
    bool TryStartTutorial(Engine::TutorialStep) override
    {
        ++startAttempts;
        return startable;
    }
    void RequestTutorialComplete(Engine::TutorialStep) override { ++completeRequests; }

    bool completed = false;
    bool startable = true;
    mutable int asked = 0;
    int startAttempts = 0;
    int completeRequests = 0;
};

// The scene switch: records the scene types asked for.
class TitleScenesSeam final : public Engine::IGameSceneManager
{
public:
    Engine::SceneType SceneType() const override { return Engine::SceneType::TITLE; }
    bool IsGameScene() const override { return false; }
    void SetGameScene(Engine::SceneType sceneType, const std::string&) override
    {
        switches.push_back(sceneType);
    }
    int Count(Engine::SceneType type) const
    {
        return static_cast<int>(std::count(switches.begin(), switches.end(), type));
    }
    std::vector<Engine::SceneType> switches;
};

class TitleSeamsFixture : public ::testing::Test
{
protected:
    TitleSeamsFixture()
    {
        static std::atomic<int> sequence{0};
        root = std::filesystem::temp_directory_path() /
               ("vantrel_title_seams_" + std::to_string(::getpid()) + "_" + std::to_string(sequence++));
        std::filesystem::create_directories(root);
        Platform::Application::SetPersistentDataPath(root.string());
        Platform::PlayerPrefs::DeleteAll();
        Core::DebugPrint::Instance().Init(true);
        Core::DebugPrint::Instance().IsSaveFile = false;
        UI::Lobby::IRegionsUI::SetInstance(&regions);
        Engine::ITutorialInvoker::SetInstance(&tutorials);
        Engine::IGameSceneManager::SetInstance(&scenes);
        RegisterTitleScreenPrefabs(VANTREL_CONTENT_DIR, {"TitleUI"});
    }

    ~TitleSeamsFixture() override
    {
        UI::Lobby::IRegionsUI::SetInstance(nullptr);
        Engine::ITutorialInvoker::SetInstance(nullptr);
        Engine::IGameSceneManager::SetInstance(nullptr);
        Core::DebugPrint::Destroy();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // The shipped title on the bottom layer, sending its analytics to the recording; its start runs on the
    // next frame.
    UI::TitleUI& LoadTitle()
    {
        UI::TitleUI& title =
            screens.Load<UI::TitleUI>("ui/title/TitleUI", "TitleUI", Core::UILayerType::Bottom);
        UI::TitleServices services;
        services.Analytics = &analytics;
        title.SetServices(std::move(services));
        return title;
    }

    std::filesystem::path root;
    Platform::Engine engine;
    LogCapture log;
    Platform::Services::RecordingAnalytics analytics;
    TitleRegionsSeam regions;
    TitleTutorialsSeam tutorials;
    TitleScenesSeam scenes;
    ScreenManagerRoot screens;
};

} // namespace Vantrel::Testing
