// The title screen's start-up from the sign-in manager's start to the lobby: the shipped title under a real
// screen manager, the sign-in manager over the local guest identity, the account refresh over gRPC to the
// scripted frontend on 127.0.0.1, the content download over HTTP from a local server serving the build's
// content, and the region chooser and the scene switch as recorded seams.
#include "app/startup/StartupPrefabs.h"
#include "backend/auth/AuthManager.h"
#include "framework/tools/AnnouncementPopup.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/IdentityErrorCode.h"
#include "platform/services/IdentityException.h"
#include "session/assets/AssetManager.h"
#include "tests/backend/frontend/FrontendFixture.h"
#include "tests/support/backend/UserStateSamples.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tests/support/ui/TitleContentServer.h"
#include "tests/support/ui/TitleScreenPrefabs.h"
#include "tests/support/ui/TitleSeamsFixture.h"
#include "tests/support/ui/WidgetDriver.h"
#include "ui/title/FrontendAccountSync.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::UI
{
namespace
{

using namespace std::chrono_literals;
using Vantrel::Testing::CallScript;

// Drives the title from its first frame to the request for the lobby, with real sign-in, account
// refresh and download code talking to local servers. A test prepares the stored preferences, the
// user and the server's answer, then calls OpenTitle, since the title decides its path as it
// starts. DownloadStarted and ReachesTheLobby step the engine through the two halves of the way
// and record the progress text as they poll. The asset manager belongs to the process and outlasts
// a test, so the fixture creates it in the title scene and waits for its download before leaving.
constexpr const char* kTitleSyncPath = "/frontend.Sync/Sync";

// The local guest, except that anonymous sign-in fails.
class RefusingAnonymousIdentity final : public Platform::Services::IIdentityService
{
public:
    // Only a reference is kept, so the wrapped identity has to outlive this object.
    explicit RefusingAnonymousIdentity(Platform::Services::IIdentityService& inner) : _inner(inner) {}

    std::optional<Platform::Services::IdentityUser> CurrentUser() const override
    {
        return _inner.CurrentUser();
    }
    Platform::Task<Platform::Services::IdentityUser> SignInAnonymously() override
    {
        // Thrown inside a coroutine, the exception goes to the returned task and reaches the
        // caller when it awaits, as a failing service would report it, not at the call itself.
        throw Platform::Services::IdentityException(Platform::Services::IdentityErrorCode::StorageFailed,
                                                    "the identity service cannot be reached");
        // Not reached, but the co_return is what makes this function a coroutine; without it the
        // throw would leave the call directly.
        co_return Platform::Services::IdentityUser{};
    }
    Platform::Task<Platform::Services::IdentityUser>
    SignInWithCredential(Platform::Services::IdentityCredential credential) override
    {
        return _inner.SignInWithCredential(std::move(credential));
    }
    Platform::Task<Platform::Services::IdentityUser>
    LinkWithCredential(Platform::Services::IdentityCredential credential) override
    {
        return _inner.LinkWithCredential(std::move(credential));
    }
    Platform::Task<std::string> GetIdToken(bool forceRefresh) override
    {
        return _inner.GetIdToken(forceRefresh);
    }
    void SignOut() override { _inner.SignOut(); }
    Platform::Event<>& TokenChanged() override { return _inner.TokenChanged(); }

private:
    Platform::Services::IIdentityService& _inner;
};

// The fixture replaces several process-wide instances, so the constructor installs them and the
// destructor takes them out again while the members they point to still exist.
class TitleStartupFixture : public Engine::Testing::FrontendFixture
{
protected:
    TitleStartupFixture()
    {
        // Notices are recorded and reported as closed at once, so no flow stops to wait for a
        // popup.
        previousOpener = Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                notices.push_back(message);
                return Platform::Task<void>::CompletedTask();
            });
        Vantrel::Testing::RegisterTitleScreenPrefabs(VANTREL_CONTENT_DIR, {"TitleUI"});
        // The shader textures' template the download instantiates, as shipped.
        const std::filesystem::path prefabs =
            std::filesystem::path(content->RuntimePath()) / "startup_prefabs";
        std::filesystem::create_directories(prefabs);
        // Overwriting lets the copy succeed when the folder already holds the template.
        std::filesystem::copy_file(
            std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" / "shaderglobaltexture.json",
            prefabs / "shaderglobaltexture.json", std::filesystem::copy_options::overwrite_existing);
        Platform::Content::ContentPrefabs::Options options;
        options.Classes = Engine::StartupPrefabs::ComponentClasses();
        Platform::Content::ContentPrefabs::LoadFolder(*content, prefabs, options);
        // The process's asset manager, made in the title scene as in the game (elsewhere it would run a
        // download of its own), with the served catalog's keys to fetch.
        Platform::SceneManager::RegisterScene(Engine::AssetManager::kTitleSceneName, [](Platform::Scene) {});
        Platform::SceneManager::LoadScene(Engine::AssetManager::kTitleSceneName);
        engine.Step(0.016f);
        contentServer.Load(*content);
        UI::Lobby::IRegionsUI::SetInstance(&regions);
        Engine::IGameSceneManager::SetInstance(&scenes);
    }
    ~TitleStartupFixture() override
    {
        if (title != nullptr)
        {
            // The title's tasks use the seams, the client and the sign-in manager, so they have to
            // end before any of those is taken away. A test that clears the title pointer skips
            // this wait.
            StepUntilTrue([this] { return Settled(title->GoToLobbyTask()) && Settled(title->SignInTask()); });
        }
        // A download left running would carry on into the next test, after this fixture's content
        // server is gone.
        StepUntilTrue([] { return !Engine::AssetManager::Instance().IsDownloading(); });
        Engine::IGameSceneManager::SetInstance(nullptr);
        UI::Lobby::IRegionsUI::SetInstance(nullptr);
        Tools::AnnouncementPopup::SetOpener(previousOpener);
    }
    // Whether the download has started; the title's progress text is recorded on the way.
    bool DownloadStarted()
    {
        // Recording is a side effect of the polled condition: evaluated between frames, it sees
        // the texts as they change. It reads through the driver, so OpenTitle must have run.
        RecordLoadingText();
        return SentEvent("start_download");
    }
    void RecordLoadingText()
    {
        const std::string text = driver->Text("TitleUI/LoadingText");
        // Only changes are kept, so "10%", "10%", "20%" over three polls is stored as two entries.
        if (loadingTexts.empty() || loadingTexts.back() != text)
        {
            loadingTexts.push_back(text);
        }
    }
    // The texts the download showed: "Checking files", then whole percentages that only grow.
    void ExpectTheDownloadsProgressTexts() const
    {
        // Texts shown before the download's first one are skipped, as they need not be
        // percentages.
        const auto start = std::find(loadingTexts.begin(), loadingTexts.end(), TitleUI::CheckingFilesText);
        ASSERT_NE(start, loadingTexts.end());
        int previous = -1;
        for (auto text = start + 1; text != loadingTexts.end(); ++text)
        {
            int percent = -1;
            char sign = 0;
            // For "30%" sscanf fills in 30 and '%' and returns 2; a text that does not start with
            // a number returns 0 and ends the check here.
            ASSERT_EQ(std::sscanf(text->c_str(), "%d%c", &percent, &sign), 2) << *text;
            EXPECT_EQ(sign, '%') << *text;
            // The previous value starts at -1, so a first "0%" passes; from then on a lower number
            // than the one before fails.
            EXPECT_GE(percent, previous) << *text;
            EXPECT_LE(percent, 100) << *text;
            previous = percent;
        }
        EXPECT_GT(previous, 0) << "the download reported its progress";
    }
    // The download ends, the player confirms a region in the chooser and the title asks for the lobby.
    bool ReachesTheLobby()
    {
        if (!StepUntilTrue(
                [this]
                {
                    RecordLoadingText();
                    return regions.opened == 1;
                }))
        {
            // Without an opened chooser there is no callback to call, so a timeout has to return
            // before the next line.
            return false;
        }
        regions.closeCallBack_();
        // No frame runs after the callback, so the event and the lobby request must both be there
        // by the time it returns.
        return SentEvent("finish_download") && scenes.Count(Engine::SceneType::LOBBY) == 1;
    }
    // An invalid task belongs to a step that was not started, so there is nothing to wait for.
    static bool Settled(const Platform::Task<void>& task) { return !task.IsValid() || task.IsCompleted(); }

    // Loads the title as the title scene does, with the given sign-in manager, and lets it start.
    void OpenTitle(Engine::AuthManager& signIn)
    {
        // The asset manager's own start (no text tables here) reports on its own first.
        StepFor(100ms);
        // Emptied so that SignInNotices counts only what is reported once the title is open.
        notices.clear();
        title = &screens.Load<TitleUI>("ui/title/TitleUI", "TitleUI", Core::UILayerType::Bottom);
        TitleServices services;
        // The title gets a plain pointer, so the manager passed in has to live until the title's
        // tasks have ended.
        services.Auth = &signIn;
        services.Accounts = std::make_shared<FrontendAccountSync>(*client);
        services.Analytics = &analytics;
        // The services go in after Load but before the first frame below, so the title's start
        // already finds them.
        title->SetServices(std::move(services));
        driver = std::make_unique<Vantrel::Testing::WidgetDriver>(
            engine, screens.Layer(Core::UILayerType::Bottom), [this] { engine.Step(0.016f); });
        engine.Step(0.016f);
    }
    bool Shown(const char* path) { return driver->Shown(std::string("TitleUI/") + path); }
    bool SentEvent(const std::string& name) const
    {
        // One local copy is searched, so begin and end belong to the same list.
        const auto entries = analytics.Entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& entry) { return entry.kind == "event" && entry.name == name; });
    }
    // Counts only notices with the sign-in failure key, over the time since OpenTitle, so a second
    // failure makes it 2.
    int SignInNotices() const
    {
        return static_cast<int>(
            std::count(notices.begin(), notices.end(), Engine::AuthManager::FailedToSignInKey));
    }
    void AnswerSync()
    {
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = Vantrel::Testing::UserStateSamples::Accepted();
        // Set as the default answer for the path, so it has to be in place before the title's
        // refresh calls the server.
        server.SetDefault(kTitleSyncPath, CallScript().Answer(synced));
    }

    Vantrel::Testing::TitleContentServer contentServer{VANTREL_BUILT_CONTENT_DIR};
    std::vector<std::string> loadingTexts;
    Vantrel::Testing::TitleRegionsSeam regions;
    Vantrel::Testing::TitleScenesSeam scenes;
    Tools::AnnouncementPopup::Opener previousOpener;
    std::vector<std::string> notices;
    Vantrel::Testing::ScreenManagerRoot screens;
    TitleUI* title = nullptr;
    // Declared last and so destroyed first, before the screens whose layer it reads.
    std::unique_ptr<Vantrel::Testing::WidgetDriver> driver;
};

