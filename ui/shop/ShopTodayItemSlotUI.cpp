/*
 * Pairs cards with products by index, so products beyond the last card are not drawn.
 */
#include "ui/shop/ShopTodayItemSlotUI.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void ShopTodayItemSlotUI::Refresh(const Products& productsData)
{
    if (productsData.empty())
    {
        gameObject().SetActive(false);
        return;
    }
    for (std::size_t k = 0; k < _subSlots.size(); ++k)
    {
        ShopTodayItemSubSlotUI* card = _subSlots[k].Get();
        if (card == nullptr)
        {
            continue;
        }
        // A null record hides just its own card; the products after it keep their index and their
        // card.
        if (k < productsData.size() && productsData[k] != nullptr)
        {
            card->gameObject().SetActive(true);
            card->Refresh(productsData[k]);
        }
        else
        {
            card->gameObject().SetActive(false);
        }
    }
}

} // namespace Vantrel::UI
