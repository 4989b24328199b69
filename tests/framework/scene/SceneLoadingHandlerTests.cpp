/*
 * Runs complete scene switches against fake services, analytics and handlers, and checks the order
 * of the steps and the progress shown on screen. The fakes append their calls to one shared log,
 * while the loading scene's progress callbacks fill the fixture's list of shown texts and values.
 * A test starts a switch with LoadScene and steps frames through RunSwitch, which calls onFrame
 * after each step so that the test can finish a load or change a service's answer midway. Objects
 * of the loading scene die when it is unloaded, so their last state is copied by a hook just
 * before that.
 */
#include "framework/scene/SceneLoadingHandler.h"

#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/math/Vector3.h"
#include "platform/services/IAnalytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace Vantrel::Core;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::Routine;
using Vantrel::Platform::Scene;
using Vantrel::Platform::SceneManager;
using Vantrel::Platform::Task;
using Vantrel::Platform::TaskCompletionSource;

namespace
{

// One list for all fakes, so entries from handlers, services, analytics and components can be
// compared by position. It outlives a single test, which is why SetUp clears it first.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// Stands for the handler of the scene being left or entered. The name given to it prefixes its log
// entries, so two handlers in one switch stay distinguishable.
class TestHandler : public ISceneHandler
{
public:
    explicit TestHandler(std::string name) : _name(std::move(name)) {}

    Routine Init() override
    {
        Log().push_back(_name + ".Init");
        co_yield nullptr;
    }
    void NetworkSpawnReady() override { Log().push_back(_name + ".NetworkSpawnReady"); }
    void Release() override { Log().push_back(_name + ".Release"); }
    std::int32_t TotalLoadCount() override
    {
        Log().push_back(_name + ".TotalLoadCount");
        return totalLoadCount;
    }
    Routine PreLoad() override
    {
        Log().push_back(_name + ".PreLoad");
        co_yield nullptr;
    }
    Task<void> Load() override
    {
        Log().push_back(_name + ".Load");
        // Failure is checked first, so failLoad wins over finishAtOnce. The exception travels
        // inside the returned task and is not thrown from Load itself.
        if (failLoad)
        {
            return Task<void>::FromException(std::make_exception_ptr(std::runtime_error("asset missing")));
        }
        if (finishAtOnce)
        {
            return Task<void>::CompletedTask();
        }
        // With neither flag set, the task stays open until the test calls load.TrySetResult(),
        // which holds the switch in its loading step for as many frames as the test wants.
        return load.GetTask();
    }
    Routine SwitchSceneWrapper(Scene scene) override
    {
        Log().push_back(_name + ".SwitchSceneWrapper:" + scene.Name());
        co_yield nullptr;
    }

