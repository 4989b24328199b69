// The lobby's top frame as the lobby scene loads it from its screen list: its registration as the process's
// frame, the settings and home buttons by the depth of the screen stack, the screens whose arrival leaves it
// as it is, home closing every screen above the hub and hiding the lobby room, the hub's openers hiding and
// showing it around the screen transition, and its currency counters (texts, the lobby-session refusal,
// the jump to the shop's currency section).
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/display/UILayoutGroupRebuild.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/ui/ScreenTransitionUI.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIDepthChangeEvent.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "session/launcher/GameLauncher.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/hud/InGameSettingUI.h"
#include "ui/lobby/GameModeSelectionUI.h"
#include "ui/lobby/JoinRoomPopupUI.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/lobby/TopFrameUI.h"
#include "ui/shop/IRoomController.h"
#include "ui/shop/MoneyUI.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

// Object paths in the loaded hierarchy, layer first. The three resource paths name the counter
// objects themselves; each counter's text sits in a child, so the tests append "/Value" to read
// it.
constexpr const char* kFrame = "Top/TopFrameUI";
constexpr const char* kFrameSetting = "Top/TopFrameUI/Bar/Buttons/Setting";
constexpr const char* kFrameHome = "Top/TopFrameUI/Bar/Buttons/Home";
constexpr const char* kFrameGold = "Top/TopFrameUI/Bar/Resources/Gold";
constexpr const char* kFrameGem = "Top/TopFrameUI/Bar/Resources/Gem";
constexpr const char* kFrameMaterial = "Top/TopFrameUI/Bar/Resources/RunnerMaterial";
constexpr const char* kFrameDialogMessage = "Top/CommonDialogUI/Panel/Message";
constexpr const char* kFrameDialogConfirm = "Top/CommonDialogUI/Panel/ConfirmButton";
constexpr const char* kFrameDialogCancel = "Top/CommonDialogUI/Panel/CancelButton";
constexpr const char* kFrameNoticeMessage = "Top/AnnouncementUI/Panel/Message";

// The lobby room's visibility as the frame sets it.
class FrameRoomRecorder final : public UI::IRoomController
{
public:
    // Each call is appended rather than overwriting the last, so comparing with a one-element
    // vector checks both the value and that the call came exactly once.
    void SetCameraVisibility(bool visible) override { camera.push_back(visible); }
    void SetRoomVisibility(bool visible) override { room.push_back(visible); }
    void SetRoomLevel(int level) override { levels.push_back(level); }
    void SetHeroIDs(std::span<const std::int32_t> heroIDs) override
    {
        // A span does not own its elements, so the ids are copied to stay readable after the
        // caller's array is gone.
        lineups.emplace_back(heroIDs.begin(), heroIDs.end());
    }
    std::vector<int> levels;
    std::vector<std::vector<std::int32_t>> lineups;
    std::vector<bool> camera;
    std::vector<bool> room;
};

// Where the test parks the shop's panel: off every section, so that a jump shows.
constexpr float kShopPanelParked = 54'321.0f;

// Brings up the lobby with its hub and frame. EnterFrame must run before a test uses hub, frame or
// FrameAccount; the test without an account does its own setup.
class TopFrame : public LobbyScreenFixture
{
protected:
    // The room recorder is a local of the test, and a test that an ASSERT ends early skips its own
    // reset. Clearing the pointer here keeps it from reaching the next test.
    ~TopFrame() override { UI::IRoomController::SetInstance(nullptr); }

    // The lobby with the synced account (gold, gems and material of the accepted sample), its hub open.
    void EnterFrame()
    {
        // The account is synced before the lobby loads, so the counters have balances to read from
        // the start.
        SyncAccount();
        EnterLobby();
        hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(StepUntilTrue([&] { return hub->OpenTask().IsCompleted(); }));
        // A fatal failure inside a helper only leaves that helper. The wrapper turns it into a
        // return from here as well, so the setup does not go on with a half-ready lobby.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        Step();
        frame = ScreenManager().GetUI<UI::TopFrameUI>();
        ASSERT_NE(frame, nullptr) << "the lobby's screen list holds the frame";
    }

