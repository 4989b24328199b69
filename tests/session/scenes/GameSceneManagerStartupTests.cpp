/*
 * Runs the title start-up from the scene manager's waking to its outcome: launch, update dialog,
 * announcement, closed server or failure popup. Fakes for the cloud services, endpoints, web view,
 * dialog and patch screen write to one shared call log, so the order of calls across them can be
 * compared. A test serves a status document or arranges a fault, then calls Create, steps until
 * the start-up has decided, and checks the analytics names, the log and the number of requests.
 * Closing a popup or dialog is done by calling the callback it left behind.
 */
#include "ContentTestServer.h"
#include "ScenesTestSupport.h"

#include "framework/ui/UIManager.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/ServerStatusReader.h"

#include <gmock/gmock.h>

#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Content::Testing::ContentTestServer;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Behaviour = ContentTestServer::Behaviour;

constexpr const char* kStatusPath = "/status/server_status.json";

// The scene manager of a title start with a recording title handler, the start-up services faked and the
// server-status document served by an HTTP server on 127.0.0.1.
class StartupTest : public ScenesTest
{
public:
    StartupTest()
    {
        // The endpoint hands out the test server's address, so every read of the status document
        // can be counted there.
        endpoints.statusUrl = server.Url(kStatusPath);
        ICloudServicesManager::SetInstance(&cloud);
        IVTServiceEndpointFactory::SetInstance(&endpoints);
        UI::IWebViewUI::SetInstance(&webView);
        UI::ICommonDialogUI::SetInstance(&dialog);
        // The version the documents' AllowedVersions are matched against in all the tests below.
        Platform::Application::SetVersion("1.4.2");
    }
    // The instances are global pointers to members of this fixture. They are cleared here because
    // the members are destroyed right after this body, and the pointers would otherwise dangle
    // into the next test.
    ~StartupTest() override
    {
        ICloudServicesManager::SetInstance(nullptr);
        IVTServiceEndpointFactory::SetInstance(nullptr);
        UI::IWebViewUI::SetInstance(nullptr);
        UI::ICommonDialogUI::SetInstance(nullptr);
    }

    // Creates the scene manager's object; it wakes, and its start-up runs on the next frame.
    GameSceneManager& Create()
    {
        Platform::GameObject& object = Platform::GameObject::Create("GameSceneManager");
        // Inactive while it is wired up: waking starts the start-up, which needs the handler, the
        // patch screen and the transfer options.
        object.SetActive(false);
        auto& created = object.AddComponent<GameSceneManager>();
        created.SetAnalytics(analytics);
        created.SetPatchUI(&patch);
        created.RegisterSceneHandler(SceneType::TITLE, title);
        Platform::Content::HttpTransferOptions options = ServerStatusReader::DefaultOptions();
        // Short limits keep the stalled server case to about two seconds at most.
        options.TotalTimeout = std::chrono::seconds(2);
        options.LowSpeedTimeSeconds = 1;
        created.SetServerStatusOptions(options);
        object.SetActive(true);
        manager = &created;
        return created;
    }

    // Runs the start-up until it has decided (an event past the check was sent, or the popup opened).
    void RunUntilDecided()
    {
        // Awake and check are sent before the outcome is known, so they do not count as a
        // decision. A non-empty call log does, which covers the start without network: it opens a
        // popup but sends no event after awake.
        StepUntil(
            [&]
            {
                for (const std::string& name : AnalyticsNames())
                {
                    if (name != "event:game_scene_manager_awake" && name != "event:server_status_check")
                    {
                        return true;
                    }
                }
                return !log.lines.empty();
            });
    }

    // A second call replaces the document, which the failure cases use to overwrite the good one.
    void Serve(std::string body) { server.Put(kStatusPath, std::move(body)); }

    ContentTestServer server;
    FakeCloudServices cloud;
    FakeEndpoints endpoints;
    FakePatchUI patch{log};
    FakeWebView webView{log};
    FakeDialog dialog{log};
    // Registered by Create, so a derived fixture can put another handler here in its constructor.
    std::shared_ptr<RecordingSceneHandler> title = std::make_shared<RecordingSceneHandler>("title", log);
    GameSceneManager* manager = nullptr;
};

