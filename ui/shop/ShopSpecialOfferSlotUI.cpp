/*
 * Draws a special offer with the base card's drawing steps and spreads the product's rewards over
 * the reward cards by index. Refresh stores the product through the base class, whose virtual call
 * comes back to UpdateData here.
 */
#include "ui/shop/ShopSpecialOfferSlotUI.h"

#include "data/tables/DataManager.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void ShopSpecialOfferSlotUI::Refresh(Product product)
{
    if (product == nullptr)
    {
        // Only the object is switched off; ProductData() still returns the earlier product.
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    ShopSubSlotUI::Refresh(std::move(product));
}

// Leaves out the base's DrawPicture and DrawSale, so an offer's picture and sale widgets are not
// touched here.
void ShopSpecialOfferSlotUI::UpdateData()
{
    if (ProductData() == nullptr)
    {
        return;
    }
    const Engine::Data::ProductData& product = *ProductData();
    StartCountdown(product);
    DrawCurrency(product);
    DrawName(product);
    DrawPrice(product);
    const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
    for (std::size_t k = 0; k < _subSlots.size(); ++k)
    {
        ShopSpecialOfferSubSlotUI* card = _subSlots[k].Get();
        if (card == nullptr)
        {
            continue;
        }
        // The index is checked before the lookup because cards may outnumber rewards: with 2
        // rewards and 3 cards, card 2 gets null and is hidden.
        const auto* reward =
            k < product.RewardIds.size() ? tables.RewardData().Find(product.RewardIds[k]) : nullptr;
        if (reward != nullptr && *reward != nullptr)
        {
            card->Refresh(**reward, product);
        }
        else
        {
            card->gameObject().SetActive(false);
        }
    }
}

} // namespace Vantrel::UI
