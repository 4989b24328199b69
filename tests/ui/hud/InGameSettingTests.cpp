// The in-game settings dialog, loaded as the level scene's list loads it into a screen manager: the back key
// and the top bar's settings button open it, its texts follow the scene type, and confirming quits out of
// the match scenes or, inside a match of the shipped runners, puts the phases to None and ends the host's
// session with the return-to-lobby reason, which the clients' sessions end with too; with the session gone it
// goes straight to the lobby. Where the match has the control-layout panel, the dialog's layout button opens
// it (hiding the play controls until it closes); a button dragged on it moves the play button, and its save
// keeps the new place as the layout's.

#include "tests/support/match/MatchFixture.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tests/support/ui/WidgetDriver.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "hero/layouts/ControlButtonDefaults.h"
#include "hero/layouts/VTInputManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/RunnerScope.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "session/game/GameManager.h"
#include "ui/hud/DraggableConfigButton.h"
#include "ui/hud/InGameConfigUI.h"
#include "ui/hud/InGameSettingUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// Keeps the reasons of a runner's shutdowns in the order they arrive, so a test can compare the
// complete list and not just the last reason.
class ShutdownReasons final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    void OnShutdown(NetworkRunner& runner, Platform::Net::ShutdownReason reason) override
    {
        (void)runner;
        reasons.push_back(reason);
    }
    std::vector<Platform::Net::ShutdownReason> reasons;
};

// Runs a match and the dialog side by side on one engine. A test calls StartMatch, sets the scene
// type if it matters, then calls LoadDialog, and only then opens the dialog or clicks in it.
class SettingsDialogMatch : public MatchFixture
{
protected:
    void LoadDialog()
    {
        _screens = std::make_unique<Vantrel::Testing::ScreenManagerRoot>();
        _dialog = &_screens->Load<UI::InGameSettingUI>("ui/hud/InGameSettingUI", "InGameSettingUI",
                                                       Core::UILayerType::Top);
        // The screen cache keeps the dialog; the scene's handler takes the cached screens back into its
        // layers.
        _screens->Manager().ClearUI();
        // Widget paths are resolved from the Top layer, so they start with the name of an object
        // placed in it. The driver advances frames through the fixture's own Step, so the match
        // moves on together with the dialog.
        _ui = std::make_unique<Vantrel::Testing::WidgetDriver>(
            *_engine, _screens->Layer(Core::UILayerType::Top), [this] { Step(); });
    }
    void TearDown() override
    {
        // The driver holds the engine and a callback into this fixture, so it goes before the base
        // class takes the match down.
        _ui.reset();
        MatchFixture::TearDown();
    }
    void PressBack()
    {
        // The frames are run here, so a caller can check the dialog as soon as this returns.
        Platform::InputSystem::Of(*_engine).TapKey(Platform::KeyCode::Escape);
        Step(2);
    }
    bool DialogShown() const { return _dialog->gameObject().ActiveSelf(); }

    std::unique_ptr<Vantrel::Testing::ScreenManagerRoot> _screens;
    std::unique_ptr<Vantrel::Testing::WidgetDriver> _ui;
    // Null until LoadDialog sets it, so DialogShown and PressBack's checks come after that call.
    // The fixture does not own it.
    UI::InGameSettingUI* _dialog = nullptr;
};

// One scene type with the texts expected in it. The texts are kept as keys and looked up when the
// test runs, so the expectation follows whatever localization is loaded.
struct SceneTexts
{
    // Becomes the suffix of the generated test's name, so it must be unique in the list and made
    // of letters, digits or underscores only.
    const char* name;
    SceneType scene;
    Data::LocalizationKey desc;
    Data::LocalizationKey confirm;
};

// A separate class for the parameterized test, so the plain tests on SettingsDialogMatch run once
// and need no parameter.
class SettingsDialogTexts : public SettingsDialogMatch, public ::testing::WithParamInterface<SceneTexts>
{
};