// What the player sees for each status document: the analytics name after the check and the calls made.
struct DocumentCase
{
    const char* name;
    std::string document;
    // Without the event: prefix, which the test adds before comparing.
    const char* event;
    // The complete call log in order; any further call fails the case.
    std::vector<std::string> calls;
};

class StartupDocumentTest : public StartupTest, public ::testing::WithParamInterface<DocumentCase>
{
};

TEST_P(StartupDocumentTest, TheDocumentDecidesWhatThePlayerSees)
{
    const DocumentCase& c = GetParam();
    Serve(c.document);
    Create();
    RunUntilDecided();
    // The extra frames give a late second event, call or request time to show up before the exact
    // comparisons.
    Step(3);
    EXPECT_THAT(AnalyticsNames(), ElementsAre("event:game_scene_manager_awake", "event:server_status_check",
                                              std::string("event:") + c.event));
    EXPECT_THAT(log.lines, ElementsAreArray(c.calls));
    EXPECT_EQ(server.Requests(kStatusPath), 1);
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Server status file url: " + server.Url(kStatusPath)));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, StartupDocumentTest,
    ::testing::Values(
        DocumentCase{"OpenAndAllowed",
                     R"({"ServerOpen":true,"AllowedVersions":["1.4.1","1.4.2"]})",
                     "server_status_launch",
                     {"patch.Set", "title.Load", "title.Loaded"}},
        DocumentCase{"OpenVersionNotAllowed",
                     R"({"ServerOpen":true,"AllowedVersions":["1.4.20","1.4"]})",
                     "server_status_client_update",
                     {"dialog:New version is available. Please update to the latest version."}},
        DocumentCase{"OpenWithoutAllowedVersions",
                     R"({"ServerOpen":true})",
                     "server_status_client_update",
                     {"dialog:New version is available. Please update to the latest version."}},
        DocumentCase{"OpenWithEmptyAllowedVersions",
                     R"({"ServerOpen":true,"AllowedVersions":[]})",
                     "server_status_client_update",
                     {"dialog:New version is available. Please update to the latest version."}},
        DocumentCase{"Closed",
                     R"({"ServerOpen":false,"AllowedVersions":["1.4.2"]})",
                     "server_status_closed",
                     {"popup:Server is closed"}},
        DocumentCase{"EmptyObject", R"({})", "server_status_closed", {"popup:Server is closed"}},
        DocumentCase{"UrlWinsOverMessage",
                     R"({"ServerOpen":true,"ShowAnnouncement":true,"AnnouncementUrl":"https://news.example/a",
                         "AnnouncementMsg":"Maintenance"})",
                     "server_status_announcement_url",
                     {"webview:https://news.example/a"}},
        DocumentCase{
            "MessageWhenUrlEmpty",
            R"({"ServerOpen":false,"ShowAnnouncement":true,"AnnouncementUrl":"","AnnouncementMsg":"Back soon"})",
            "server_status_announcement_msg",
            {"popup:Back soon"}},
        DocumentCase{"AnnouncementWithEmptyTexts",
                     R"({"ServerOpen":true,"ShowAnnouncement":true,"AnnouncementUrl":"","AnnouncementMsg":"",
                         "AllowedVersions":["1.4.2"]})",
                     "server_status_launch",
                     {"patch.Set", "title.Load", "title.Loaded"}},
        DocumentCase{
            "TextsWithoutShowAnnouncement",
            R"({"ServerOpen":true,"AnnouncementMsg":"hidden","AllowedVersions":["1.4.2"],"Extra":{"a":1}})",
            "server_status_launch",
            {"patch.Set", "title.Load", "title.Loaded"}},
        DocumentCase{"NullMembersCountAsMissing",
                     R"({"ServerOpen":true,"AllowedVersions":null})",
                     "server_status_client_update",
                     {"dialog:New version is available. Please update to the latest version."}}),
    [](const ::testing::TestParamInfo<DocumentCase>& info) { return info.param.name; });