TEST_F(TitleStartupFixture, AFirstLaunchSignsInAnonymouslyThenRefreshesAndDownloads)
{
    AnswerSync();
    // The times before and after the start bracket the stored one, so the test needs no fixed
    // clock. They are cut to whole seconds like the stored value, so all three may be equal.
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    OpenTitle(*auth);
    ASSERT_TRUE(StepUntilTrue([&] { return DownloadStarted(); }));
    const auto after =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();

    // The default of -1 makes a missing key fail the comparison with the earlier time.
    const int launched = Platform::PlayerPrefs::GetInt(TitleUI::LaunchedOnceKey, -1);
    EXPECT_GE(launched, before);
    EXPECT_LE(launched, after) << "Unix seconds of the first start";
    for (const char* event : {"first_launch_title_ui", "anonymous_signin", "go_to_lobby_signedin"})
    {
        EXPECT_TRUE(SentEvent(event)) << event;
    }
    EXPECT_FALSE(SentEvent("returning_user"));
    EXPECT_TRUE(auth->HasSignedInUser());
    EXPECT_EQ(server.Calls(kTitleSyncPath).size(), 1u);
    EXPECT_EQ(loadingTexts.back(), TitleUI::CheckingFilesText) << "as the download starts";
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_FALSE(Shown("AppleButton"));
    EXPECT_TRUE(ReachesTheLobby());
    // Checked after ReachesTheLobby, because the percentages are recorded while that function
    // waits.
    ExpectTheDownloadsProgressTexts();
    EXPECT_GE(contentServer.Requests("/android/data/gamedata.asset"), 1) << "the tables came over HTTP";
}

