/*
 * Replaces the base card's direct purchase with a preview, and names the runner-skin section as
 * the one to refresh after a purchase made there.
 */
#include "ui/shop/ShopSkinSubSlotUINew.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "ui/shop/ShopProductFilter.h"
#include "ui/shop/ShopUI.h"

namespace Vantrel::UI
{

void ShopSkinSubSlotUINew::Tap(const Engine::Data::ProductData& product)
{
    const Engine::Data::ContentDetailData* content =
        ShopProductFilter::FirstRewardContent(product, Engine::Data::DataManager::Instance());
    // Without content the tap ends here: the base Tap is not used as a fallback, so no purchase
    // starts.
    if (content == nullptr)
    {
        Core::DebugPrint::LogWarning(ShopUI::kLogTag, "no skin for the product " + product.ProductId);
        return;
    }
    OpenSkinPreview(content->ID, ShopTabType::RunnerSkin);
}

} // namespace Vantrel::UI
