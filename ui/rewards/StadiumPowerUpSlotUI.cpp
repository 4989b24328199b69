/*
 * Shows one power-up and opens its card on a click. SetContent fetches the content row and hides
 * the slot when there is none; OnClickShowDetail builds the card from that row's id and hands it
 * to the information screen. The click listener lives from Awake to OnDestroy.
 */
#include "ui/rewards/StadiumPowerUpSlotUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/tools/SystemType.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/skills/deck/DeckItem.h"
#include "platform/engine/GameObject.h"
#include "ui/shop/IDeckCardInformationUI.h"

namespace Vantrel::UI::Rewards
{

// Copies the button reference but neither the fetched row nor the listener id. A clone therefore
// starts without content and adds its own listener in Awake.
StadiumPowerUpSlotUI::StadiumPowerUpSlotUI(const StadiumPowerUpSlotUI& other)
    : Cloneable(other), _btnShowDetail(other._btnShowDetail)
{
}

void StadiumPowerUpSlotUI::Awake()
{
    if (Platform::Button* button = _btnShowDetail.Get())
    {
        _detailListener = button->OnClick().AddListener([this] { OnClickShowDetail(); });
    }
}

void StadiumPowerUpSlotUI::OnDestroy()
{
    if (Platform::Button* button = _btnShowDetail.Get())
    {
        // The listener captures this, so it must not outlive the slot.
        button->OnClick().RemoveListener(_detailListener);
    }
}

void StadiumPowerUpSlotUI::SetContent(int32_t contentId)
{
    const auto* row = Engine::Data::DataManager::Instance().ContentData().Find(contentId);
    // Keeps shared ownership of the row, so it stays valid for a later click.
    _fetchedData = row != nullptr ? *row : nullptr;
    const bool exists = _fetchedData != nullptr;
    if (Platform::Button* button = _btnShowDetail.Get())
    {
        button->SetInteractable(exists);
    }
    gameObject().SetActive(exists);
    if (exists)
    {
        ShowPowerUp(contentId);
    }
}

void StadiumPowerUpSlotUI::OnClickShowDetail()
{
    // A slot that was never given content, or was given an unknown id, has no card to open.
    if (!_fetchedData)
    {
        return;
    }
    const int32_t itemId = _fetchedData->ID;
    Engine::DeckItem card;
    bool found = false;
    if (const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance())
    {
        // The account's card is preferred because it carries the player's own state; the first
        // match ends the search.
        for (const Engine::DeckItem& owned : accounts->UserData().OwnedDeckItems)
        {
            if (owned.ItemId == itemId)
            {
                card = owned;
                found = true;
                break;
            }
        }
    }
    // Also reached when there is no user data manager. The card is then made from the item table,
    // with the fields not set here left at their defaults.
    if (!found)
    {
        const Engine::Data::ItemData* item = Engine::Data::DataManager::Instance().GetItem(itemId);
        if (item == nullptr)
        {
            return;
        }
        card = Engine::DeckItem();
        card.ItemId = item->ID;
        card.RarityType = item->RarityType;
        card.ItemType = item->ItemType;
        card.UnlockLevel = item->UnlockAccountLevel;
    }
    Tools::ClassTypeReference screen;
    screen.SetStoredClassRef(kInformationScreen);
    const Tools::SystemType* type = screen.Type();
    // The order matters: the manager is asked for its instance only after the type and HasInstance
    // have been checked.
    if (type == nullptr || !Core::UIManager::HasInstance() ||
        Core::UIManager::Instance().OpenUI(type->Index()) == nullptr)
    {
        Core::DebugPrint::LogWarning("StadiumPowerUpSlotUI",
                                     std::string("no screen ") + kInformationScreen + " to open");
        return;
    }
    // Asked for only after OpenUI succeeded, so the card goes to the screen just opened.
    if (IDeckCardInformationUI* information = IDeckCardInformationUI::Instance())
    {
        information->SetCardInfo(card, false);
    }
}

} // namespace Vantrel::UI::Rewards