TEST_F(TitleStartupFixture, AReturningDeviceWithoutAUserOffersSignInAndPlaySignsInAnonymously)
{
    AnswerSync();
    // A stored value before the title opens is what makes this a returning device; a known number
    // lets the test see that it is not overwritten.
    Platform::PlayerPrefs::SetInt(TitleUI::LaunchedOnceKey, 1700000000);
    OpenTitle(*auth);
    ASSERT_TRUE(StepUntilTrue([&] { return Shown("PlayButton"); }));
    EXPECT_TRUE(Shown("GoogleSignin"));
    EXPECT_FALSE(Shown("AppleButton")) << "the Apple button is never shown";
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(TitleUI::LaunchedOnceKey), 1700000000) << "written once only";
    // Frames pass without a click, to show that the title does not sign in by itself while it
    // offers the buttons.
    StepFor(200ms);
    EXPECT_FALSE(auth->HasSignedInUser()) << "the player chooses";
    // Calls without a path covers the whole server, so no request of another kind went out either.
    EXPECT_TRUE(server.Calls().empty());

    driver->Click("TitleUI/PlayButton");
    ASSERT_TRUE(StepUntilTrue([&] { return DownloadStarted(); }));
    EXPECT_TRUE(auth->HasSignedInUser());
    EXPECT_EQ(server.Calls(kTitleSyncPath).size(), 1u);
    EXPECT_FALSE(SentEvent("first_launch_title_ui"));
    EXPECT_TRUE(ReachesTheLobby());
}