    // The account the counters read, as held by the account manager.
    static Engine::UserData& FrameAccount()
    {
        // Needs the concrete account manager to be registered and holding an account, since
        // neither pointer is checked. It hands out the held object itself, so a setter changes
        // what the counters read at their next refresh.
        return *dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance())->HeldUserData();
    }

    // Neither pointer is owned. Both objects belong to the lobby scene, so the pointers must not
    // be followed after a switch back to the title.
    UI::LobbyUI* hub = nullptr;
    UI::TopFrameUI* frame = nullptr;
};

TEST_F(TopFrame, TheLobbysFrameIsTheProcesssFrameOnlyWhileItLivesAndActiveElsewhereDoesNothing)
{
    ASSERT_TRUE(SwitchTo(Engine::SceneType::TITLE));
    EXPECT_EQ(UI::ITopFrameUI::Instance(), nullptr);
    // Both static entry points, the one on the class and the one on the interface, are called with
    // no frame registered and must do nothing.
    UI::TopFrameUI::Active(true);
    UI::ITopFrameUI::Active(true);

    EnterFrame();
    EXPECT_EQ(UI::ITopFrameUI::Instance(), frame);
    EXPECT_TRUE(Screens().Shown(kFrame));
    // Hiding goes through the class and showing through the interface, which proves that both
    // reach the same frame.
    UI::TopFrameUI::Active(false);
    EXPECT_FALSE(Screens().Shown(kFrame));
    UI::ITopFrameUI::Active(true);
    EXPECT_TRUE(Screens().Shown(kFrame));

    // Back in the title the lobby's frame is gone, and so is the process's pointer to it.
    ASSERT_TRUE(SwitchTo(Engine::SceneType::TITLE));
    EXPECT_EQ(UI::ITopFrameUI::Instance(), nullptr);
    // Repeats the calls after the lobby's frame has been destroyed. They would touch a dead object
    // if the process's pointer had not been cleared with it.
    UI::TopFrameUI::Active(false);
    UI::ITopFrameUI::Active(true);
    Step();
}

TEST_F(TopFrame, TheSettingsButtonShowsWithTheHubAloneAndHomeWithAnyScreenAbove)
{
    EnterFrame();
    // The hub alone counts as one: the frame is on view but has no entry in the stack, and the
    // button rule depends on that count.
    ASSERT_EQ(ScreenManager().CountUIList(), 1);
    EXPECT_TRUE(Screens().Shown(kFrameSetting));
    EXPECT_FALSE(Screens().Shown(kFrameHome));

    // At depth 2 the mode selection opens over the hub, and at depth 3 the join popup opens over
    // that. Both depths must show home, so the rule is "more than one", not "exactly two".
    for (int depth : {2, 3})
    {
        if (depth == 2)
        {
            ScreenManager().OpenUI<UI::Lobby::GameModeSelectionUI>();
        }
        else
        {
            ScreenManager().OpenUI<UI::Lobby::JoinRoomPopupUI>();
        }
        Step();
        ASSERT_EQ(ScreenManager().CountUIList(), depth);
        EXPECT_FALSE(Screens().Shown(kFrameSetting)) << depth << " screens";
        EXPECT_TRUE(Screens().Shown(kFrameHome)) << depth << " screens";
    }

    // Closed from the top down, the stack goes 3, 2, 1, and settings returns only because the hub
    // is alone again.
    ScreenManager().CloseUI<UI::Lobby::JoinRoomPopupUI>();
    ScreenManager().CloseUI<UI::Lobby::GameModeSelectionUI>();
    Step();
    EXPECT_TRUE(Screens().Shown(kFrameSetting));
    EXPECT_FALSE(Screens().Shown(kFrameHome));

    // The back key closes the top screen: the frame follows that way too.
    ScreenManager().OpenUI<UI::Lobby::GameModeSelectionUI>();
    Step();
    ASSERT_TRUE(Screens().Shown(kFrameHome));
    // The key takes the input route instead of a direct close call, so this covers the depth
    // change as a player causes it.
    Platform::InputSystem::Of(engine).TapKey(Platform::KeyCode::Escape);
    Step(2);
    ASSERT_EQ(ScreenManager().CountUIList(), 1);
    EXPECT_TRUE(Screens().Shown(kFrameSetting)) << "the hub alone again after the back key";
    EXPECT_FALSE(Screens().Shown(kFrameHome));
}

