/*
 * Runs the bar for a runner who is out: Awake hides it and wires the buttons, OnOpen shows it and
 * OnClose hides it. Lobby clicks lead to the result screen it holds, while the observe click only
 * fires an animator trigger. _isOpen follows OnOpen and OnClose, not whether the object is active.
 */
#include "ui/hud/RaceResultBottomUI.h"

#include "platform/engine/GameObject.h"
#include "ui/hud/RaceResultUI.h"

namespace Vantrel::UI
{

int RaceResultBottomUI::AnimTriggerOnRetire()
{
    static const int hash = Platform::Animator::StringToHash("OnRetire");
    return hash;
}

int RaceResultBottomUI::AnimTriggerOnObserve()
{
    static const int hash = Platform::Animator::StringToHash("OnObserve");
    return hash;
}

// _isOpen is left out, so a copy starts closed even when its source is open.
RaceResultBottomUI::RaceResultBottomUI(const RaceResultBottomUI& other)
    : Cloneable(other), Core::IBaseUI(), _layerType(other._layerType), _animator(other._animator),
      _btnLobby(other._btnLobby), _btnLobbyObserve(other._btnLobbyObserve), _btnObserve(other._btnObserve),
      _resultUI(other._resultUI)
{
}

void RaceResultBottomUI::Awake()
{
    gameObject().SetActive(false);
    for (const Platform::Ref<Platform::Button>* button : {&_btnLobby, &_btnLobbyObserve})
    {
        if (Platform::Button* target = button->Get())
        {
            target->OnClick().AddListener([this] { OnClickLobby(); });
        }
    }
    if (Platform::Button* observe = _btnObserve.Get())
    {
        observe->OnClick().AddListener([this] { OnClickObserve(); });
    }
}

void RaceResultBottomUI::OnDestroy()
{
    // The listeners capture a plain this, so they must be gone before the bar is.
    for (const Platform::Ref<Platform::Button>* button : {&_btnLobby, &_btnLobbyObserve, &_btnObserve})
    {
        if (Platform::Button* target = button->Get())
        {
            target->OnClick().RemoveAllListeners();
        }
    }
}

Platform::Task<void> RaceResultBottomUI::OnOpen()
{
    // While open, a repeated call neither fires the trigger nor activates the object. After a
    // lobby click has hidden the bar, OnOpen therefore has no effect until OnClose clears the
    // flag.
    if (!_isOpen)
    {
        _isOpen = true;
        if (Platform::Animator* animator = _animator.Get())
        {
            animator->SetTrigger(AnimTriggerOnRetire());
        }
        gameObject().SetActive(true);
    }
    return Platform::Task<void>::CompletedTask();
}

void RaceResultBottomUI::OnClose()
{
    _isOpen = false;
    gameObject().SetActive(false);
}

void RaceResultBottomUI::OnClickLobby()
{
    if (RaceResultUI* result = _resultUI.Get())
    {
        result->OnOpen().Forget();
    }
    gameObject().SetActive(false);
}

void RaceResultBottomUI::OnClickObserve()
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetTrigger(AnimTriggerOnObserve());
    }
}

} // namespace Vantrel::UI