// Each failure ends on the failure popup, whose closing quits; nothing is downloaded or loaded.
struct FailureCase
{
    const char* name;
    // Works on the fixture from outside the class, which is why the fixture's members are public.
    std::function<void(StartupTest&)> arrange;
    // Requests the server must have seen: 0 when the start-up fails before it contacts the server,
    // 1 otherwise.
    int requests;
};

class StartupFailureTest : public StartupTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(StartupFailureTest, AFailedReadShowsTheFailurePopupAndQuitsOnClose)
{
    // A document that would launch is served first, so the failure can only come from what the
    // case arranges.
    Serve(R"({"ServerOpen":true,"AllowedVersions":["1.4.2"]})");
    // Has to run before Create, since the start-up begins on the frame after waking.
    GetParam().arrange(*this);
    Create();
    RunUntilDecided();
    EXPECT_THAT(AnalyticsNames(), ElementsAre("event:game_scene_manager_awake", "event:server_status_check",
                                              "event:server_status_fail"));
    EXPECT_THAT(log.lines, ElementsAre("popup:Failed to load server status. Please check your connection."));
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Failed to load server status: "));
    EXPECT_EQ(server.Requests(kStatusPath), GetParam().requests);
    // The popup alone must not quit; only its closing does.
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
    // Stops the test here if no popup left a callback, before the call below would use an empty
    // one.
    ASSERT_TRUE(popupClose);
    popupClose();
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
    EXPECT_FALSE(manager->IsInitialized());
}