TEST_F(TopFrame, ARefreshLaysTheCountersOutAgainOnTheNextFrame)
{
    EnterFrame();
    ASSERT_NE(Screens().Find("Top/TopFrameUI/Bar/Resources").GetComponent<Core::UILayoutGroupRebuild>(),
              nullptr)
        << "the bar's layout pass is a prefab component";
    // The counter is pushed out of its place by hand. Only a new layout pass can bring it back,
    // which makes its position the sign that the pass ran.
    auto& gold = Screens().Get<Platform::RectTransform>(kFrameGold);
    const Platform::Vector2 placed = gold.AnchoredPosition();
    gold.SetAnchoredPosition(placed + Platform::Vector2(500.0f, 40.0f));
    // No frame is stepped between the refresh and the next check, so the counter must still be
    // displaced there. It returns to its old position within the two steps that follow.
    frame->Refresh();
    EXPECT_NE(gold.AnchoredPosition(), placed) << "the layout pass waits for the next frame";
    Step(2);
    EXPECT_EQ(gold.AnchoredPosition(), placed);
}

TEST_F(TopFrame, HomeClosesEveryScreenAboveTheHubAtOnceAndHidesTheLobbyRoom)
{
    EnterFrame();
    FrameRoomRecorder room;
    // The recorder is registered after the lobby is open, so the lists hold only what the home
    // click causes and not what loading the lobby did.
    UI::IRoomController::SetInstance(&room);
    ScreenManager().OpenUI<UI::Lobby::GameModeSelectionUI>();
    Step();
    ASSERT_EQ(ScreenManager().CountUIList(), 2);

    Screens().Click(kFrameHome);
    Step();
    // The count drops from 2 to 1 and the hub is the one left: home stops above it instead of
    // emptying the stack.
    EXPECT_EQ(ScreenManager().CountUIList(), 1);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::LobbyUI>());
    EXPECT_TRUE(Screens().Shown("Bottom/LobbyUI"));
    EXPECT_TRUE(Screens().Shown(kFrameSetting));
    EXPECT_FALSE(Screens().Shown(kFrameHome));
    EXPECT_EQ(room.camera, std::vector<bool>{false});
    EXPECT_EQ(room.room, std::vector<bool>{false});

    // Without a lobby room home still closes the screens.
    UI::IRoomController::SetInstance(nullptr);
    // The same path is run with no controller registered, so home must cope with a null instance
    // and still close the screens.
    ScreenManager().OpenUI<UI::Lobby::GameModeSelectionUI>();
    Step();
    Screens().Click(kFrameHome);
    Step();
    EXPECT_EQ(ScreenManager().CountUIList(), 1);
    // Still one entry from the first click: the recorder was no longer registered for the second
    // and must not have been called.
    EXPECT_EQ(room.camera.size(), 1u);
}

TEST_F(TopFrame, SettingsOpensTheSettingsScreenAndTheFrameTurnsToHome)
{
    EnterFrame();
    // The settings button opens whatever type the frame holds in this setting. The type given here
    // is a screen the lobby has in its list, so the click can really open it.
    frame->SetSettingScreen(Tools::ClassTypeReference::Of<UI::Lobby::GameModeSelectionUI>());
    Screens().Click(kFrameSetting);
    Step();
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GameModeSelectionUI>());
    EXPECT_TRUE(Screens().Shown(kFrameHome));

    // The back step closes the frame's own stack entry (it has none) and refreshes it: the stack stays.
    frame->BackButtonOnClick();
    Step();
    // The hub and the opened screen both remain. A back step that closed the top screen instead of
    // the frame's own entry would leave 1.
    EXPECT_EQ(ScreenManager().CountUIList(), 2);
    EXPECT_TRUE(Screens().Shown(kFrameHome));
}

