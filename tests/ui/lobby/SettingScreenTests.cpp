// The settings screen in the lobby: options reach the player preferences only when a slider is released
// (never while the screen fills its controls at creation), and sign-out, account deletion and a region change
// all run the account reset in its order and return to the title signed out; a failed deletion changes
// nothing. The deletion goes over gRPC to the scripted server on 127.0.0.1.
#include "app/startup/FrontScreenServices.h"
#include "tests/support/ui/GameConfigOverride.h"
#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/GameOptionSaveData.h"
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/IClipboard.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/hud/InGameSettingUI.h"
#include "ui/lobby/RegionSlotUI.h"
#include "ui/lobby/RegionsUI.h"
#include "ui/lobby/SettingUI.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

// The full gRPC method name, under which the scripted server keeps its answers and counts its
// calls.
constexpr const char* kSettingDeleteCall = "/frontend.UserData/DeleteUser";
constexpr const char* kSettingGlobalSlider = "Center/SettingUI/Panel/Volumes/Global";
constexpr const char* kSettingSoundSlider = "Center/SettingUI/Panel/Volumes/Sound";
constexpr const char* kSettingUltraQuality = "Center/SettingUI/Panel/Graphics/Ultra";
constexpr const char* kSettingSignOut = "Center/SettingUI/Panel/Account/SignOut";
constexpr const char* kSettingDelete = "Center/SettingUI/Panel/Account/DeleteAccount";
constexpr const char* kSettingRegion = "Center/SettingUI/Panel/Account/RegionButton";
constexpr const char* kSettingRegionText = "Center/SettingUI/Panel/Account/RegionButton/Label";
constexpr const char* kSettingUuid = "Center/SettingUI/Panel/Account/UUID/Label";
constexpr const char* kSettingDialogConfirm = "Top/CommonDialogUI/Panel/ConfirmButton";
constexpr const char* kSettingRegionSelect = "Top/RegionsUI/Panel/SelectButton";
constexpr const char* kSettingNotice = "Top/AnnouncementUI/Panel/Message";
constexpr const char* kOptionsPref = "GameOptionData";
constexpr const char* kSettingExitGame = "Center/SettingUI/Panel/ExitGameButton";
constexpr const char* kSettingJoystick = "Center/SettingUI/Panel/Controls/Joystick";
constexpr const char* kSettingAutoRun = "Center/SettingUI/Panel/Controls/AutoRun";
constexpr const char* kQuitQuestion = "Top/InGameSettingUI/Panel/Desc";
constexpr const char* kQuitConfirmLabel = "Top/InGameSettingUI/Panel/ReturnToLobby/Label";
// The input types as the options store them. The settings screen offers auto-run and the joystick;
// the six-button layout has no toggle among the controls used here.
constexpr std::int32_t kSixButtons = 0;
constexpr std::int32_t kAutoRun = 1;
constexpr std::int32_t kJoystick = 2;

// What the account reset had done when the tutorial was told of the sign-out, and when the identity token
// went.
struct ResetSnapshot
{
    // The fields are read together in the middle of the reset, and comparing two snapshots gives
    // the order of the steps. The region is optional because an option that was never set differs
    // from one set to an empty string, which is what a sign-out leaves.
    bool titleRequested = false;
    bool accountEmptied = false;
    std::optional<std::string> region;
    bool nameCleared = false;
};

// Takes its snapshot inside the sign-out call itself, when the reset is half done; read
// afterwards, the state would show all steps finished and nothing about their order.
class ResetTutorialRecorder final : public Engine::ITutorialInvoker
{
public:
    // Each step counts as completed and none can be started, so no tutorial begins while a case is
    // pressing buttons.
    bool IsCompleted(Engine::TutorialStep) const override { return true; }
    bool TryStartTutorial(Engine::TutorialStep) override { return false; }
    void RequestTutorialComplete(Engine::TutorialStep) override {}
    void OnSignOut() override { seen.push_back(snapshot()); }

    // Must be set before the recorder is installed: calling an empty std::function throws.
    std::function<ResetSnapshot()> snapshot;
    std::vector<ResetSnapshot> seen;
};