TEST_P(SettingsDialogTexts, TheBackKeyOpensItWithTheScenesTextsAndCloseShutsIt)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    // Set before the dialog is loaded and opened, so the expected texts hold whichever of the two
    // moments reads the scene type.
    _scenes.scene = GetParam().scene;
    LoadDialog();
    EXPECT_FALSE(DialogShown()) << "hidden until opened";
    PressBack();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(_ui->Text("InGameSettingUI/Panel/Desc"), Data::LocalizationKeyExtension::Get(GetParam().desc));
    EXPECT_EQ(_ui->Text("InGameSettingUI/Panel/ReturnToLobby/Label"),
              Data::LocalizationKeyExtension::Get(GetParam().confirm));
    _ui->Click("InGameSettingUI/Panel/Close");
    EXPECT_FALSE(DialogShown());
    // Close only hides the dialog. The quit request belongs to the confirm button, which in the
    // title and lobby scenes sits in the same panel.
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
}

// Four scene types share two pairs of texts: title and lobby offer to quit the game, while the
// match and the level editor both offer the return to the lobby.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SettingsDialogTexts,
    ::testing::Values(
        SceneTexts{"Title", SceneType::TITLE, Data::LocalizationKey::INGAME_SETTING_OUTGAME_DESC,
                   Data::LocalizationKey::INGAME_SETTING_QUITGAME},
        SceneTexts{"Lobby", SceneType::LOBBY, Data::LocalizationKey::INGAME_SETTING_OUTGAME_DESC,
                   Data::LocalizationKey::INGAME_SETTING_QUITGAME},
        SceneTexts{"Match", SceneType::IN_GAME, Data::LocalizationKey::INGAME_SETTING_INGAME_DESC,
                   Data::LocalizationKey::INGAME_SETTING_RETURNTOLOBBY},
        SceneTexts{"LevelEditor", SceneType::LEVEL_EDITOR, Data::LocalizationKey::INGAME_SETTING_INGAME_DESC,
                   Data::LocalizationKey::INGAME_SETTING_RETURNTOLOBBY}),
    [](const ::testing::TestParamInfo<SceneTexts>& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogMatch, TheTopBarsSettingsButtonOpensIt)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadDialog();
    Platform::GameObject* bar = nullptr;
    {
        // The bar is instantiated with the server's runner in scope, and the braces end that scope
        // before any frame is stepped.
        const Platform::Net::RunnerScope scope(*_server);
        bar = Platform::PrefabRegistry::Instantiate("ui/hud/TopBarUI",
                                                    &_screens->Layer(Core::UILayerType::Top));
    }
    ASSERT_NE(bar, nullptr);
    // The click path below begins with this name, so the instance must carry exactly it.
    bar->SetName("TopBarUI");
    // The bar shares the Top layer with the dialog. As first sibling it lies beneath the dialog,
    // which leaves the dialog's Close button reachable once it is open.
    bar->transform().SetAsFirstSibling();
    Step();
    _ui->Click("TopBarUI/SettingButton");
    EXPECT_TRUE(DialogShown());
    _ui->Click("InGameSettingUI/Panel/Close");
    EXPECT_FALSE(DialogShown());
}

TEST_F(SettingsDialogMatch, ConfirmingInTheLobbyQuitsTheGame)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    _scenes.scene = SceneType::LOBBY;
    LoadDialog();
    PressBack();
    ASSERT_TRUE(DialogShown());
    _ui->Click("InGameSettingUI/Panel/ReturnToLobby");
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(_server->IsRunning()) << "out of the match nothing is shut down";
}