// ---- which arrivals refresh the frame ---------------------------------------------------------------------

enum class FrameArrival
{
    LoadingOverlay,
    InGameSettings,
    JoinPopup,
    EmptyStack,
};

// One arrival and whether the frame must react to it. The flag picks which gem text the test
// expects, the changed balance or the old one.
struct FrameArrivalCase
{
    const char* name;
    FrameArrival arrival;
    bool refreshes;
};

class TopFrameArrival : public TopFrame, public ::testing::WithParamInterface<FrameArrivalCase>
{
};

// Uses a stale counter as a probe: the account's gems change behind the frame's back, then a
// screen arrives, and the text tells whether that arrival caused a refresh.
TEST_P(TopFrameArrival, OnlyScreensOutsideTheIgnoreListRefreshTheCounters)
{
    EnterFrame();
    const std::string before = Screens().Text(std::string(kFrameGem) + "/Value");
    // A gem change does not refresh the frame by itself: only a refresh shows it.
    FrameAccount().SetGem(FrameAccount().Gem() + 41);
    // With 100 gems held before, the counter would go on reading "100" while this holds "141".
    const std::string after = std::to_string(FrameAccount().Gem());
    // If both texts were equal, the final check would pass whether or not a refresh took place.
    ASSERT_NE(before, after);

    switch (GetParam().arrival)
    {
    case FrameArrival::LoadingOverlay:
        UI::CommonLoadingUI::Open();
        break;
    case FrameArrival::InGameSettings:
        // As the screen manager announces the in-game settings on top (the lobby does not hold them).
        Engine::UIDepthChangeEvent::Trigger(
            std::make_shared<Core::TypeUIInfo>(Tools::SystemType::Of<UI::InGameSettingUI>(), nullptr,
                                               nullptr),
            2);
        break;
    case FrameArrival::JoinPopup:
        ScreenManager().OpenUI<UI::Lobby::JoinRoomPopupUI>();
        break;
    case FrameArrival::EmptyStack:
        // Announces an empty stack with no screen info at all, without closing the hub. The frame
        // has to handle the null info and still refresh.
        Engine::UIDepthChangeEvent::Trigger(nullptr, 0);
        break;
    }
    // No frame is stepped after the arrival, so the refresh has to happen within the depth change
    // itself and not on a later update.
    EXPECT_EQ(Screens().Text(std::string(kFrameGem) + "/Value"), GetParam().refreshes ? after : before);
    if (GetParam().arrival == FrameArrival::LoadingOverlay)
    {
        UI::CommonLoadingUI::Close();
    }
    Step();
}