class SettingScreen : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        // Options left by an earlier case would make the checks for a missing key meaningless, so
        // the key goes before the lobby creates its screens.
        Platform::PlayerPrefs::DeleteKey(kOptionsPref);
        // A stored name and an accepted policy give the reset something to clear; both are checked
        // at its end.
        Platform::PlayerPrefs::SetString(UI::SettingUI::kUserNamePref, "Runner");
        Platform::PlayerPrefs::SetInt(UI::SettingUI::kAgreePolicyPref, 1);
        EnterLobby();
        // Every lobby load has the hub's daily puzzle panel sync the account from the server: the case's
        // account is set once that sync is in, as a signed-in player's would be.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        Account().SetUserId("me");
        // The snapshot function is in place before the recorder becomes reachable.
        tutorial.snapshot = [this] { return Snapshot(); };
        Engine::ITutorialInvoker::SetInstance(&tutorial);
    }
    void TearDown() override
    {
        // A case's opener refers to variables local to that case, so it must not outlive it.
        Platform::Application::SetUrlOpener({});
        Engine::ITutorialInvoker::SetInstance(nullptr);
        // The subscription captures this fixture and has to end before the fixture does. It exists
        // only if the case called WatchSignOut, hence the flag. The base tears down last, because
        // auth is still needed here.
        if (watching)
        {
            auth->TokenCleared().Unsubscribe(signOutWatch);
        }
        LobbyScreenFixture::TearDown();
    }

    // Gives the concrete manager behind the interface. It is dereferenced without a check, so it
    // may be called only while that manager is installed.
    static Engine::UserDataManager& Accounts()
    {
        return *dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
    }
    static Engine::UserData& Account() { return *Accounts().HeldUserData(); }
    static Engine::GameOptionSaveData& Options()
    {
        // The options are loaded at the first use if nothing has loaded them yet, so a case can
        // set one before the settings screen is opened.
        if (Accounts().GameOptions() == nullptr)
        {
            Accounts().LoadGameOptionData();
        }
        return *Accounts().GameOptions();
    }

    ResetSnapshot Snapshot() const
    {
        ResetSnapshot s;
        // The null check comes first, because two missing scenes would otherwise compare as equal
        // and count as the title having been requested.
        s.titleRequested =
            sceneManager->GetCurrentGameScene() != nullptr &&
            sceneManager->GetCurrentGameScene() == sceneManager->GetGameScene(Engine::SceneType::TITLE);
        // The held account is tested before its id is read. It counts as emptied when the object
        // is still there and its id is gone.
        s.accountEmptied = Accounts().HeldUserData() && Accounts().HeldUserData()->UserId().empty();
        s.region = Options().SelectedRegion();
        // SetUp stored "Runner", so an empty name here means that the reset has reached the
        // preferences.
        s.nameCleared = Platform::PlayerPrefs::GetString(UI::SettingUI::kUserNamePref) == "";
        return s;
    }

    void OpenSettings()
    {
        // Two frames follow the opening, so that the controls are in place before a case reads or
        // presses them.
        ScreenManager().OpenUI<UI::SettingUI>();
        Step(2);
    }
    Platform::Vector2 Middle(const char* path) { return Screens().ScreenCenter(path); }

    // Waits for the title and checks the reset's end state.
    void ExpectResetTo(const std::string& region)
    {
        // Waits until more scene loads have finished than when WatchSignOut took its count.
        // WatchSignOut must therefore be called before the press that starts the reset.
        ASSERT_TRUE(StepUntilTrue([&] { return services->finished > finishedBefore; }));
        EXPECT_EQ(sceneManager->SceneType(), Engine::SceneType::TITLE);
        EXPECT_FALSE(auth->HasSignedInUser());
        EXPECT_EQ(Options().SelectedRegion(), std::optional<std::string>(region));
        // The fallback "unset" tells an empty stored name from a missing key: the name is kept as
        // an empty string, while the policy key on the next line is removed altogether.
        EXPECT_EQ(Platform::PlayerPrefs::GetString(UI::SettingUI::kUserNamePref, "unset"), "");
        EXPECT_FALSE(Platform::PlayerPrefs::HasKey(UI::SettingUI::kAgreePolicyPref));

        // The two snapshots give the order: title requested, token cleared, account emptied,
        // region written, tutorial told, preferences cleared. The size is asserted first because
        // the entry is read right after.
        ASSERT_EQ(tutorial.seen.size(), 1u) << "the tutorial is told once";
        const ResetSnapshot& atTutorial = tutorial.seen[0];
        EXPECT_TRUE(atTutorial.titleRequested);
        EXPECT_TRUE(atTutorial.accountEmptied);
        EXPECT_EQ(atTutorial.region, std::optional<std::string>(region));
        EXPECT_FALSE(atTutorial.nameCleared) << "the preferences are the last step";

        // The sign-out must also happen once only. At that moment the title is already requested
        // while the account still has its id.
        ASSERT_EQ(atSignOut.size(), 1u);
        EXPECT_TRUE(atSignOut[0].titleRequested) << "the title scene is asked for first";
        EXPECT_FALSE(atSignOut[0].accountEmptied) << "the account is emptied after the sign-out";
    }

    void WatchSignOut()
    {
        // The count is taken before the reset begins; taken later, it could already include the
        // title's load and the wait would not end.
        finishedBefore = services->finished;
        signOutWatch = auth->TokenCleared().Subscribe([this] { atSignOut.push_back(Snapshot()); });
        watching = true;
    }

    // The start-up's hand-over of the sign-in manager to the screens made from here on.
    Engine::FrontScreenServices frontScreens{*auth, *client, nullptr};
    ResetTutorialRecorder tutorial;
    std::vector<ResetSnapshot> atSignOut;
    // The id means something only while the flag below is set, since a default id cannot be told
    // from a real one.
    Platform::Event<>::SubscriptionId signOutWatch{};
    bool watching = false;
    int finishedBefore = 0;
};

