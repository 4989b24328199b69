/*
 * Turns a press of the restart button into a death request on the local player's network object,
 * then holds the button uninteractable for a while. The click listener is attached while the
 * object is enabled and dropped when it is disabled. Each press looks up the controller afresh,
 * and without one it does nothing. _rest owns the cancellation source of the pending wait, so a
 * newer press or the destruction of the screen ends the older wait.
 */
#include "ui/hud/RestartUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/skills/AgentManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

// The copy starts with an empty label, no pending rest and its own default peer; _rest is a
// unique_ptr and could not be copied anyway.
RestartUI::RestartUI(const RestartUI& other)
    : Cloneable(other), Core::IBaseUI(), IRestartUI(), _layerType(other._layerType), _btnText(other._btnText),
      _btnRestart(other._btnRestart)
{
}

void RestartUI::Awake()
{
    _peer.Take();
    IRestartUI::SetInstance(this);
    gameObject().SetActive(false);
}

void RestartUI::OnDestroy()
{
    // Another screen may have registered itself since, and its registration must survive this
    // one's destruction.
    if (IRestartUI::Instance() == this)
    {
        IRestartUI::SetInstance(nullptr);
    }
    if (_rest)
    {
        _rest->Cancel();
        _rest.reset();
    }
}

void RestartUI::OnEnable()
{
    if (Platform::Button* button = _btnRestart.Get())
    {
        button->OnClick().AddListener([this] { OnClickRestart(); });
    }
}

void RestartUI::OnDisable()
{
    if (Platform::Button* button = _btnRestart.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
}

void RestartUI::SetShown(bool shown)
{
    gameObject().SetActive(shown);
}

bool RestartUI::IsShown() const
{
    return gameObject().ActiveSelf();
}

void RestartUI::Refresh()
{
    _label = Engine::Data::LocalizationKeyExtension::Get(Engine::Data::LocalizationKey::UI_RESTART);
    if (Platform::Text* text = _btnText.Get())
    {
        text->SetText(_label);
    }
}

void RestartUI::OnClickRestart()
{
    // Declared outside the block so that it outlives the peer's scope, which covers the lookup but
    // not the request.
    Engine::VTNetworkObjectController* controller = nullptr;
    {
        const HudPeer::Scope scope(_peer);
        Core::IPlayerManager* players = Core::VT::PlayerManager();
        const Engine::IPlayer* local = players != nullptr ? players->Local() : nullptr;
        if (local != nullptr)
        {
            controller = dynamic_cast<Engine::VTNetworkObjectController*>(
                Engine::AgentManager::Get(local->PlayerRef()));
        }
    }
    // Leaving before the rest begins keeps the button pressable, so the player can try again once
    // a controller exists.
    if (controller == nullptr)
    {
        return;
    }
    if (Platform::Button* button = _btnRestart.Get())
    {
        button->SetInteractable(false);
        // Without the cancel an older wait would end the newer rest early: with presses at 0 s and
        // 1 s, the button would come back at 1.5 s instead of 2.5 s.
        if (_rest)
        {
            _rest->Cancel();
        }
        _rest = std::make_unique<Platform::CancellationTokenSource>();
        RestAfterPress(_btnRestart, _rest->Token()).Forget();
    }
    controller->RPC_OnDead();
}

// Static, with its arguments taken by value, so that nothing in the coroutine reaches through a
// RestartUI that may be gone when the wait ends.
Platform::Task<void> RestartUI::RestAfterPress(Platform::Ref<Platform::Button> button,
                                               Platform::CancellationToken token)
{
    try
    {
        Platform::Task<void> rest = Platform::Delay(kRestSeconds, token);
        co_await rest;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // A cancelled wait leaves the button as it is, because a newer rest or the destruction has
        // taken over.
        co_return;
    }
    if (Platform::Button* pressed = button.Get())
    {
        pressed->SetInteractable(true);
    }
}

} // namespace Vantrel::UI