// Error statuses, unreadable documents and broken transfers all end the same way after a single
// request, so a failed read is not tried again. The last three cases never reach the server: a URL
// that is not HTTP, cloud services that are neither ready nor starting, and no cloud services at
// all.
INSTANTIATE_TEST_SUITE_P(
    Failures, StartupFailureTest,
    ::testing::Values(
        FailureCase{"ErrorStatus",
                    [](StartupTest& t) { t.server.SetBehaviour(kStatusPath, Behaviour::Status, 503); }, 1},
        FailureCase{"NotFound",
                    [](StartupTest& t) { t.server.SetBehaviour(kStatusPath, Behaviour::Status, 404); }, 1},
        FailureCase{"NotJson", [](StartupTest& t) { t.Serve("<html>maintenance</html>"); }, 1},
        FailureCase{"NotAnObject", [](StartupTest& t) { t.Serve(R"(["ServerOpen", true])"); }, 1},
        FailureCase{"WrongMemberType", [](StartupTest& t) { t.Serve(R"({"ServerOpen":"yes"})"); }, 1},
        FailureCase{"NotUtf8", [](StartupTest& t) { t.Serve("{\"AnnouncementMsg\":\"\xff\xfe\"}"); }, 1},
        FailureCase{"Oversized",
                    [](StartupTest& t) {
                        // The padding alone is kMaxBytes long and the JSON around it adds 32
                        // bytes. The document is well formed, so its size is the only reason to
                        // refuse it.
                        t.Serve(R"({"ServerOpen":true,"Padding":")" +
                                std::string(ServerStatusReader::kMaxBytes, 'x') + "\"}");
                    },
                    1},
        FailureCase{"DroppedConnection",
                    [](StartupTest& t) { t.server.SetBehaviour(kStatusPath, Behaviour::Drop); }, 1},
        FailureCase{"StalledServer",
                    [](StartupTest& t) { t.server.SetBehaviour(kStatusPath, Behaviour::Stall); }, 1},
        FailureCase{"NotHttp", [](StartupTest& t) { t.endpoints.statusUrl = "file:///etc/passwd"; }, 0},
        FailureCase{"CloudServicesNotReady", [](StartupTest& t) { t.cloud.initialized = false; }, 0},
        FailureCase{"NoCloudServices", [](StartupTest&) { ICloudServicesManager::SetInstance(nullptr); }, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// The network is looked at before the status check: the check event is not sent and the server
// sees no request, although a launchable document is waiting there.
TEST_F(StartupTest, WithoutNetworkOnlyThePopupShowsAndItsClosingQuits)
{
    Serve(R"({"ServerOpen":true,"AllowedVersions":["1.4.2"]})");
    Platform::Application::SetInternetReachabilityOverride(Platform::NetworkReachability::NotReachable);
    Create();
    Step(5);
    EXPECT_THAT(AnalyticsNames(), ElementsAre("event:game_scene_manager_awake"));
    EXPECT_THAT(log.lines, ElementsAre("popup:Please check your network connection and\ntry again."));
    EXPECT_EQ(server.TotalRequests(), 0);
    popupClose();
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
}

TEST_F(StartupTest, TheCheckWaitsWhileTheCloudServicesStart)
{
    Serve(R"({"ServerOpen":true,"AllowedVersions":["1.4.2"]})");
    cloud.initializing = true;
    // Not initialised is a failure on its own, as the case CloudServicesNotReady shows; with
    // initializing set as well, the start-up waits instead.
    cloud.initialized = false;
    Create();
    Step(10);
    EXPECT_EQ(server.TotalRequests(), 0);
    // Both flags change between two frames, so the manager never sees services that are neither
    // starting nor ready.
    cloud.initializing = false;
    cloud.initialized = true;
    RunUntilDecided();
    EXPECT_EQ(AnalyticsNames().back(), "event:server_status_launch");
}

// Follows a launch past the decision: the handler is loaded at once and becomes current, but its
// spawn ready turn is held back by the load-complete delay.
TEST_F(StartupTest, LaunchLoadsTheFirstHandlerAndAfterTheDelayMakesItSpawnReady)
{
    Serve(R"({"ServerOpen":true,"AllowedVersions":["1.4.2"]})");
    Create();
    RunUntilDecided();
    ASSERT_THAT(log.lines, ElementsAre("patch.Set", "title.Load", "title.Loaded"));
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->SceneType(), SceneType::TITLE);
    EXPECT_EQ(manager->GetCurrentGameScene(), title);
    EXPECT_EQ(Core::SceneLoadingHandler::CurrentSceneHandler(), title);
    // The load-complete delay is one second of game time.
    Step(55);
    // 55 frames still fall short of the delay and the 10 after them go past it, so the turn is
    // pinned to a narrow window and must come exactly once.
    EXPECT_EQ(log.Count("title.NetworkSpawnReady"), 0);
    Step(10);
    EXPECT_EQ(log.Count("title.NetworkSpawnReady"), 1);
    EXPECT_TRUE(Logged(Core::eLogType::Log, "GameSceneManager.InitAsynchronously title: "));
    const auto entries = analytics->Entries();
    // back() on an empty list is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().name, "screen_view");
    std::vector<std::string> parameters;
    for (const auto& parameter : entries.back().parameters)
    {
        parameters.push_back(parameter.name);
    }
    // loading_time is checked by name only, as its value depends on the run; the other two have
    // fixed texts that are compared below.
    EXPECT_THAT(parameters, ElementsAre("screen_name", "screen_class", "loading_time"));
    EXPECT_EQ(std::get<std::string>(entries.back().parameters[0].value), "title");
    EXPECT_EQ(std::get<std::string>(entries.back().parameters[1].value), "GameScene");
    // The first handler is never given the loading sequence's other turns.
    EXPECT_EQ(log.Count("title.PreLoad") + log.Count("title.Init") + log.Count("title.TotalLoadCount"), 0);
}

// Version 1.0 does not match 1.4.2, so the update dialog opens. Its cancel button also leads to
// the store and quits, and StorePageWithPlatform adds the platform to the address as a query.
TEST_F(StartupTest, TheUpdateDialogOpensTheStorePageWithThePlatformAndQuits)
{
    Serve(R"({"ServerOpen":true,"AllowedVersions":["1.0"],"StorePageUrl":"https://store.example/vantrel",
              "StorePageWithPlatform":true})");
    Create();
    RunUntilDecided();
    ASSERT_TRUE(dialog.cancel);
    dialog.cancel();
    EXPECT_EQ(log.lines.back(), "open:https://store.example/vantrel?platform=Linux");
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
    EXPECT_TRUE(Logged(Core::eLogType::Log, "AllowedVersions: 1.0"));
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Please update to the latest version. Current version: 1.4.2"));
}