TEST_F(SettingScreen, OptionsReachThePreferencesOnlyWhenASliderIsReleasedAndNeverAtCreation)
{
    // The lobby has already created the settings screen without opening it, and setting its
    // sliders and toggles to the stored values must not count as a change by the player.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(kOptionsPref))
        << "filling the controls at creation wrote the options";
    EXPECT_FALSE(ScreenManager().GetUI<UI::SettingUI>()->Initialized());
    OpenSettings();
    EXPECT_EQ(Screens().Text(kSettingUuid), "UUID: " + auth->Uid());

    // The value reaches the options at once, as a whole number: 57.8 becomes 57 and is not rounded
    // to 58. Only the preferences wait for the release.
    Screens().Get<Platform::Slider>(kSettingGlobalSlider).SetValue(57.8f);
    EXPECT_EQ(Options().GlobalVolume(), 57) << "the fraction is dropped";
    // One slider drives two options, the sound and the interface sound, both 33 here.
    Screens().Get<Platform::Slider>(kSettingSoundSlider).SetValue(33.9f);
    EXPECT_EQ(Options().SoundVolume(), 33);
    EXPECT_EQ(Options().UiSoundVolume(), 33);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(kOptionsPref)) << "moving a slider saves nothing";

    // A press on the slider moves it under the pointer; the release saves.
    Screens().PressAt(Middle(kSettingGlobalSlider));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(kOptionsPref));
    // The value under the pointer depends on the slider's layout, so it is read and not assumed;
    // the release must save exactly this one.
    const std::int32_t pressed = Options().GlobalVolume();
    Screens().ReleasePointer();
    ASSERT_TRUE(Platform::PlayerPrefs::HasKey(kOptionsPref));
    const auto saved = nlohmann::json::parse(Platform::PlayerPrefs::GetString(kOptionsPref));
    EXPECT_EQ(saved.at("_globalVolume").get<int>(), pressed);
    // The release of one slider writes the options as a whole, so the sound volume moved earlier
    // without a save is in there too.
    EXPECT_EQ(saved.at("_soundVolume").get<int>(), 33);

    // A quality toggle saves at once, through its option's own setter.
    Platform::PlayerPrefs::DeleteKey(kOptionsPref);
    // If the quality were Ultra already, the press would change nothing and the check after it
    // would prove nothing.
    ASSERT_NE(Options().GameQuality(), Engine::GameQuality::Ultra);
    Screens().Click(kSettingUltraQuality);
    EXPECT_EQ(Options().GameQuality(), Engine::GameQuality::Ultra);
    EXPECT_TRUE(Platform::PlayerPrefs::HasKey(kOptionsPref));
}

TEST_F(SettingScreen, ATapOnTheUserIdCopiesItAndSaysSo)
{
    OpenSettings();
    // Known text goes in first, so an id left on the clipboard by something else cannot make the
    // case pass.
    Platform::IClipboard::Instance().SetText("before");
    Screens().Click("Center/SettingUI/Panel/Account/UUID");
    EXPECT_EQ(Platform::IClipboard::Instance().GetText(), auth->Uid());
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    EXPECT_EQ(Screens().Text(kSettingNotice),
              "<color=green><b>" + auth->Uid() + "</color></b>\ncopied to clipboard");
}