    // The divisor of the progress: with 2, the counted steps report 0, 0.5, 1 and 1.5.
    int totalLoadCount = 2;
    bool finishAtOnce = false;
    bool failLoad = false;
    TaskCompletionSource<void> load;

private:
    std::string _name;
};

// Commands are logged, while questions are answered from plain public fields. A test flips those
// fields between frames to release or prolong a wait in the switch.
class TestServices : public ISceneLoadingServices
{
public:
    void SetLoadingSceneType() override { Log().push_back("services.SetLoadingSceneType"); }
    void SetSceneManagerReady(bool ready) override
    {
        Log().push_back(std::string("services.SetSceneManagerReady:") + (ready ? "true" : "false"));
    }
    bool HasSyncedLoadingManager() const override { return hasSyncedLoading; }
    void ResetSyncedLoading() override { Log().push_back("services.ResetSyncedLoading"); }
    void SyncedLoadingOnLocalLoaded() override { Log().push_back("services.SyncedLoadingOnLocalLoaded"); }
    bool SyncedLoadingAllSynced() const override { return allSynced; }
    bool IsSessionRunning() const override { return sessionRunning; }
    bool HasGameManager() const override { return hasGameManager; }
    bool IsSessionServer() const override { return isServer; }
    int AllPlayerInfoCount() const override { return playerCount; }
    void GameManagerOnLocalLoaded() override { Log().push_back("services.GameManagerOnLocalLoaded"); }
    bool IsLocalAgentReady() const override
    {
        // Lets a test make the readiness question itself fail, which is a different case from
        // answering false.
        if (agentThrows)
        {
            throw std::runtime_error("agent lookup failed");
        }
        return localAgentReady;
    }
    void ResetGamePlayData() override { Log().push_back("services.ResetGamePlayData"); }
    Task<void> PreUnloadLoadingScene() override
    {
        Log().push_back("services.PreUnloadLoadingScene");
        // The hook runs before the completed task is returned, while the loading scene's objects
        // still exist.
        if (beforeUnload)
        {
            beforeUnload();
        }
        return Task<void>::CompletedTask();
    }
    void ClearOptimizeDebugger() override { Log().push_back("services.ClearOptimizeDebugger"); }
    bool hasSyncedLoading = false;
    bool allSynced = false;
    bool hasGameManager = false;
    bool isServer = false;
    bool localAgentReady = false;
    bool agentThrows = false;
    // True by default so that waits last until their own condition is met. A test sets it to false
    // to end the session in the middle of a wait.
    bool sessionRunning = true;
    int playerCount = 0;
    // Called just before the loading scene (and every object in it) is unloaded.
    std::function<void()> beforeUnload;
};

// Records screen views as "view:name/class" followed by the names of the extra parameters, for
// example "view:Lobby/Lobby loading_time". Other events and user data are dropped and do not count
// as views.
class TestAnalytics : public Vantrel::Platform::Services::IAnalytics
{
public:
    void LogScreenView(std::string_view name, std::string_view screenClass,
                       const std::vector<Vantrel::Platform::Services::AnalyticsParameter>& extra) override
    {
        std::string line = "view:" + std::string(name) + "/" + std::string(screenClass);
        for (const auto& parameter : extra)
        {
            line += " " + parameter.name;
            // std::get throws if the parameter does not hold a double, so the type of the loading
            // time is checked here as well.
            lastLoadingTime = static_cast<float>(std::get<double>(parameter.value));
        }
        Log().push_back(line);
        ++views;
    }
    void LogEvent(std::string_view,
                  const std::vector<Vantrel::Platform::Services::AnalyticsParameter>&) override
    {
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserId(std::string_view) override {}

    // RunSwitch takes the second view as the end of a switch, so a test that runs another switch
    // must set this back to 0 first.
    int views = 0;
    // Negative until a time arrives, so a check for at least 0 also proves that one was reported.
    float lastLoadingTime = -1.0f;
};

// Makes the moments when the switch turns the audio listener on and off visible in the log.
class FakeListener : public Vantrel::Platform::Behaviour
{
protected:
    void OnEnable() override { Log().push_back("listener.on"); }
    void OnDisable() override { Log().push_back("listener.off"); }
};

class MatchPanel : public Vantrel::Platform::Behaviour, public ILoadingGameInfoUI
{
public:
    void UpdateUI() override { Log().push_back("panel.UpdateUI"); }
};

// The loading scene's interface as the switch leaves it, read just before the scene is unloaded.
struct LoadingUiAtUnload
{
    float fill;
    Vantrel::Platform::Vector3 scale;
    bool matchShown;
    std::string generalText;
};

// One progress report: the text on screen at that moment, the value passed, and whether it came
// from the match panel. The defaulted comparison lets whole sequences be checked at once; it
// compares floats exactly, which works for values such as 0.5 and 1.5 that a float holds exactly.
struct Shown
{
    std::string text;
    float value;
    bool match;
    bool operator==(const Shown&) const = default;
};

// Builds a small world with a title scene already active and "old" as its handler, so a test needs
// only one LoadScene call to begin a switch.
class SceneLoadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log().clear();
        services = std::make_shared<TestServices>();
        // Copies values instead of keeping pointers, because the objects read here are gone once
        // the loading scene is unloaded.
        services->beforeUnload = [this]
        {
            atUnload = LoadingUiAtUnload{generalFill->FillAmount(), loadingUI->Transform().LocalScale(),
                                         matchObject->ActiveSelf(), generalText->GetText()};
        };
        SceneLoadingHandler::SetServices(services);
        analytics = std::make_shared<TestAnalytics>();
        SceneLoadingHandler::SetAnalytics(analytics);
        SceneManager::RegisterScene(SceneLoadingHandler::kEmptyScene, [](Scene) {});
        // The builder runs when a switch loads this scene, not during SetUp, so the pointers it
        // stores are null until then and refer to new objects after each switch.
        SceneManager::RegisterScene(
            SceneLoadingHandler::kLoadingScene,
            [this](Scene)
            {
                GameObject& root = GameObject::Create("Loading");
                auto& handler = root.AddComponent<SceneLoadingHandler>();
                GameObject& general =
                    GameObject::CreateWith<Vantrel::Platform::RectTransform>("LoadingUI", &root.Transform());
                // Starts at zero scale, so the full scale read at unload can only come from the
                // switch.
                general.Transform().SetLocalScale({0.0f, 0.0f, 0.0f});
                generalText = &general.AddComponent<Vantrel::Platform::Text>();
                GameObject& fill =
                    GameObject::CreateWith<Vantrel::Platform::RectTransform>("Fill", &general.Transform());
                generalFill = &fill.AddComponent<Vantrel::Platform::Image>();
                GameObject& match =
                    GameObject::CreateWith<Vantrel::Platform::RectTransform>("GameInfo", &root.Transform());
                panel = &match.AddComponent<MatchPanel>();
                GameObject& matchLabel =
                    GameObject::CreateWith<Vantrel::Platform::RectTransform>("Text", &match.Transform());
                matchText = &matchLabel.AddComponent<Vantrel::Platform::Text>();
                // The callback reads the label at the time of the report, so the recorded pairs
                // also prove that the text is set before the value is passed on.
                handler.SetLoadingUI(&general, generalText, generalFill,
                                     [this](float v) {
                                         shown.push_back({generalText->GetText(), v, false});
                                     });
                // The null stands where the general panel passes its fill image, so the match
                // panel also has to work without one.
                handler.SetLoadingGameInfoUI(panel, matchText, nullptr,
                                             [this](float v) {
                                                 shown.push_back({matchText->GetText(), v, true});
                                             });
                auto& listener = root.AddComponent<FakeListener>();
                // Disabled before the handler gets it, so a later "listener.on" entry shows that
                // the loading scene enabled it.
                listener.SetEnabled(false);
                handler.SetAudioListener(&listener);
                loadingUI = &general;
                matchObject = &match;
            });
        // Every scene that a test switches to must be registered here; the builders are empty
        // because just the names and the switching matter.
        for (const char* name : {"TitleScene", "Lobby", "Level", "GameLobby", "TestRoom", "LevelEditor"})
        {
            SceneManager::RegisterScene(name, [](Scene) {});
        }
        SceneManager::LoadScene("TitleScene");
        // One frame lets the title scene settle before a handler is attached to it.
        engine.Step(0.016f);
        previous = std::make_shared<TestHandler>("old");
        // Installs "old" as the current handler without a switch and without any log entry, so the
        // first real switch has something to release.
        SceneLoadingHandler::InitScene("TitleScene", previous);
    }
    void TearDown() override
    {
        // The services and analytics are held statically and outlive the fixture, and beforeUnload
        // captures this. Clearing both keeps later code from reaching a destroyed fixture.
        SceneLoadingHandler::SetServices(nullptr);
        SceneLoadingHandler::SetAnalytics(nullptr);
    }

