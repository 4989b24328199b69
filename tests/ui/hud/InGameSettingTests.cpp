// The in-game settings dialog, loaded as the level scene's list loads it into a screen manager: the back key
// and the top bar's settings button open it, its texts follow the scene type, and confirming quits out of
// the match scenes or, inside a match of the shipped runners, puts the phases to None and ends the host's
// session with the return-to-lobby reason, which the clients' sessions end with too; with the session gone it
// goes straight to the lobby.

#include "tests/support/match/MatchFixture.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tests/support/ui/WidgetDriver.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/RunnerScope.h"
#include "session/game/GameManager.h"
#include "ui/hud/InGameSettingUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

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
        _ui = std::make_unique<Vantrel::Testing::WidgetDriver>(
            *_engine, _screens->Layer(Core::UILayerType::Top), [this] { Step(); });
    }
    void TearDown() override
    {
        _ui.reset();
        MatchFixture::TearDown();
    }
    void PressBack()
    {
        Platform::InputSystem::Of(*_engine).TapKey(Platform::KeyCode::Escape);
        Step(2);
    }
    bool DialogShown() const { return _dialog->gameObject().ActiveSelf(); }

    std::unique_ptr<Vantrel::Testing::ScreenManagerRoot> _screens;
    std::unique_ptr<Vantrel::Testing::WidgetDriver> _ui;
    UI::InGameSettingUI* _dialog = nullptr;
};

struct SceneTexts
{
    const char* name;
    SceneType scene;
    Data::LocalizationKey desc;
    Data::LocalizationKey confirm;
};

class SettingsDialogTexts : public SettingsDialogMatch, public ::testing::WithParamInterface<SceneTexts>
{
};

TEST_P(SettingsDialogTexts, TheBackKeyOpensItWithTheScenesTextsAndCloseShutsIt)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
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
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
}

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
        const Platform::Net::RunnerScope scope(*_server);
        bar = Platform::PrefabRegistry::Instantiate("ui/hud/TopBarUI",
                                                    &_screens->Layer(Core::UILayerType::Top));
    }
    ASSERT_NE(bar, nullptr);
    bar->SetName("TopBarUI");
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
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    ShutdownReasons host;
    ShutdownReasons client;
    _server->AddCallbacks(host);
    _clients.front()->AddCallbacks(client);
    LoadDialog();
    PressBack();
    ASSERT_TRUE(DialogShown());
    _ui->Click("InGameSettingUI/Panel/ReturnToLobby");
    EXPECT_FALSE(DialogShown());
    ASSERT_GE(StepUntil([&] { return !client.reasons.empty(); }), 0);
    EXPECT_EQ(host.reasons,
              std::vector<Platform::Net::ShutdownReason>{GameManager::ShutdownReason_ReturnToLobby});
    EXPECT_EQ(client.reasons,
              std::vector<Platform::Net::ShutdownReason>{GameManager::ShutdownReason_ReturnToLobby});
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
    _server->RemoveCallbacks(host);
    _clients.front()->RemoveCallbacks(client);
}

TEST_F(SettingsDialogMatch, ConfirmingWhenTheSessionHasEndedGoesStraightToTheLobby)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadDialog();
    auto* game = dynamic_cast<GameManager*>(IGameManager::Instance());
    ASSERT_NE(game, nullptr);
    game->Restart(GameManager::ShutdownReason_ReturnToLobby);
    Step(3);
    _scenes.switches.clear();
    PressBack();
    ASSERT_TRUE(DialogShown());
    _ui->Click("InGameSettingUI/Panel/ReturnToLobby");
    ASSERT_EQ(_scenes.switches.size(), 1u);
    EXPECT_EQ(_scenes.switches.front().first, SceneType::LOBBY);
    EXPECT_EQ(_scenes.switches.front().second, "");
}

} // namespace
} // namespace Vantrel::Engine::Testing