TEST_F(StartupTest, TheStorePageWithoutThePlatformFromTheConfirmButton)
{
    // AllowedVersions is left out to bring up the dialog, and StorePageWithPlatform is left out
    // too, so the address must be opened exactly as written.
    Serve(R"({"ServerOpen":true,"StorePageUrl":"https://store.example/v"})");
    Create();
    RunUntilDecided();
    dialog.confirm();
    EXPECT_EQ(log.lines.back(), "open:https://store.example/v");
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
}

TEST_F(StartupTest, AnAnnouncementReplacesTheVersionCheckAndItsClosingGoesOn)
{
    // Version 0.1 alone would ask for an update. The start still goes on to load the title, which
    // shows that the announcement takes the version check's place.
    Serve(R"({"ServerOpen":true,"ShowAnnouncement":true,"AnnouncementUrl":"https://news.example/n",
              "AllowedVersions":["0.1"]})");
    Create();
    RunUntilDecided();
    ASSERT_THAT(log.lines, ElementsAre("webview:https://news.example/n"));
    webView.close();
    StepUntil([&] { return log.Count("title.Loaded") == 1; });
    EXPECT_THAT(log.lines,
                ElementsAre("webview:https://news.example/n", "patch.Set", "title.Load", "title.Loaded"));
    // No launch event follows when the start goes on from an announcement, so its own event stays
    // the last one.
    EXPECT_EQ(AnalyticsNames().back(), "event:server_status_announcement_url");
}

TEST_F(StartupTest, AClosedServerShowsItsAnnouncementFirstThenTheClosedPopup)
{
    Serve(R"({"ServerOpen":false,"ShowAnnouncement":true,"AnnouncementMsg":"We are closed today"})");
    Create();
    RunUntilDecided();
    ASSERT_THAT(log.lines, ElementsAre("popup:We are closed today"));
    // Closing the announcement opens the closed popup at once, without a frame in between, and
    // that popup leaves its own callback in popupClose. The second call below is therefore a
    // different one, and only it quits.
    popupClose();
    EXPECT_THAT(log.lines, ElementsAre("popup:We are closed today", "popup:Server is closed"));
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
    popupClose();
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
}

// A title handler whose start-up screens are its notice: once made, the notice serves the popup, as the
// title's notice does when it wakes. It records the scene they were made in.
class NoticeMakingHandler : public RecordingSceneHandler
{
public:
    NoticeMakingHandler(CallLog& log, Tools::AnnouncementPopup::Opener notice)
        : RecordingSceneHandler("title", log), _log(log), _notice(std::move(notice))
    {
    }
    Platform::Task<void> LoadStartupScreens() override
    {
        // The active scene's name goes into the log line, so a test can tell that the screens were
        // made in the title scene and not earlier.
        _log.Add("title.LoadStartupScreens in " + Platform::SceneManager::GetActiveScene().Name());
        // From here on popups can open; before this call the fixture has left no opener in place.
        Tools::AnnouncementPopup::SetOpener(_notice);
        return Platform::Task<void>::CompletedTask();
    }

private:
    CallLog& _log;
    Tools::AnnouncementPopup::Opener _notice;
};

// The program's start: no notice stands until the title scene, with its screen root, is loaded.
class StartupBeforeTheTitleTest : public StartupTest
{
public:
    StartupBeforeTheTitleTest()
    {
        // SetOpener({}) removes the standing opener and returns it, and the handler keeps it to
        // put back later. The handler must be replaced here, before Create registers it.
        title = std::make_shared<NoticeMakingHandler>(log, Tools::AnnouncementPopup::SetOpener({}));
        Platform::SceneManager::RegisterScene("TitleScene",
                                              [](Platform::Scene)
                                              {
                                                  Platform::GameObject& root =
                                                      Platform::GameObject::Create("UIRoot");
                                                  // The root wakes only after its Top layer is set, so
                                                  // the UIManager has the layer from its first moment.
                                                  root.SetActive(false);
                                                  auto& screens = root.AddComponent<Core::UIManager>();
                                                  Platform::GameObject& top =
                                                      Platform::GameObject::Create("Top", &root.Transform());
                                                  screens.SetUILayer(Core::UILayerType::Top, top.Transform());
                                                  root.SetActive(true);
                                              });
    }
};