TEST_F(SettingsDialogMatch, ConfirmingInAMatchEndsTheSessionForTheLobbyWithoutANotice)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadAndStart();
    // A negative result means the phase was not reached, so the test stops here instead of
    // confirming outside a running match.
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    ShutdownReasons host;
    ShutdownReasons client;
    // Both recorders are registered before the confirm click, as a shutdown that came earlier
    // would not be recorded.
    _server->AddCallbacks(host);
    _clients.front()->AddCallbacks(client);
    LoadDialog();
    PressBack();
    ASSERT_TRUE(DialogShown());
    _ui->Click("InGameSettingUI/Panel/ReturnToLobby");
    EXPECT_FALSE(DialogShown());
    // The client learns of the end some frames after the host, so the wait is on the client's
    // list, and the host's is compared afterwards.
    ASSERT_GE(StepUntil([&] { return !client.reasons.empty(); }), 0);
    // Comparing the full list also fails on a second shutdown: one entry with this reason is the
    // only accepted result, here and for the client.
    EXPECT_EQ(host.reasons,
              std::vector<Platform::Net::ShutdownReason>{GameManager::ShutdownReason_ReturnToLobby});
    EXPECT_EQ(client.reasons,
              std::vector<Platform::Net::ShutdownReason>{GameManager::ShutdownReason_ReturnToLobby});
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
    // The recorders are locals that are gone before TearDown runs, so they are taken off the
    // runners first.
    _server->RemoveCallbacks(host);
    _clients.front()->RemoveCallbacks(client);
}

TEST_F(SettingsDialogMatch, ConfirmingWhenTheSessionHasEndedGoesStraightToTheLobby)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadDialog();
    auto* game = dynamic_cast<GameManager*>(IGameManager::Instance());
    ASSERT_NE(game, nullptr);
    // Ends the session without the dialog, and the steps after it let the shutdown finish before
    // the dialog is opened.
    game->Restart(GameManager::ShutdownReason_ReturnToLobby);
    Step(3);
    // Drops the scene switches recorded so far, so the single switch expected below can only come
    // from the confirm click.
    _scenes.switches.clear();
    PressBack();
    ASSERT_TRUE(DialogShown());
    _ui->Click("InGameSettingUI/Panel/ReturnToLobby");
    ASSERT_EQ(_scenes.switches.size(), 1u);
    EXPECT_EQ(_scenes.switches.front().first, SceneType::LOBBY);
    EXPECT_EQ(_scenes.switches.front().second, "");
}