TEST_F(TitleStartupFixture, ASavedUserGoesStraightOnAndAFailedRefreshStillDownloads)
{
    SignIn();
    MakeClient(); // a relaunch: the identity kept its user
    // The new manager has to know its user before the title opens, or the title would start as if
    // nobody were signed in.
    ASSERT_TRUE(StepUntilTrue([&] { return auth->UserInitialized(); }));
    Platform::PlayerPrefs::SetInt(TitleUI::LaunchedOnceKey, 1700000000);
    // The server reads the request and then fails the call, so the refresh ends with an error
    // status instead of an answer.
    server.SetDefault(kTitleSyncPath, CallScript().ReadAll().Fail(grpc::StatusCode::INTERNAL, "sync broke"));
    OpenTitle(*auth);
    ASSERT_TRUE(StepUntilTrue([&] { return DownloadStarted(); }));
    EXPECT_TRUE(SentEvent("returning_user"));
    EXPECT_TRUE(SentEvent("go_to_lobby_signedin"));
    EXPECT_FALSE(SentEvent("anonymous_signin"));
    EXPECT_TRUE(Logged("Sync Error occured : "));
    // Only some call is required, which leaves open how often a failing refresh is tried.
    EXPECT_FALSE(server.Calls(kTitleSyncPath).empty());
    EXPECT_TRUE(ReachesTheLobby());
    EXPECT_FALSE(Shown("PlayButton")) << "no button is shown on the way";
}