TEST_F(SettingScreen, TheLinkButtonIsUsableOnlyForAnAnonymousUserAndShowsALinkedUsersAddress)
{
    using Platform::Services::IdentityUser;
    const std::string connect = Engine::Data::LocalizationKeyExtension::Get(
        Engine::Data::LocalizationKey::SETTING_CONNECT_WITH_GOOGLE);
    ASSERT_FALSE(connect.empty());
    // The look is the pair of usable and label. The button can be pressed with nobody signed in or
    // with an anonymous user, and is disabled for any other. An address replaces the label when
    // there is one; the last case has none and keeps the usual label on a disabled button.
    const struct
    {
        const char* name;
        std::optional<IdentityUser> user;
        UI::SettingUI::ConnectButtonLook look;
    } cases[] = {
        {"NobodySignedIn", std::nullopt, {true, connect}},
        {"Anonymous", IdentityUser{"u1", "", "", true}, {true, connect}},
        {"LinkedToGoogle", IdentityUser{"u2", "ann@example.org", "Ann", false}, {false, "ann@example.org"}},
        {"NeitherAnonymousNorWithAnAddress", IdentityUser{"u3", "", "", false}, {false, connect}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(UI::SettingUI::ConnectButtonFor(c.user), c.look) << c.name;
    }

    // The local guest signs in anonymously: the press reaches the platform's Google sign-in, which this
    // platform lacks, and the button stays as it was.
    OpenSettings();
    // The rest of the case needs an anonymous user: for a linked one the button would be disabled
    // and the press would not reach the sign-in.
    ASSERT_TRUE(auth->User().has_value() && auth->User()->IsAnonymous);
    constexpr const char* button = "Center/SettingUI/Panel/Account/ConnectGoogle";
    EXPECT_TRUE(Screens().Get<Platform::Button>(button).Interactable());
    EXPECT_EQ(Screens().Text("Center/SettingUI/Panel/Account/ConnectGoogle/Label"), connect);
    const std::string before = auth->Uid();
    Screens().Click(button);
    Step(2);
    EXPECT_TRUE(LoggedAt(Platform::LogType::Error, "Google sign-in is not available"));
    // The failed sign-in must leave the guest as it was, with the same id and not a new anonymous
    // one.
    EXPECT_TRUE(auth->HasSignedInUser());
    EXPECT_EQ(auth->Uid(), before);
    EXPECT_TRUE(Screens().Get<Platform::Button>(button).Interactable());
    EXPECT_EQ(Screens().Text("Center/SettingUI/Panel/Account/ConnectGoogle/Label"), connect);
}

TEST_F(SettingScreen, SigningOutRunsTheResetInOrderAndClearsTheRegion)
{
    // The region is set before the screen opens, because its label is checked right after the
    // opening. The label is looked up under "region_" followed by the stored region.
    Options().SetSelectedRegion("asia");
    OpenSettings();
    EXPECT_EQ(Screens().Text(kSettingRegionText),
              Engine::Data::LocalizationManager::Instance().Get("region_asia"));
    // The watch starts before the button is pressed, and the empty tutorial list then shows that
    // the press alone, without the dialog's confirmation, resets nothing.
    WatchSignOut();
    Screens().Click(kSettingSignOut);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    EXPECT_TRUE(tutorial.seen.empty()) << "nothing happens before the confirmation";
    Screens().Click(kSettingDialogConfirm);
    ExpectResetTo("");
}

TEST_F(SettingScreen, ADeletedAccountIsSignedOutAndAFailedDeletionKeepsThePlayerSignedIn)
{
    // The failure is the default answer, so a repeated request would be refused as well.
    server.SetDefault(kSettingDeleteCall, CallScript().Fail(grpc::StatusCode::INTERNAL, "refused"));
    Options().SetSelectedRegion("usa");
    OpenSettings();
    // One watch covers both attempts. The first must leave its list empty, which lets
    // ExpectResetTo demand exactly one sign-out after the second.
    WatchSignOut();
    Screens().Click(kSettingDelete);
    Screens().Click(kSettingDialogConfirm);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    EXPECT_EQ(Screens().Text(kSettingNotice),
              Engine::Data::LocalizationKeyExtension::Get(
                  Engine::Data::LocalizationKey::ERROR_MSG_FAILED_TO_DELETE_ACCOUNT));
    // A few more frames are given, so that a reset started by mistake would have time to show
    // before the checks that nothing changed.
    Step(3);
    EXPECT_TRUE(auth->HasSignedInUser());
    EXPECT_EQ(sceneManager->SceneType(), Engine::SceneType::LOBBY);
    EXPECT_EQ(Account().UserId(), "me");
    EXPECT_EQ(Options().SelectedRegion(), std::optional<std::string>("usa"));
    EXPECT_EQ(Platform::PlayerPrefs::GetString(UI::SettingUI::kUserNamePref), "Runner");
    EXPECT_TRUE(tutorial.seen.empty());
    EXPECT_TRUE(atSignOut.empty());
    // The failure notice is closed before the settings are pressed again.
    ScreenManager().CloseUI<UI::AnnouncementUI>();
    Step();
    // The refused deletion may have taken more than one call, so the count is kept, and the
    // successful one is checked as exactly one call more.
    const std::size_t failedCalls = server.Calls(kSettingDeleteCall).size();
    ASSERT_GE(failedCalls, 1u);

    server.SetDefault(kSettingDeleteCall, CallScript().Answer(frontend::DeleteUserResponse{}));
    Screens().Click(kSettingDelete);
    Screens().Click(kSettingDialogConfirm);
    ExpectResetTo("");
    EXPECT_EQ(server.Calls(kSettingDeleteCall).size(), failedCalls + 1);
}

TEST_F(SettingScreen, ANewRegionFromTheSettingsIsKeptThroughTheReset)
{
    // Two regions are opened, the second written in capitals. The option stores it in lower case,
    // as the "europe" expected at the end shows.
    GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET,
                            {{UI::Lobby::RegionsUI::kOpenRegionsKey, "asia,EUROPE"}});
    Options().SetSelectedRegion("asia");
    OpenSettings();
    WatchSignOut();
    Screens().Click(kSettingRegion);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::RegionsUI>());
    Step();
    UI::Lobby::RegionSlotUI* second = nullptr;
    for (Core::UI::ISlotUI* slot :
         Screens().Get<Core::UI::VTScrollListUIBase>("Top/RegionsUI/Panel/List").SlotComponents())
    {
        auto* row = dynamic_cast<UI::Lobby::RegionSlotUI*>(slot);
        // Index 1 is the second entry of the configured list, EUROPE. The row is found by its
        // record's index because the order of the slots is not relied on; unused slots may have no
        // record.
        if (row != nullptr && row->SlotData() != nullptr && row->SlotData()->Idx == 1)
        {
            second = row;
        }
    }
    ASSERT_NE(second, nullptr);
    // The layout is brought up to date before the corners are read, and the press goes to the
    // middle between two opposite ones.
    Platform::Canvas::ForceUpdateCanvases();
    std::array<Platform::Vector3, 4> corners{};
    second->RectTransform()->GetWorldCorners(corners);
    Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Screens().ReleasePointer();
    EXPECT_TRUE(tutorial.seen.empty()) << "choosing a row resets nothing";
    Screens().Click(kSettingRegionSelect);
    // Unlike a sign-out or a deletion, which leave the region empty, this reset ends with the
    // newly selected one, and it is already written when the tutorial is told.
    ExpectResetTo("europe");
}

