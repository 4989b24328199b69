/*
 * Draws one deck card by passing the item's id to the nested card view and writing the level as a
 * plain number; when either reference is unset, the other half is still filled.
 */
#include "ui/hud/LoadingPowerUpSlotUI.h"

#include <string>

namespace Vantrel::UI
{

LoadingPowerUpSlotUI::LoadingPowerUpSlotUI(const LoadingPowerUpSlotUI& other)
    : Cloneable(other), _slotUI(other._slotUI), _txtPowerUpLevel(other._txtPowerUpLevel)
{
}

void LoadingPowerUpSlotUI::ShowPowerUp(const Engine::DeckItemNetworkStruct& deckItem)
{
    if (PowerUpSlotUI* slot = _slotUI.Get())
    {
        slot->ShowPowerUp(deckItem.ItemId);
    }
    if (Platform::Text* level = _txtPowerUpLevel.Get())
    {
        level->SetText(std::to_string(deckItem.Level));
    }
}

} // namespace Vantrel::UI
