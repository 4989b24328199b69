#include "ui/lobby/RankLeaderboardDeckSlotUI.h"

#include <string>

namespace Vantrel::UI::Lobby
{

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