TEST_F(SettingScreen, TheOutsideLinksOpenTheShippedAddressesInTheBrowserAndAMissingOneOpensNothing)
{
    std::vector<std::string> opened;
    // The opener stands in for the browser: it notes the address and reports success, so nothing
    // leaves the test.
    Platform::Application::SetUrlOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    OpenSettings();
    const struct
    {
        const char* button;
        const char* key;
    } links[] = {{"Center/SettingUI/Panel/Links/Policy", UI::SettingUI::kPolicyUrlKey},
                 {"Center/SettingUI/Panel/Links/Support", UI::SettingUI::kSupportUrlKey},
                 {"Center/SettingUI/Panel/Links/Survey", UI::SettingUI::kSurveyUrlKey}};
    std::vector<std::string> shipped;
    for (const auto& link : links)
    {
        SCOPED_TRACE(link.key);
        const std::string* url = Engine::Data::DataManager::Instance().GameConfigData().Find(link.key);
        // Find gives a null pointer for a key the configuration lacks, so this must stop the case
        // before the address is read.
        ASSERT_NE(url, nullptr) << "the shipped configuration holds the address";
        // A search from the back that starts at position 0 can match only at the beginning, so
        // this tests the prefix.
        EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
        EXPECT_EQ(std::count(shipped.begin(), shipped.end(), *url), 0) << "each link has a page of its own";
        shipped.push_back(*url);
        Screens().Click(link.button);
        // Calling back() on an empty vector is undefined, so a press that opened nothing has to
        // stop the case here.
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), *url);
    }
    EXPECT_EQ(opened.size(), 3u);

    // A table without the address logs and opens nothing.
    GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{UI::SettingUI::kSurveyUrlKey, std::nullopt}});
    Screens().Click("Center/SettingUI/Panel/Links/Survey");
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(LoggedAt(Platform::LogType::Warning, "no page to open for \"survey_url\""));
}

