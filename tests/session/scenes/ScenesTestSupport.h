/*
 * Runs scene tests on an engine stepped in fixed frames, with files in a temporary folder and
 * outside services replaced by fakes. Handlers and several fakes hold a reference to the fixture's
 * CallLog, and popups and opened web addresses are written there too, so a single list gives the
 * order of events across them. The loading scene registered here samples its text and bar value
 * into "shown". A test needing content calls StartContent first, then waits with StepUntil, which
 * also gives worker threads time. The destructor detaches process-wide hooks that would otherwise
 * refer to a finished test.
 */
#pragma once

#include "framework/debug/DebugPrint.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/tools/AnnouncementPopup.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/ui/ICommonDialogUI.h"
#include "match/core/ui/IPatchUI.h"
#include "match/core/ui/IWebViewUI.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/scenes/GameSceneBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{

// Creates missing parent folders and replaces an existing file. Binary mode and the view's
// explicit length keep bytes such as those of a PNG unchanged, zero bytes included.
inline void WriteWholeFile(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// What the scene handlers and the start-up did, in order, shared by the fakes of one test.
struct CallLog
{
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Matches whole lines, so "lobby.Load" does not count "lobby.Loaded".
    int Count(const std::string& line) const
    {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // A reverse search turned back into a forward index: for the lines a, b, a, searching "a"
    // stops at the first reverse position, and 3 - 0 - 1 gives 2. A missing line gives npos.
    std::size_t LastIndexOf(const std::string& line) const
    {
        const auto it = std::find(lines.rbegin(), lines.rend(), line);
        return it == lines.rend() ? std::string::npos : static_cast<std::size_t>(lines.rend() - it - 1);
    }
    // A missing line gives npos, which is larger than a real index. A check that this line comes
    // before another therefore fails when it was not logged.
    std::size_t IndexOf(const std::string& line) const
    {
        const auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? std::string::npos : static_cast<std::size_t>(it - lines.begin());
    }
};

// A scene handler that records every turn the loading sequence gives it and otherwise keeps the base's
// behaviour (its atlas loads included).
class RecordingSceneHandler : public GameSceneBase
{
public:
    // The name becomes the prefix of the handler's log lines. The log is kept by reference and
    // must outlive the handler; with default contents there are no atlases to load.
    RecordingSceneHandler(std::string name, CallLog& log, SceneHandlerContents contents = {})
        : GameSceneBase(std::move(name), std::move(contents)), _log(log)
    {
    }

    Platform::Routine Init() override
    {
        _log.Add(Name() + ".Init");
        // Yields the base's routine as a nested step, so its work still happens after the line is
        // logged.
        co_yield GameSceneBase::Init();
    }
    // Logs without running the base's version. Tests use this line as the end of a full switch.
    void NetworkSpawnReady() override { _log.Add(Name() + ".NetworkSpawnReady"); }
    void Release() override
    {
        _log.Add(Name() + ".Release");
        GameSceneBase::Release();
    }
    std::int32_t TotalLoadCount() override
    {
        _log.Add(Name() + ".TotalLoadCount");
        // A set count wins even if it is 0 or negative. The base's count is worked out either way,
        // because value_or takes its argument already evaluated.
        return loadCount.value_or(GameSceneBase::TotalLoadCount());
    }
    Platform::Routine PreLoad() override
    {
        _log.Add(Name() + ".PreLoad");
        co_yield GameSceneBase::PreLoad();
    }
    // Awaits the atlas loads, then the optional extra frames, and logs "Loaded" last, so lines
    // written by failing atlases stand between "Load" and "Loaded".
    Platform::Task<void> Load() override
    {
        _log.Add(Name() + ".Load");
        Platform::Task<void> atlases = LoadAtlas();
        co_await atlases;
        if (loadFrames > 0)
        {
            Platform::Task<void> frames = Platform::DelayFrame(loadFrames);
            co_await frames;
        }
        _log.Add(Name() + ".Loaded");
    }
    Platform::Routine SwitchScene() override
    {
        _log.Add(Name() + ".SwitchScene");
        // Calling an empty std::function would throw, so the hook is optional. It runs before the
        // base's switch routine.
        if (onSwitchScene)
        {
            onSwitchScene();
        }
        co_yield GameSceneBase::SwitchScene();
        _log.Add(Name() + ".SwitchScene.End");
    }
    void SetGameLauncher(IGameLauncher* launcher) override
    {
        _log.Add(Name() + ".SetGameLauncher");
        GameSceneBase::SetGameLauncher(launcher);
    }

    // Empty means the base's own count is reported.
    std::optional<std::int32_t> loadCount;
    int loadFrames = 0;
    // Lets a test look at the state in the middle of a switch, before the base's part of it.
    std::function<void()> onSwitchScene;

private:
    CallLog& _log;
};

// Reports ready from the start; a test sets the two flags itself to play a slow or failed
// initialisation.
class FakeCloudServices : public ICloudServicesManager
{
public:
    bool IsInitializing() const override { return initializing; }
    bool IsInitialized() const override { return initialized; }
    bool initializing = false;
    bool initialized = true;
};

// Keeps stage, region and status address as plain fields that a test can set before the code under
// test reads them.
class FakeEndpoints : public IVTServiceEndpointFactory
{
public:
    Engine::Stage CurrentStage() const override { return stage; }
    void SetCurrentStage(Engine::Stage value) override { stage = value; }
    std::string CurrentRegion() const override { return region; }
    void SetCurrentRegion(const std::string& value) override { region = value; }
    std::string GetServerStatusUrl() const override { return statusUrl; }
    void InitServiceClients() override {}
    Engine::Stage stage = Engine::Stage::Prod;
    std::string region = "eu";
    std::string statusUrl;
};

// The content-download screen: records the hand-over and finishes at once.
class FakePatchUI : public UI::IPatchUI
{
public:
    explicit FakePatchUI(CallLog& log) : _log(log) {}
    // Calls back before returning, so the caller's continuation runs inside its own call to Set.
    // The callback must not be empty.
    void Set(std::function<void()> callback) override
    {
        _log.Add("patch.Set");
        callback();
    }

private:
    CallLog& _log;
};

// Stays open until the test calls "close". That callback is empty before the first Open and is
// replaced by a later one.
class FakeWebView : public UI::IWebViewUI
{
public:
    explicit FakeWebView(CallLog& log) : _log(log) {}
    void Open(const std::string& address, std::function<void()> onClose) override
    {
        _log.Add("webview:" + address);
        close = std::move(onClose);
    }
    std::function<void()> close;

private:
    CallLog& _log;
};

// Answers nothing by itself: the test picks the outcome by calling "confirm" or "cancel", which
// hold the callbacks of the latest Open.
class FakeDialog : public UI::ICommonDialogUI
{
public:
    explicit FakeDialog(CallLog& log) : _log(log) {}
    void Open(const std::string& text, std::function<void()> onConfirm,
              std::function<void()> onCancel) override
    {
        _log.Add("dialog:" + text);
        confirm = std::move(onConfirm);
        cancel = std::move(onCancel);
    }
    std::function<void()> confirm;
    std::function<void()> cancel;

private:
    CallLog& _log;
};

// An engine with its data and content folders in a fresh temporary folder, the logger running with its
// history kept, the message popup and the opened web addresses recorded, and the loading scenes registered.
class ScenesTest : public ::testing::Test
{
protected:
    ScenesTest()
    {
        std::random_device random;
        // Two random numbers in the folder name keep test processes running at the same time
        // apart.
        root = std::filesystem::temp_directory_path() /
               ("vantrel-session-scenes-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(root / "persistent");
        Platform::Application::SetPersistentDataPath((root / "persistent").string());
        Platform::Application::SetContentPath((root / "content").string());
        auto& logger = Core::DebugPrint::Instance();
        logger.Init(true, true);
        logger.IsSaveFile = false;
        // The history may hold entries from before this point; Logged starts searching here.
        historyStart = Core::DebugPrint::History().size();
        Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose onClose)
            {
                log.Add("popup:" + message);
                // The close callback is kept for the test to call, while the completed task lets a
                // caller awaiting the opener go on at once.
                popupClose = std::move(onClose);
                return Platform::Task<void>::CompletedTask();
            });
        Platform::Application::SetUrlOpener(
            [this](const std::string& url)
            {
                log.Add("open:" + url);
                return true;
            });
        // Fixes the answer, so results do not depend on the network of the machine running the
        // tests.
        Platform::Application::SetInternetReachabilityOverride(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        Platform::SceneManager::RegisterScene(Core::SceneLoadingHandler::kEmptyScene, [](Platform::Scene) {});
        Platform::SceneManager::RegisterScene(
            Core::SceneLoadingHandler::kLoadingScene,
            [this](Platform::Scene)
            {
                Platform::GameObject& object = Platform::GameObject::Create("Loading");
                auto& handler = object.AddComponent<Core::SceneLoadingHandler>();
                Platform::GameObject& panel = Platform::GameObject::CreateWith<Platform::RectTransform>(
                    "LoadingUI", &object.Transform());
                // Set anew whenever the loading scene is built, so it refers to the text of the
                // latest one.
                loadingText = &panel.AddComponent<Platform::Text>();
                // The text is read at the moment the bar is set. A text change therefore appears
                // in "shown" with the next bar value, not by itself.
                handler.SetLoadingUI(&panel, loadingText, nullptr,
                                     [this](float value)
                                     { shown.emplace_back(loadingText->GetText(), value); });
            });
    }

    ~ScenesTest() override
    {
        // The loading sequence's statics outlive the test; its handlers do not.
        Core::SceneLoadingHandler::InitScene("", nullptr);
        Core::SceneLoadingHandler::SetServices(nullptr);
        // The opener captures this fixture, so it must not remain set after the fixture is gone.
        Tools::AnnouncementPopup::SetOpener({});
        // The content system goes before the folder its files lie in.
        content.reset();
        Core::DebugPrint::Destroy();
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(root, ignored);
    }

    // Writes the catalog before initialising, as the system reads it then, and returns once
    // initialisation is done. The reference is valid until the next call or the end of the test.
    Platform::Content::ContentSystem& StartContent(std::string_view catalog)
    {
        WriteWholeFile(ContentRoot() / "Android/catalog_vantrel.json", catalog);
        // Destroys the old system first; assigning the new one directly would have both alive for
        // a moment.
        content.reset();
        Platform::Content::ContentSettings settings;
        // One attempt and no delay make missing content fail quickly instead of holding up the
        // test.
        settings.RetryDelaySeconds = 0.0f;
        settings.MaxDownloadAttempts = 1;
        content = std::make_unique<Platform::Content::ContentSystem>(settings);
        auto init = content->InitializeAsync();
        StepUntil([&] { return init.IsDone(); });
        return *content;
    }

    std::filesystem::path ContentRoot() const { return root / "content"; }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            // A fixed frame time of a sixtieth of a second, whatever the real time between frames.
            engine.Step(1.0f / 60.0f);
        }
    }

    // Steps frames, pausing briefly while other threads (HTTP, content workers) work, until done().
    template <class Done> void StepUntil(Done done, int limit = 20000)
    {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // With a pause of at least 1 ms per unfinished frame, the default limit of 20000 gives up
        // after 20 seconds or more.
        for (int i = 0; i < limit && !done(); ++i)
        {
            engine.Step(1.0f / 60.0f);
            if (!done())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // The fatal assertion returns from this function only; the caller carries on. The
        // condition is evaluated again here, so it must be repeatable.
        ASSERT_TRUE(done()) << "did not finish";
    }

    // Searches for a part of the message at exactly this level, and only among entries added since
    // the fixture was set up.
    bool Logged(Core::eLogType type, std::string_view text) const
    {
        const auto& history = Core::DebugPrint::History();
        for (std::size_t i = historyStart; i < history.size(); ++i)
        {
            if (history[i].LogType == type && history[i].LogMsg.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    // The analytics names in order ("event:<name>", "screen:<name>", "property:<name>=<value>").
    std::vector<std::string> AnalyticsNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : analytics->Entries())
        {
            if (entry.kind == "user_property")
            {
                names.push_back("property:" + entry.name + "=" + entry.value);
            }
            else
            {
                names.push_back("event:" + entry.name);
            }
        }
        return names;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Platform::Engine engine;
    std::filesystem::path root;
    // Null until StartContent is called; tests that need no content leave it so.
    std::unique_ptr<Platform::Content::ContentSystem> content;
    std::size_t historyStart = 0;
    // Handlers and fakes refer to this object, so they must not use it after the fixture ends.
    CallLog log;
    Tools::AnnouncementPopup::OnClose popupClose;
    // The loading screen's text and bar value, each time the bar moved.
    std::vector<std::pair<std::string, float>> shown;
    // Null until the loading scene is first built, and owned by that scene.
    Platform::Text* loadingText = nullptr;
    std::shared_ptr<Platform::Services::RecordingAnalytics> analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
};

} // namespace Vantrel::Engine::Testing