TEST_F(SettingsDialogMatch, TheLayoutButtonOpensTheControlPanelWhoseSaveKeepsTheDraggedPlace)
{
    using Input = VTInputManager;
    // A random directory name keeps parallel runs apart. The path is set before DeleteAll, so that
    // the clearing and the later save work on this directory.
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("vantrel-layout-" + std::to_string(std::random_device()()));
    Platform::Application::SetPersistentDataPath(prefs.string());
    Platform::PlayerPrefs::DeleteAll();
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadDialog();
    PressBack();
    ASSERT_TRUE(DialogShown());
    EXPECT_FALSE(_ui->Shown("InGameSettingUI/Panel/ControlLayout"))
        << "no panel in the scene: no layout button";
    _ui->Click("InGameSettingUI/Panel/Close");

    // The match's HUD as the level scene lays it out: the play sets below the screen manager, the panel on
    // top.
    Platform::GameObject* panel = nullptr;
    {
        const Platform::Net::RunnerScope scope(*_server);
        Platform::Transform& root =
            Platform::UIFactory::CreateObject("Root", &_screens->Manager().transform()).transform();
        Platform::Transform& center = Platform::UIFactory::CreateObject("Center", &root).transform();
        Platform::GameObject* sets = Platform::PrefabRegistry::Instantiate("ui/hud/ControlButtons", &center);
        ASSERT_NE(sets, nullptr);
        sets->SetName("ControlButtons");
        panel = Platform::PrefabRegistry::Instantiate("ui/hud/InGameConfigUI",
                                                      &_screens->Layer(Core::UILayerType::Top));
        ASSERT_NE(panel, nullptr);
        panel->SetName("InGameConfigUI");
    }
    Step();
    // The dialog was closed and is opened again now that a panel exists, which is the condition
    // for its layout button.
    PressBack();
    ASSERT_TRUE(DialogShown());
    _ui->Click("InGameSettingUI/Panel/ControlLayout");
    EXPECT_FALSE(DialogShown());
    ASSERT_TRUE(_ui->Shown("InGameConfigUI/Root"));

    Input& input = Platform::PersistentSingleton<Input>::Instance();
    Step();
    EXPECT_FALSE(input.GetInputUISet(input.CurrentInputType)->ActiveSelf())
        << "the play controls are hidden while the panel is up";
    // Fixes the set under test: the buttons, the preference key and the defaults used from here on
    // are all the joystick's.
    _ui->Click("InGameConfigUI/Root/Joystick");
    ASSERT_EQ(input.CurrentInputType, Input::VTInputType::JOYSTICK);
    // The same button exists twice: the copy that is dragged on the panel, and the one used in
    // play that has to follow it.
    Platform::RectTransform* copy = input.GetConfigButtonTransform(Input::InGameButtons::Jump);
    Platform::RectTransform* play = input.GetButtonTransform(Input::InGameButtons::Jump);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(play, nullptr);
    auto* handle = copy->gameObject().GetComponent<UI::DraggableConfigButton>();
    ASSERT_NE(handle, nullptr);
    const Platform::Vector2 start = copy->AnchoredPosition();
    // The event is built by hand and passed straight to the handle, so the movement is exactly the
    // delta given, with no pointer path in between.
    Platform::PointerEventData drag(nullptr);
    drag.SetDragging(true);
    drag.SetDelta(Platform::Vector2(30.0f, -20.0f));
    handle->OnDrag(drag);
    // Measured from the copy's start, not the play button's. With a start of (100, 50) both must
    // end at (130, 30), so the play button has to match the copy's place and not merely shift by
    // the same amount.
    const Platform::Vector2 moved(start.x + 30.0f, start.y - 20.0f);
    EXPECT_FLOAT_EQ(play->AnchoredPosition().x, moved.x) << "the play button follows the drag";
    EXPECT_FLOAT_EQ(play->AnchoredPosition().y, moved.y);
    const std::string keyX = Input::GetButtonKey(Input::VTInputType::JOYSTICK, Input::InGameButtons::Jump,
                                                 Input::ButtonPositionAxis::X);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(keyX)) << "nothing is kept before the save";

    _ui->Click("InGameConfigUI/Root/Save");
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat(keyX, 0.0f), moved.x);
    // Reads the place back through the input manager, which covers the Y axis too; the key checks
    // look at X alone.
    const Platform::Vector2 kept = input.FetchButtonPosition(Input::InGameButtons::Jump);
    EXPECT_FLOAT_EQ(kept.x, moved.x);
    EXPECT_FLOAT_EQ(kept.y, moved.y);

    // Reset puts the buttons back at the set's defaults without touching what was saved.
    _ui->Click("InGameConfigUI/Root/ResetToDefault");
    // The defaults are looked up by the same key as the saved preference. The result is optional,
    // so it is checked before it is dereferenced.
    const std::optional<float> defaultX = ControlButtonDefaults::Get().Position(keyX);
    ASSERT_TRUE(defaultX.has_value());
    EXPECT_FLOAT_EQ(play->AnchoredPosition().x, *defaultX);
    // The button on screen and the stored value differ at this point: the one is at the default,
    // the other still at the dragged place.
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat(keyX, 0.0f), moved.x);

    _ui->Click("InGameConfigUI/Root/Close");
    EXPECT_FALSE(_ui->Shown("InGameConfigUI/Root"));
    EXPECT_TRUE(input.GetInputUISet(Input::VTInputType::JOYSTICK)->ActiveSelf()) << "the chosen set is back";
    EXPECT_FALSE(input.GetInputUISet(Input::VTInputType::TOUCH)->ActiveSelf());
    Platform::PlayerPrefs::DeleteAll();
    std::error_code ignored;
    // The overload with an error code does not throw, so a directory that cannot be removed does
    // not fail the test.
    std::filesystem::remove_all(prefs, ignored);
}

} // namespace
} // namespace Vantrel::Engine::Testing