// An arrival without a type cannot match an ignored screen, so the empty stack belongs with the
// cases that refresh.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, TopFrameArrival,
    ::testing::Values(FrameArrivalCase{"LoadingOverlay", FrameArrival::LoadingOverlay, false},
                      FrameArrivalCase{"InGameSettings", FrameArrival::InGameSettings, false},
                      FrameArrivalCase{"JoinPopup", FrameArrival::JoinPopup, true},
                      FrameArrivalCase{"EmptyStack", FrameArrival::EmptyStack, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the hub's openers ------------------------------------------------------------------------------------

TEST_F(TopFrame, TheHubsTransitionOpenerHidesTheFrameUntilTheScreenIsOpenAndShowsItRefreshed)
{
    // The transition overlay is built by hand in the top layer and given to the screen manager.
    // That lets the test fire its two callbacks itself and look at the state between them.
    EnterFrame();
    Platform::GameObject& overlayObject =
        Platform::GameObject::Create("Transition", &ScreenManager().GetUILayer(Core::UILayerType::Top));
    overlayObject.AddComponent<Platform::Canvas>();
    auto& overlay = overlayObject.AddComponent<ScreenTransitionUI>();
    ScreenManager().SetScreenTransitionUI(&overlay);

    // The opener only starts the transition: the frame hides at once, but the screen opens later,
    // from the overlay's callback.
    hub->OpenUIWithTransition<UI::Lobby::GameModeSelectionUI>();
    EXPECT_FALSE(Screens().Shown(kFrame)) << "hidden while the transition covers the view";
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Lobby::GameModeSelectionUI>());

    // This is the moment the view is covered. The screen opens and the frame returns within the
    // same call, already showing home because the stack is now two deep.
    overlay.OnSceneTransition();
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GameModeSelectionUI>());
    EXPECT_TRUE(Screens().Shown(kFrame));
    EXPECT_TRUE(Screens().Shown(kFrameHome));
    overlay.OnSceneTransitionEnded();

    // The direct opener leaves the frame shown.
    Screens().Click(kFrameHome);
    // The home click just before has brought the stack back to the hub, so this opens the popup
    // from the same starting point but without a transition.
    hub->OpenUI<UI::Lobby::JoinRoomPopupUI>();
    Step();
    EXPECT_TRUE(Screens().Shown(kFrame));
    // Takes the overlay back out of the manager, so that the manager does not keep a pointer to
    // this test's object.
    ScreenManager().SetScreenTransitionUI(nullptr);
}

// ---- the currency counters --------------------------------------------------------------------------------

TEST_F(TopFrame, CountersShowDashesWithoutAnAccountThenTheBalancesAndMaterialOnlyWithTheRunnersScreen)
{
    // A first launch holds no account yet: every counter says so.
    EnterLobby();
    // EnterFrame is not used because it would sync an account first. The lobby is entered directly
    // and the frame is fetched by hand.
    ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    frame = ScreenManager().GetUI<UI::TopFrameUI>();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->MoneyUis().size(), 3u) << "the hidden material counter is collected too";
    // The null account is set explicitly and followed by a refresh, so the dashes are the
    // counters' answer to "no account" and not text left over from the prefab.
    Engine::IUserDataManager::Instance()->SetUserData(nullptr);
    frame->Refresh();
    for (const char* counter : {kFrameGold, kFrameGem, kFrameMaterial})
    {
        EXPECT_EQ(Screens().Text(std::string(counter) + "/Value"), "---") << counter;
    }

    auto account = std::make_shared<Engine::UserData>();
    // Three different balances, so a counter reading the wrong currency would show. The gold value
    // also fixes the format: 12045 appears as plain digits, with no separator.
    account->SetGold(12045);
    account->SetGem(7);
    account->SetHeroMaterial(300);
    Engine::IUserDataManager::Instance()->SetUserData(account);
    frame->Refresh();
    EXPECT_EQ(Screens().Text(std::string(kFrameGold) + "/Value"), "12045");
    EXPECT_EQ(Screens().Text(std::string(kFrameGem) + "/Value"), "7");
    EXPECT_EQ(Screens().Text(std::string(kFrameMaterial) + "/Value"), "300");
    // The material text was already brought up to date above, although its object is hidden.
    // Visibility follows the open screens, not the balance.
    EXPECT_FALSE(Screens().Shown(kFrameMaterial)) << "no runners screen is open";

    // With a screen standing in for the runners screen the material shows while it is open.
    Screens()
        .Get<UI::MoneyUI>(kFrameMaterial)
        .SetRunnersScreen(Tools::SystemType::Of<UI::Lobby::GameModeSelectionUI>().AssemblyQualifiedName());
    // The counter was given the screen's type as a qualified name, so opening that type must
    // switch the material on and closing it must switch it off, each through the frame's refresh
    // on a depth change.
    ScreenManager().OpenUI<UI::Lobby::GameModeSelectionUI>();
    Step();
    EXPECT_TRUE(Screens().Shown(kFrameMaterial));
    ScreenManager().CloseUI<UI::Lobby::GameModeSelectionUI>();
    Step();
    EXPECT_FALSE(Screens().Shown(kFrameMaterial));
}