    // Steps frames until the switch has sent its final screen view (or a frame limit).
    void RunSwitch(int maxFrames = 200)
    {
        // A switch sends two views, one for the loading screen and one for the new scene. The
        // frame limit turns a stuck switch into a failed check instead of an endless loop: 200
        // frames of 0.016 s are 3.2 s of engine time.
        for (int i = 0; i < maxFrames && analytics->views < 2; ++i)
        {
            engine.Step(0.016f);
            // Runs after the step, so whatever a test changes here is first seen by the switch in
            // the next frame.
            onFrame();
        }
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Shown& s : shown)
        {
            texts.push_back(s.text);
        }
        return texts;
    }
    // Gives the position of the first match only. A missing line gives npos, which is larger than
    // any index, so test for npos before relying on an order.
    std::size_t IndexOf(const std::string& line) const
    {
        const auto it = std::find(Log().begin(), Log().end(), line);
        return it == Log().end() ? std::string::npos : static_cast<std::size_t>(it - Log().begin());
    }

    Engine engine;
    std::shared_ptr<TestServices> services;
    std::shared_ptr<TestAnalytics> analytics;
    std::shared_ptr<TestHandler> previous;
    std::vector<Shown> shown;
    // Holds an empty lambda by default because calling an empty std::function throws.
    std::function<void()> onFrame = [] {};
    // The loading scene's objects live until the switch unloads that scene: read them before (atUnload).
    Vantrel::Platform::Text* generalText = nullptr;
    Vantrel::Platform::Image* generalFill = nullptr;
    Vantrel::Platform::Text* matchText = nullptr;
    MatchPanel* panel = nullptr;
    GameObject* loadingUI = nullptr;
    GameObject* matchObject = nullptr;
    // Stays empty if the switch never gets as far as unloading the loading scene, so check
    // has_value() before reading it.
    std::optional<LoadingUiAtUnload> atUnload;
};

} // namespace

