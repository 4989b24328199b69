/*
 * Shows a power-up as a deck card, using the account's own card if it has one and otherwise a
 * level 1 card built from the item table, and writes the granted amount as text.
 */
#include "ui/shop/PowerUpContentSlotUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"

#include <algorithm>
#include <optional>

namespace Vantrel::UI
{

void PowerUpContentSlotUI::ShowContent(std::int32_t contentId, std::int32_t amount)
{
    std::optional<Engine::DeckItem> card;
    if (const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance())
    {
        const auto& owned = accounts->UserData().OwnedDeckItems;
        const auto found =
            std::find_if(owned.begin(), owned.end(),
                         [contentId](const Engine::DeckItem& item) { return item.ItemId == contentId; });
        if (found != owned.end())
        {
            // An owned card is passed on as the account holds it, with its own level and count;
            // the granted amount then goes only into the text.
            card = *found;
        }
    }
    // For an item the account does not own, an amount of 5 gives a card with Count 5, Level 1 and
    // not equipped.
    if (!card.has_value())
    {
        if (const Engine::Data::ItemData* item = Engine::Data::DataManager::Instance().GetItem(contentId))
        {
            Engine::DeckItem made;
            made.ItemId = item->ID;
            made.RarityType = item->RarityType;
            made.ItemType = item->ItemType;
            made.Equipped = false;
            made.Count = amount;
            made.Level = 1;
            made.PresetNumber = 0;
            made.UnlockLevel = item->UnlockAccountLevel;
            card = made;
        }
    }
    // The card is still empty here only if neither the account nor the item table has the id.
    if (DeckItemInfoUI* face = _deckInfoUI.Get())
    {
        // An id the item table lacks: the face logs it and keeps what it showed.
        face->ShowItemInfo(card.value_or(Engine::DeckItem{contentId, false, amount, 1, 0}));
    }
    if (Platform::Text* text = AmountText())
    {
        text->SetText(FormatAmount(amount));
    }
}

} // namespace Vantrel::UI