TEST_F(TopFrame, ACounterDuringALobbySessionIsRefusedAndOutsideOneGemsAndGoldLeadToTheShopsCurrencySection)
{
    // The launcher holds the lobby session state that the counters ask about. It is created before
    // the lobby loads and steps once, so it is in place when the frame appears.
    auto& launcher = Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
    Step();
    EnterFrame();
    UI::ShopUI* shop = ScreenManager().GetUI<UI::ShopUI>();
    ASSERT_NE(shop, nullptr) << "the lobby has no shop screen";
    ASSERT_NE(shop->Panel(), nullptr);
    const auto* currencySlot = dynamic_cast<const Platform::RectTransform*>(
        &Screens().Find("Center/" + shop->gameObject().Name() + "/Viewport/Panel/CurrencySlot").transform());
    ASSERT_NE(currencySlot, nullptr);
    // The shop shows a section by sliding its panel the other way: a slot at x = 1800 needs the
    // panel at x = -1800. The value is read from the loaded slot, so a changed layout does not
    // break the test.
    const float currencyJump = -currencySlot->AnchoredPosition().x;
    // If the parked position were equal to the target, a jump that never happened would look like
    // a correct one.
    ASSERT_NE(currencyJump, kShopPanelParked);
    shop->Panel()->SetAnchoredPosition(Platform::Vector2(kShopPanelParked, 0.0f));

    // While hosting in a lobby session the click must end in the refusal notice. The dialog check
    // below makes sure that the question about the shop is not asked as well.
    launcher.SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
    Screens().Click(kFrameGem);
    Step();
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
    EXPECT_EQ(Screens().Text(kFrameNoticeMessage),
              Engine::Data::LocalizationManager::Instance().Get(UI::MoneyUI::kLobbySessionRefusalKey));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    // The notice is the last screen opened, so this closes it and leaves the hub on top for the
    // next click.
    ScreenManager().CloseLastUI();
    Step();

    launcher.SetLobbySessionState(Engine::LobbySessionState::None);
    // Declining the question leaves the shop closed.
    Screens().Click(kFrameGem);
    Step();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    Screens().Click(kFrameDialogCancel);
    Step();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::ShopUI>());
    // The panel is still where the test parked it, so declining neither opened the shop nor moved
    // it behind the player's back.
    EXPECT_FLOAT_EQ(shop->Panel()->AnchoredPosition().x, kShopPanelParked);

    // The two currencies ask different questions but lead to the same section, so only the
    // question varies and currencyJump serves both.
    struct CounterCase
    {
        const char* counter;
        Engine::Data::LocalizationKey question;
    };
    // The order gives the two passes different starts: the gem pass opens the shop, and the gold
    // pass clicks its counter with the shop already open.
    for (const CounterCase& c :
         {CounterCase{kFrameGem, Engine::Data::LocalizationKey::SHOPUI_MOVE_TO_BUYING_GEM},
          CounterCase{kFrameGold, Engine::Data::LocalizationKey::SHOPUI_MOVE_TO_BUYING_GOLD}})
    {
        Screens().Click(c.counter);
        Step();
        ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>()) << c.counter;
        EXPECT_EQ(Screens().Text(kFrameDialogMessage),
                  Engine::Data::LocalizationKeyExtension::Get(c.question));
        // Parked again in each pass. Without this the gold pass would find the panel where the gem
        // pass left it and succeed without a jump of its own.
        shop->Panel()->SetAnchoredPosition(Platform::Vector2(kShopPanelParked, 0.0f));
        Screens().Click(kFrameDialogConfirm);
        Step();
        EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::ShopUI>()) << c.counter;
        EXPECT_FLOAT_EQ(shop->Panel()->AnchoredPosition().x, currencyJump) << c.counter;
    }
    // The second jump finds the shop open and does not open it again.
    EXPECT_EQ(ScreenManager().CountUIList(), 2);
}

} // namespace
} // namespace Vantrel::Testing