TEST_F(SceneLoadingTest, ASwitchRunsTheStepsInOrderWithTheProgressTexts)
{
    auto next = std::make_shared<TestHandler>("next");
    int everyLoaded = 0;
    // The event is static and the lambda captures locals by reference, so it has to be
    // unsubscribed before this test returns.
    const auto id = SceneLoadingHandler::OnEverySceneLoaded().Subscribe(
        [&]
        {
            ++everyLoaded;
            Log().push_back("OnEverySceneLoaded");
        });
    // The load finishes after three counted steps (a load count of 2 reaches 150%).
    onFrame = [&]
    {
        // The fourth percent text is the report with value 1.5. The completion check keeps the
        // result from being set again if the count is still 4 in a later frame.
        if (std::count_if(shown.begin(), shown.end(), [](const Shown& s) { return s.text.ends_with("%"); }) ==
                4 &&
            !next->load.IsCompleted())
        {
            next->load.TrySetResult();
        }
    };
    SceneLoadingHandler::LoadScene("Lobby", next);
    // The next handler is known as soon as LoadScene returns, before any frame has run; it becomes
    // the current one in the course of the switch.
    EXPECT_EQ(SceneLoadingHandler::NextSceneHandler(), next);
    RunSwitch();
    SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(id);

    // Lists the entries whose order matters, not the whole log. Others, such as ResetGamePlayData,
    // are checked below without a position.
    const std::vector<std::string> expectedOrder = {"services.SetLoadingSceneType",
                                                    "services.ClearOptimizeDebugger",
                                                    "listener.on",
                                                    "view:LoadingUI/Lobby",
                                                    "old.Release",
                                                    "listener.off",
                                                    "services.SetSceneManagerReady:true",
                                                    "next.PreLoad",
                                                    "next.TotalLoadCount",
                                                    "next.Load",
                                                    "next.SwitchSceneWrapper:Lobby",
                                                    "next.Init",
                                                    "OnEverySceneLoaded",
                                                    "services.PreUnloadLoadingScene",
                                                    "next.NetworkSpawnReady",
                                                    "view:Lobby/Lobby loading_time"};
    std::size_t last = 0;
    for (const std::string& line : expectedOrder)
    {
        const std::size_t at = IndexOf(line);
        ASSERT_NE(at, std::string::npos) << line;
        // Greater or equal, because the very first entry may sit at index 0, where last also
        // starts.
        EXPECT_GE(at, last) << line;
        last = at;
    }
    EXPECT_NE(IndexOf("services.ResetGamePlayData"), std::string::npos);
    // The order check sees just the first of these two calls, so the number is checked separately.
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "services.SetSceneManagerReady:true"), 2);
    EXPECT_EQ(IndexOf("services.GameManagerOnLocalLoaded"), std::string::npos);
    EXPECT_EQ(everyLoaded, 1);

    // With a load count of 2 the steps give 0/2, 1/2, 2/2 and 3/2. The text stops at 100% while
    // the value runs on to 1.5, and the finished load then reports exactly 1.
    const std::vector<Shown> expected = {{"", 0.0f, false},     {"Initializing...", 0.0f, false},
                                         {"0%", 0.0f, false},   {"50%", 0.5f, false},
                                         {"100%", 1.0f, false}, {"100%", 1.5f, false},
                                         {"100%", 1.0f, false}};
    EXPECT_EQ(shown, expected);
    ASSERT_TRUE(atUnload.has_value());
    EXPECT_FLOAT_EQ(atUnload->fill, 1.0f);
    EXPECT_EQ(atUnload->scale, Vantrel::Platform::Vector3::One());
    EXPECT_FALSE(atUnload->matchShown); // not a match: the match panel is hidden
    EXPECT_EQ(SceneLoadingHandler::CurrentSceneHandler(), next);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Lobby");
    EXPECT_GE(analytics->lastLoadingTime, 0.0f);
    // One more frame is allowed for the helper scenes to disappear, since the final screen view is
    // what ended RunSwitch.
    engine.Step(0.016f);
    EXPECT_FALSE(SceneManager::GetSceneByName(SceneLoadingHandler::kLoadingScene).IsValid());
    EXPECT_FALSE(SceneManager::GetSceneByName(SceneLoadingHandler::kEmptyScene).IsValid());
}