TEST_F(TitleStartupFixture, AFailedFirstLaunchSignInShowsTheButtonsAndANoticeAndPlayTriesAgain)
{
    AnswerSync();
    // Declared before the manager that refers to it, so it is destroyed after it.
    RefusingAnonymousIdentity refusing(*identity);
    Engine::AuthManager refusingAuth(Engine::AuthServices{refusing,
                                                          cloud,
                                                          analytics,
                                                          messaging,
                                                          crashReporter,
                                                          ads,
                                                          {},
                                                          [this] { return now; },
                                                          {},
                                                          "device",
                                                          false});
    // The manager's own start has to be over before OpenTitle, so that the title's failed sign-in
    // is the only failure under test.
    ASSERT_TRUE(StepUntilTrue([&] { return refusingAuth.UserInitialized(); }));
    OpenTitle(refusingAuth);
    ASSERT_TRUE(StepUntilTrue([&] { return Shown("PlayButton"); }))
        << "the title is never left without a way on";
    EXPECT_TRUE(Shown("GoogleSignin"));
    EXPECT_EQ(SignInNotices(), 1);
    // A failed sign-in must stop at the buttons and not run on into the download.
    EXPECT_FALSE(SentEvent("start_download"));

    driver->Click("TitleUI/PlayButton");
    // The count includes the first failure, so 2 means that the click led to exactly one more
    // attempt and notice.
    ASSERT_TRUE(StepUntilTrue([&] { return SignInNotices() == 2; })) << "play signs in again";
    EXPECT_TRUE(Shown("PlayButton"));
    // The sign-in task still uses the local manager, which is destroyed when the test body ends.
    ASSERT_TRUE(StepUntilTrue([&] { return Settled(title->SignInTask()); }));
    // With the pointer cleared, the fixture's destructor leaves the title's tasks alone; by then
    // the local manager no longer exists.
    title = nullptr; // the refusing manager goes first
}

TEST_F(TitleStartupFixture, ARefreshPastItsDeadlineStillDownloads)
{
    SignIn();
    Platform::PlayerPrefs::SetInt(TitleUI::LaunchedOnceKey, 1700000000);
    // The answer below takes 5 s against a deadline of 300 ms, so the client gives up long before
    // it comes, and the wait for the download need not last the full delay.
    client->SetCallDeadline(300ms);
    frontend::SyncResponse synced;
    *synced.mutable_userstate() = Vantrel::Testing::UserStateSamples::Accepted();
    server.SetDefault(kTitleSyncPath, CallScript().Delay(5s).Answer(synced));
    OpenTitle(*auth);
    ASSERT_TRUE(StepUntilTrue([&] { return DownloadStarted(); }));
    // A missed deadline is logged in the same way as a refresh the server refused.
    EXPECT_TRUE(Logged("Sync Error occured : "));
    EXPECT_EQ(loadingTexts.back(), TitleUI::CheckingFilesText) << "as the download starts";
    EXPECT_TRUE(ReachesTheLobby());
}

TEST_F(TitleStartupFixture, GoogleSignInWithoutGoogleLeavesTheButtonsAsTheyWere)
{
    Platform::PlayerPrefs::SetInt(TitleUI::LaunchedOnceKey, 1700000000);
    OpenTitle(*auth);
    ASSERT_TRUE(StepUntilTrue([&] { return Shown("PlayButton"); }));
    driver->Click("TitleUI/GoogleSignin/GoogleButton");
    // The expected outcome is that nothing changes, so there is no condition to wait for and a
    // fixed time is stepped instead.
    StepFor(100ms);
    // The event marks the attempt, so it is sent even though no user comes of it.
    EXPECT_TRUE(SentEvent("google_signin"));
    EXPECT_TRUE(Shown("GoogleSignin"));
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_FALSE(auth->HasSignedInUser());
    EXPECT_EQ(SignInNotices(), 0) << "the sign-in manager reports a failed Google sign-in itself";
    // Without a signed-in user the title must not start the account refresh, so the server sees no
    // call.
    EXPECT_TRUE(server.Calls().empty());
}

} // namespace
} // namespace Vantrel::UI