TEST_F(SettingScreen, TheQuitButtonAsksToQuitAndTheBackKeyReachesTheSameQuestionInTheNextScene)
{
    OpenSettings();
    Screens().Click(kSettingExitGame);
    Step();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::InGameSettingUI>()) << "the lobby holds the quit menu";
    // The expected question and button label come from the menu's own function, so the case holds
    // in whatever language is loaded.
    const auto [question, quit] = UI::InGameSettingUI::TextsFor(true);
    EXPECT_EQ(Screens().Text(kQuitQuestion), question);
    EXPECT_EQ(Screens().Text(kQuitConfirmLabel), quit);
    Screens().Click("Top/InGameSettingUI/Panel/Close");
    Step();
    // Closing the question must take away the menu alone and leave the settings open beneath it.
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::InGameSettingUI>());
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::SettingUI>());

    // The menu is kept from scene to scene, and each scene's back key opens it over its last screen. A
    // player who has chosen a region is not asked again at the title (the choice would hold the back key).
    Options().SetSelectedRegion("asia");
    ASSERT_TRUE(SwitchTo(Engine::SceneType::TITLE));
    ASSERT_LE(ScreenManager().CountUIList(), 1);
    // The title's start-up holds the back key while its checks run; a player's key counts once it is free.
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsEscapeLocked(); }));
    Platform::InputSystem::Of(engine).TapKey(Platform::KeyCode::Escape);
    EXPECT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::InGameSettingUI>(); }))
        << "the title's back key asks to quit";
}

TEST_F(SettingScreen, TheControlPairSwitchesBetweenTheJoystickAndAutoRunAndShowsTheSavedMode)
{
    ASSERT_EQ(Options().InputType(), kJoystick) << "the joystick by default";
    OpenSettings();
    EXPECT_TRUE(Screens().Get<Platform::Toggle>(kSettingJoystick).IsOn()) << "filled at creation";
    EXPECT_FALSE(Screens().Get<Platform::Toggle>(kSettingAutoRun).IsOn());
    // The steps run on one open screen and build on each other, so their order matters. Where the
    // field before is empty, a step starts from the mode the previous one left: the second taps
    // auto-run while it is already on and must not switch it off.
    const struct
    {
        const char* name;
        std::optional<std::int32_t> before;
        const char* tapped;
        std::int32_t after;
    } steps[] = {
        {"JoystickToAutoRun", std::nullopt, kSettingAutoRun, kAutoRun},
        {"TheLitOneAgainKeepsIt", std::nullopt, kSettingAutoRun, kAutoRun},
        {"AutoRunToJoystick", std::nullopt, kSettingJoystick, kJoystick},
        {"AnotherLayoutTurnsToTheJoystick", kSixButtons, kSettingAutoRun, kJoystick},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        if (step.before.has_value())
        {
            // The layout is changed behind the screen's back. From the six-button layout a tap on
            // the auto-run toggle leads to the joystick, not to auto-run, so both toggles have to
            // be corrected to match.
            Options().SetInputType(*step.before);
        }
        Screens().Click(step.tapped);
        EXPECT_EQ(Options().InputType(), step.after);
        // Exactly one toggle of the pair is lit after each step, and it is the one for the stored
        // mode, whichever was tapped.
        EXPECT_EQ(Screens().Get<Platform::Toggle>(kSettingJoystick).IsOn(), step.after == kJoystick);
        EXPECT_EQ(Screens().Get<Platform::Toggle>(kSettingAutoRun).IsOn(), step.after == kAutoRun);
    }
}

} // namespace
} // namespace Vantrel::Testing