// The failure is known, but its popup has no opener yet: the manager first has the title make its
// start-up screens and only then shows the notice.
TEST_F(StartupBeforeTheTitleTest, AFailedCheckMakesTheTitlesNoticeOnceTheTitleStandsAndItsClosingQuits)
{
    server.SetBehaviour(kStatusPath, Behaviour::Status, 503);
    Platform::SceneManager::LoadScene("TitleScene");
    Create();
    // Waits for two lines, since the screens are logged before the popup and one line would end
    // the wait too early.
    StepUntil([&] { return log.lines.size() >= 2; });
    EXPECT_THAT(log.lines, ElementsAre("title.LoadStartupScreens in TitleScene",
                                       "popup:Failed to load server status. Please check your connection."));
    ASSERT_TRUE(popupClose);
    popupClose();
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
    EXPECT_FALSE(manager->IsInitialized());
}

TEST_F(StartupBeforeTheTitleTest, WithoutNetworkTheNoticeWaitsForTheTitleScene)
{
    Platform::Application::SetInternetReachabilityOverride(Platform::NetworkReachability::NotReachable);
    Create();
    Step(5);
    // Five frames without the title scene must leave the log empty; the notice is held back, not
    // lost, and appears once the scene is loaded below.
    EXPECT_THAT(log.lines, ElementsAre()) << "made before the title's screen root stands";
    Platform::SceneManager::LoadScene("TitleScene");
    Step(3);
    EXPECT_THAT(log.lines, ElementsAre("title.LoadStartupScreens in TitleScene",
                                       "popup:Please check your network connection and\ntry again."));
}

// The log must have no LoadStartupScreens line: those screens are made for a notice only, and a
// launch shows none.
TEST_F(StartupBeforeTheTitleTest, ALaunchMakesNoScreenAheadOfTheTitlesLoad)
{
    Serve(R"({"ServerOpen":true,"AllowedVersions":["1.4.2"]})");
    Platform::SceneManager::LoadScene("TitleScene");
    Create();
    RunUntilDecided();
    Step(3);
    EXPECT_THAT(log.lines, ElementsAre("patch.Set", "title.Load", "title.Loaded"));
}

TEST_F(StartupBeforeTheTitleTest, ATitleSceneThatNeverLoadsLeavesTheNoticeUnmadeAndSaysSo)
{
    Platform::Application::SetInternetReachabilityOverride(Platform::NetworkReachability::NotReachable);
    Create();
    // 620 frames outlast the manager's wait for the title scene. It then gives up with an error in
    // the log and makes neither screens nor popup.
    Step(620);
    EXPECT_THAT(log.lines, ElementsAre());
    EXPECT_TRUE(
        Logged(Core::eLogType::Error, "The start-up's screens have no scene to stand in: TitleScene"));
}

// Builds its own manager instead of calling Create, because it needs LOBBY as start type and must
// not register the title handler. The member manager stays null here.
TEST_F(StartupTest, AnotherStartTypeStartsNothingAndInitRunsOnce)
{
    Serve(R"({"ServerOpen":true,"AllowedVersions":["1.4.2"]})");
    Platform::GameObject& object = Platform::GameObject::Create("GameSceneManager");
    object.SetActive(false);
    auto& created = object.AddComponent<GameSceneManager>();
    created.SetStartSceneType(SceneType::LOBBY);
    auto lobby = std::make_shared<RecordingSceneHandler>("lobby", log);
    created.RegisterSceneHandler(SceneType::LOBBY, lobby);
    object.SetActive(true);
    // With a start type other than the title, waking must not read the status document or load
    // anything, even after 20 frames.
    Step(20);
    EXPECT_EQ(server.TotalRequests(), 0);
    EXPECT_FALSE(created.IsInitialized());
    EXPECT_TRUE(log.lines.empty());

    created.SetLoadCompleteDelay(0.0f);
    created.Init(true);
    // The second call must change nothing: the log below holds each of the handler's turns once.
    created.Init(true);
    Step(3);
    EXPECT_THAT(log.lines, ElementsAre("lobby.Load", "lobby.Loaded", "lobby.NetworkSpawnReady"));
    EXPECT_EQ(created.SceneType(), SceneType::LOBBY);
}

} // namespace
} // namespace Vantrel::Engine::Testing