TEST_F(SceneLoadingTest, ALoadThatFinishesInItsFirstStepShowsZeroThenHundred)
{
    auto next = std::make_shared<TestHandler>("next");
    // The task is already complete when Load returns, so no counting takes place and "50%" never
    // appears, although the load count is still 2.
    next->finishAtOnce = true;
    SceneLoadingHandler::LoadScene("TestRoom", next);
    RunSwitch();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "Initializing...", "0%", "100%"}));
    EXPECT_EQ(analytics->views, 2);
}

TEST_F(SceneLoadingTest, AFailingLoadIsLoggedAndTheSwitchGoesOn)
{
    std::vector<std::string> errors;
    Vantrel::Platform::Debug::SetSink(
        [&](Vantrel::Platform::LogType type, std::string_view m)
        {
            if (type == Vantrel::Platform::LogType::Error)
                errors.emplace_back(m);
        });
    auto next = std::make_shared<TestHandler>("next");
    next->failLoad = true;
    SceneLoadingHandler::LoadScene("Lobby", next);
    RunSwitch();
    // The log carries the bare exception message, and the steps after the load still run, so a
    // missing asset does not leave the player on the loading screen.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "asset missing"), errors.end());
    EXPECT_NE(IndexOf("next.Init"), std::string::npos);
    EXPECT_NE(IndexOf("next.NetworkSpawnReady"), std::string::npos);
}

TEST_F(SceneLoadingTest, WithoutAHandlerTheHandlerStepsAndTheirTextsAreSkipped)
{
    SceneLoadingHandler::LoadScene("Lobby", nullptr);
    RunSwitch();
    // "Initializing..." and "0%" belong to the handler's steps and vanish with it, while the old
    // handler is still released and both screen views are still sent.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "100%"}));
    EXPECT_NE(IndexOf("old.Release"), std::string::npos);
    EXPECT_EQ(SceneLoadingHandler::CurrentSceneHandler(), nullptr);
    EXPECT_EQ(analytics->views, 2);
}

