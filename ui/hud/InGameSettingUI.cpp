/*
 * Runs the confirmation dialog for leaving the match or the game. Awake wires the buttons, claims
 * the back key and deactivates the object; OnOpen later fills in the texts, and the click handlers
 * close the dialog before they act. OutOfGame decides both the wording and what confirming does,
 * reading the scene type afresh each time. Confirming in a match resets the player registry and
 * the phase, then either restarts through the game manager or switches the scene directly.
 */
#include "ui/hud/InGameSettingUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/ui/UIManager.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "ui/hud/InGameConfigUI.h"

namespace Vantrel::UI
{

namespace
{
// builtIn must not be null, as it is made into a string when the lookup comes back empty.
std::string Localised(Engine::Data::LocalizationKey key, const char* builtIn)
{
    std::string text = Engine::Data::LocalizationKeyExtension::Get(key);
    return text.empty() ? std::string(builtIn) : text;
}
} // namespace

// _rect and _sceneLoadedHook are left out of the copy because they belong to one object: Awake
// fills them in for each, and a shared subscription id would let one dialog end the other's
// subscription.
InGameSettingUI::InGameSettingUI(const InGameSettingUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _txtDesc(other._txtDesc),
      _txtReturnToLobby(other._txtReturnToLobby), _btnReturnToLobby(other._btnReturnToLobby),
      _btnClose(other._btnClose), _btnControlLayout(other._btnControlLayout),
      _layoutReBuilders(other._layoutReBuilders)
{
}

void InGameSettingUI::Awake()
{
    _rect = Platform::Ref<Platform::RectTransform>(gameObject().GetComponent<Platform::RectTransform>());
    if (Platform::Button* confirm = _btnReturnToLobby.Get())
    {
        // The listeners capture this, so they must not outlive the dialog; OnDestroy removes them.
        confirm->OnClick().AddListener([this] { OnReturnToLobbyClicked(); });
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().AddListener([this] { OnCloseClicked(); });
    }
    if (Platform::Button* layout = _btnControlLayout.Get())
    {
        layout->OnClick().AddListener([this] { OnControlLayoutClicked(); });
    }
    // The scene the dialog is made in may have finished loading before the subscription below
    // exists, so the back key is claimed here directly as well.
    BecomeBackKeyScreen();
    // Cached, the dialog outlives its scene: each scene's own screen manager takes it as its back-key screen.
    _sceneLoadedHook =
        Core::SceneLoadingHandler::OnEverySceneLoaded().Subscribe([] { BecomeBackKeyScreen(); });
    gameObject().SetActive(false);
}

void InGameSettingUI::BecomeBackKeyScreen()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->SetBackKeyUI<InGameSettingUI>();
    }
}

void InGameSettingUI::OnDestroy()
{
    // 0 stands for no subscription, so a dialog whose Awake did not run has nothing to undo.
    if (_sceneLoadedHook != 0)
    {
        Core::SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(_sceneLoadedHook);
        _sceneLoadedHook = 0;
    }
    if (Platform::Button* confirm = _btnReturnToLobby.Get())
    {
        confirm->OnClick().RemoveAllListeners();
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveAllListeners();
    }
    if (Platform::Button* layout = _btnControlLayout.Get())
    {
        layout->OnClick().RemoveAllListeners();
    }
}

void InGameSettingUI::OnEnable()
{
    // Anchors at (0,0) and (1,1) with zero offsets stretch the dialog over its whole parent. This
    // is redone at each enabling, so changes made to the rectangle in between do not last.
    if (Platform::RectTransform* rect = _rect.Get())
    {
        rect->SetAnchorMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Platform::Vector2(1.0f, 1.0f));
        rect->SetSizeDelta(Platform::Vector2(0.0f, 0.0f));
        rect->SetOffsetMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(Platform::Vector2(0.0f, 0.0f));
        rect->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    }
}

std::pair<std::string, std::string> InGameSettingUI::TextsFor(bool outOfGame)
{
    using Key = Engine::Data::LocalizationKey;
    if (outOfGame)
    {
        return {Localised(Key::INGAME_SETTING_OUTGAME_DESC, "Do you want to exit the game?"),
                Localised(Key::INGAME_SETTING_QUITGAME, "QUIT")};
    }
    return {Localised(Key::INGAME_SETTING_INGAME_DESC, "Are you sure about\nreturn to lobby?"),
            Localised(Key::INGAME_SETTING_RETURNTOLOBBY, "RETURN TO LOBBY")};
}

bool InGameSettingUI::OutOfGame()
{
    const Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance();
    // Without a scene manager the scene counts as a match, so confirming then takes the lobby path
    // and does not quit the application.
    const Engine::SceneType type = scenes != nullptr ? scenes->SceneType() : Engine::SceneType::IN_GAME;
    return type == Engine::SceneType::TITLE || type == Engine::SceneType::LOBBY;
}

Platform::Task<void> InGameSettingUI::OnOpen()
{
    const auto [desc, confirm] = TextsFor(OutOfGame());
    if (Platform::Text* text = _txtDesc.Get())
    {
        text->SetText(desc);
    }
    if (Platform::Text* text = _txtReturnToLobby.Get())
    {
        text->SetText(confirm);
    }
    if (Platform::Button* layout = _btnControlLayout.Get())
    {
        // This is the same search that OnControlLayoutClicked makes, so the button is offered when
        // a click would find a panel to show.
        layout->gameObject().SetActive(Platform::Object::FindObjectOfType<InGameConfigUI>(true) != nullptr);
    }
    // The rebuild comes after the texts and the button's visibility are set, since both can change
    // the sizes the layout works from.
    for (const Platform::Ref<Core::UILayoutGroupRebuild>& rebuilder : _layoutReBuilders)
    {
        if (Core::UILayoutGroupRebuild* layout = rebuilder.Get())
        {
            layout->Rebuild();
        }
    }
    // Opening completes one frame later, so whoever awaits it goes on after the new layout has had
    // a frame.
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

void InGameSettingUI::OnControlLayoutClicked()
{
    // The dialog is an overlay, so it is closed before the panel is shown.
    OnCloseClicked();
    if (InGameConfigUI* panel = Platform::Object::FindObjectOfType<InGameConfigUI>(true))
    {
        // The panel found may be inactive, so it is activated before it is told to show itself.
        panel->gameObject().SetActive(true);
        panel->ShowConfigUI();
    }
}

void InGameSettingUI::OnCloseClicked()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseUI<InGameSettingUI>();
    }
}

void InGameSettingUI::OnReturnToLobbyClicked()
{
    OnCloseClicked();
    if (OutOfGame())
    {
        Platform::Application::Quit();
        // Leaving here keeps the match teardown below from running in the title and lobby scenes.
        return;
    }
    // The registry and the phase are reset before the session is examined, so both ways out below
    // leave them reset.
    Engine::PlayerManager::ResetPlayerManager();
    if (Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
    {
        phases->ChangeState(Engine::GamePhase::None);
    }
    auto* game = dynamic_cast<Engine::GameManager*>(Engine::IGameManager::Instance());
    const Platform::Net::NetworkRunner* session = game != nullptr ? game->Behaviour().Runner() : nullptr;
    // With no running session there is no shutdown to lead to the lobby, so the scene is switched
    // here.
    if (session == nullptr || session->IsShutdown())
    {
        if (Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance())
        {
            scenes->SetGameScene(Engine::SceneType::LOBBY, "");
        }
        return;
    }
    // game cannot be null at this point, because a session was obtained through it.
    game->Restart(Engine::GameManager::ShutdownReason_ReturnToLobby);
}

} // namespace Vantrel::UI
