/*
 * Collects the slots under the screen once, hides the screen, and on opening numbers the slots by
 * their place in the list. The back button's listener is added in Awake and removed in OnDestroy,
 * so it spans the screen's whole life and not a single opening.
 */
#include "ui/lobby/GameModeSelectionUI.h"

#include "framework/ui/UIManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI::Lobby
{

// The slot list and the listener id are left out: a copy starts with neither and gets its own in
// Awake.
GameModeSelectionUI::GameModeSelectionUI(const GameModeSelectionUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _btnBack(other._btnBack)
{
}

void GameModeSelectionUI::Awake()
{
    for (GameModeSelectionSlotUI* slot : gameObject().GetComponentsInChildren<GameModeSelectionSlotUI>(false))
    {
        _slotUis.emplace_back(slot);
    }
    if (Platform::Button* back = _btnBack.Get())
    {
        _backListener = back->OnClick().AddListener([this] { BackButtonOnClick(); });
    }
    gameObject().SetActive(false);
}

void GameModeSelectionUI::OnDestroy()
{
    // An id of 0 means Awake added no listener, so there is nothing to remove.
    if (Platform::Button* back = _btnBack.Get(); back != nullptr && _backListener != 0)
    {
        back->OnClick().RemoveListener(_backListener);
    }
}

Platform::Task<void> GameModeSelectionUI::OnOpen()
{
    for (std::size_t i = 0; i < _slotUis.size(); ++i)
    {
        if (GameModeSelectionSlotUI* slot = _slotUis[i].Get())
        {
            slot->Set(static_cast<std::int32_t>(i));
        }
    }
    return Platform::NextFrame();
}

void GameModeSelectionUI::BackButtonOnClick()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<GameModeSelectionUI>();
    }
}

} // namespace Vantrel::UI::Lobby