TEST_F(SceneLoadingTest, NetworkedScenesWaitForTheRunnerAndThePeers)
{
    auto next = std::make_shared<TestHandler>("next");
    next->finishAtOnce = true;
    // Makes the switch wait for the other peers as well as for the match manager and the local
    // agent.
    services->hasSyncedLoading = true;
    int framesAfterWaiting = 0;
    onFrame = [&]
    {
        // Counting starts only when the waiting text is the latest one shown, so the frame numbers
        // below are relative to the start of the wait.
        if (Texts().empty() || Texts().back() != "Waiting for others...")
        {
            return;
        }
        ++framesAfterWaiting;
        // The three conditions come true one at a time, in frames 3, 5 and 8. Needing at least 8
        // frames proves that the switch did not go on after only the first or second.
        if (framesAfterWaiting == 3)
        {
            services->hasGameManager = true;
        }
        if (framesAfterWaiting == 5)
        {
            services->localAgentReady = true;
        }
        if (framesAfterWaiting == 8)
        {
            services->allSynced = true;
        }
    };
    SceneLoadingHandler::LoadScene("GameLobby", next);
    RunSwitch();
    ASSERT_EQ(analytics->views, 2);
    EXPECT_GE(framesAfterWaiting, 8);
    EXPECT_EQ(Texts().back(), "Waiting for others...");
    const std::size_t loaded = IndexOf("next.Init");
    const std::size_t synced = IndexOf("services.SyncedLoadingOnLocalLoaded");
    const std::size_t gameManager = IndexOf("services.GameManagerOnLocalLoaded");
    const std::size_t spawn = IndexOf("next.NetworkSpawnReady");
    // The local side must be loaded before it reports to the peers, and the handler's
    // NetworkSpawnReady comes after the match manager has been told.
    EXPECT_LT(loaded, synced);
    EXPECT_LT(synced, gameManager);
    EXPECT_LT(gameManager, spawn);
    EXPECT_NE(IndexOf("services.ResetSyncedLoading"), std::string::npos);
}

TEST_F(SceneLoadingTest, OnTheServerTheWaitEndsOnceTheMatchManagerExistsAndFailuresAreLogged)
{
    std::vector<std::string> errors;
    Vantrel::Platform::Debug::SetSink(
        [&](Vantrel::Platform::LogType type, std::string_view m)
        {
            if (type == Vantrel::Platform::LogType::Error)
                errors.emplace_back(m);
        });
    // localAgentReady stays false, so the switch finishes without an error only because a server
    // does not wait for a local agent.
    services->hasGameManager = true;
    services->isServer = true;
    SceneLoadingHandler::LoadScene("LevelEditor", std::make_shared<TestHandler>("next"));
    SceneLoadingHandler::NextSceneHandler();
    // Setting the flag after LoadScene is early enough, because the handler's Load runs in a later
    // frame, inside RunSwitch.
    std::static_pointer_cast<TestHandler>(SceneLoadingHandler::NextSceneHandler())->finishAtOnce = true;
    RunSwitch();
    EXPECT_NE(IndexOf("services.GameManagerOnLocalLoaded"), std::string::npos);
    EXPECT_TRUE(errors.empty());

    // A client whose agent lookup fails logs it and goes on.
    analytics->views = 0;
    services->isServer = false;
    services->agentThrows = true;
    auto next = std::make_shared<TestHandler>("again");
    next->finishAtOnce = true;
    SceneLoadingHandler::LoadScene("GameLobby", next);
    RunSwitch();
    EXPECT_EQ(analytics->views, 2);
    ASSERT_FALSE(errors.empty());
    // The entry joins a fixed prefix and the exception's own message with a space.
    EXPECT_EQ(errors[0], "time out waiting for local agent spawn agent lookup failed");
}

