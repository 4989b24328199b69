/*
 * Shows one deck card and opens the information popup for it when touched. Refresh writes the
 * level and picture and stores the card; OnClickSlot later hands that stored card to the popup.
 * The button listener lives from Awake to OnDestroy.
 */
#include "ui/lobby/RankLeaderboardDeckSlotUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/SystemType.h"
#include "framework/ui/UIManager.h"
#include "ui/shop/IDeckCardInformationUI.h"

#include <string>

namespace Vantrel::UI::Lobby
{

void RankLeaderboardDeckSlotUI::Awake()
{
    if (Platform::Button* button = _slotBtn.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClickSlot(); });
        _listening = true;
    }
}

void RankLeaderboardDeckSlotUI::OnDestroy()
{
    // The flag tells whether _clickListener holds an id from AddListener, so a default id is never
    // passed for removal.
    if (Platform::Button* button = _slotBtn.Get(); button != nullptr && _listening)
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _listening = false;
}

void RankLeaderboardDeckSlotUI::OnClickSlot()
{
    Tools::ClassTypeReference screen;
    screen.SetStoredClassRef(_informationScreen);
    const Tools::SystemType* type = screen.Type();
    // The tests run left to right: the type must resolve and the manager exist before OpenUI is
    // tried, and a null result counts as failure too.
    if (type == nullptr || !Core::UIManager::HasInstance() ||
        Core::UIManager::Instance().OpenUI(type->Index()) == nullptr)
    {
        Core::DebugPrint::LogWarning("RankLeaderboardDeckSlotUI",
                                     "no screen " + _informationScreen + " to open");
        return;
    }
    // Asked for after the popup has been opened, so that the card goes to the screen now showing.
    if (IDeckCardInformationUI* information = IDeckCardInformationUI::Instance())
    {
        information->SetCardInfo(_deckItem, false);
    }
}

void RankLeaderboardDeckSlotUI::Refresh(const Engine::DeckItem& deckItem)
{
    if (Platform::Text* level = _deckLevel.Get())
    {
        level->SetText("Lv. " + std::to_string(deckItem.Level));
    }
    if (PowerUpSlotUI* card = _powerUpSlotUI.Get())
    {
        card->ShowPowerUp(deckItem.ItemId);
    }
    _deckItem = deckItem;
}

void RankLeaderboardDeckSlotUI::Reset()
{
    if (Platform::Text* level = _deckLevel.Get())
    {
        level->SetText("");
    }
    if (PowerUpSlotUI* card = _powerUpSlotUI.Get())
    {
        card->Reset();
    }
}

} // namespace Vantrel::UI::Lobby
