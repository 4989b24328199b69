/*
 * Pairs a section's cards with a product list by index, refreshing the cards that get a product
 * and switching the others off.
 */
#include "ui/shop/ShopSectionSlotUI.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void ShopSectionSlotUI::Fill(const std::vector<Platform::Ref<ShopSubSlotUI>>& cards,
                             const Products& productsData)
{
    for (std::size_t k = 0; k < cards.size(); ++k)
    {
        ShopSubSlotUI* card = cards[k].Get();
        if (card == nullptr)
        {
            continue;
        }
        // A null record hides its own card without shifting the later ones: products {A, null, B}
        // on four cards show cards 0 and 2.
        if (k < productsData.size() && productsData[k] != nullptr)
        {
            card->gameObject().SetActive(true);
            // Refresh is not virtual, so the base version runs whatever the card's type; the
            // card's own drawing comes in through the virtual UpdateData.
            card->Refresh(productsData[k]);
        }
        else
        {
            card->gameObject().SetActive(false);
        }
    }
}

void ShopSectionSlotUI::Refresh(const Products& productsData)
{
    Fill(_subSlots, productsData);
}

} // namespace Vantrel::UI