TEST_F(SceneLoadingTest, TheWaitsForTheRunnerAndThePeersEndWithTheSession)
{
    std::vector<std::string> errors;
    Vantrel::Platform::Debug::SetSink(
        [&](Vantrel::Platform::LogType type, std::string_view m)
        {
            if (type == Vantrel::Platform::LogType::Error)
                errors.emplace_back(m);
        });
    // Each row leaves one wait unsatisfied, so that only the end of the session can release it.
    struct Case
    {
        const char* what;
        bool hasGameManager; // false: the session ends while waiting for the runner; true: for the peers
    };
    for (const Case c : {Case{"runner", false}, Case{"peers", true}})
    {
        SCOPED_TRACE(c.what);
        errors.clear();
        analytics->views = 0;
        // Both rows share one services object, so every field changed by the first row is set
        // again here.
        services->sessionRunning = true;
        services->hasSyncedLoading = true;
        services->allSynced = false;
        services->hasGameManager = c.hasGameManager;
        services->localAgentReady = c.hasGameManager;
        // The log is not cleared between the rows, so the row's name in the handler's name keeps
        // their entries apart.
        auto next = std::make_shared<TestHandler>(std::string("next-") + c.what);
        next->finishAtOnce = true;
        int framesAfterWaiting = 0;
        onFrame = [&]
        {
            // The count sits last in the condition, so it goes up only in frames where the waiting
            // text is showing. The tenth such frame ends the session.
            if (!Texts().empty() && Texts().back() == "Waiting for others..." && ++framesAfterWaiting == 10)
            {
                services->sessionRunning = false;
            }
        };
        SceneLoadingHandler::LoadScene("Level", next);
        RunSwitch();
        EXPECT_EQ(analytics->views, 2) << "the sequence did not go on after the session ended";
        EXPECT_GE(framesAfterWaiting, 10);
        EXPECT_NE(IndexOf(std::string("next-") + c.what + ".NetworkSpawnReady"), std::string::npos);
        // Losing the session during the wait for peers ends it quietly, whereas losing it before
        // the local runner spawned is logged as one error.
        if (c.hasGameManager)
        {
            EXPECT_TRUE(errors.empty());
        }
        else
        {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0],
                      "time out waiting for local agent spawn the networked session ended before the "
                      "local runner spawned");
        }
    }
}

TEST_F(SceneLoadingTest, ALevelSwitchUsesTheMatchPanelAndRedrawsItWhenPlayersJoin)
{
    auto next = std::make_shared<TestHandler>("next");
    // A large count keeps the progress at about 1% per step, so the percent texts last long enough
    // for the player changes below.
    next->totalLoadCount = 100;
    // The manager exists and this is the server, so the final wait is over at once and the test
    // can concentrate on the panel.
    services->hasGameManager = true;
    services->isServer = true;
    int steps = 0;
    onFrame = [&]
    {
        if (shown.empty() || !shown.back().text.ends_with("%"))
        {
            return;
        }
        ++steps;
        // The count goes from 0 to 1 and then from 1 to 3. The second change adds two players but
        // causes one redraw, so with the first drawing UpdateUI runs 1 + 2 = 3 times.
        if (steps == 2)
        {
            services->playerCount = 1;
        }
        if (steps == 4)
        {
            services->playerCount = 3;
        }
        if (steps == 6)
        {
            next->load.TrySetResult();
        }
    };
    SceneLoadingHandler::LoadScene("Level", next);
    RunSwitch();
    ASSERT_TRUE(atUnload.has_value());
    EXPECT_TRUE(atUnload->matchShown);
    // Once when the panel is shown, then once per change of the player count.
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "panel.UpdateUI"), 3);
    for (const Shown& s : shown)
    {
        EXPECT_TRUE(s.match) << s.text;
    }
    EXPECT_EQ(shown.back().text, "Waiting for others...");
    // The general panel's label is never written during a match switch.
    EXPECT_EQ(atUnload->generalText, "");
}

TEST_F(SceneLoadingTest, ALoadingSceneWithoutATargetRunsNothing)
{
    SceneLoadingHandler::InitScene("", nullptr);
    // Loads the loading scene directly instead of through LoadScene, so its handler wakes up with
    // no switch to carry out.
    SceneManager::LoadScene(SceneLoadingHandler::kLoadingScene, Vantrel::Platform::LoadSceneMode::Additive);
    for (int i = 0; i < 5; ++i)
    {
        engine.Step(0.016f);
    }
    EXPECT_TRUE(shown.empty());
    // Compares the whole log, so any further step would fail the test. The absent "old.Release"
    // also shows that InitScene replaces a handler without releasing it.
    EXPECT_EQ(Log(), (std::vector<std::string>{"listener.on", "services.ResetGamePlayData"}));
}
