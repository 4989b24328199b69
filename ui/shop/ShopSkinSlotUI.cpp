/*
 * Routes a tap on a skin row to the preview when the content found for the product is a runner
 * skin, and otherwise to the base class's click handling.
 */
#include "ui/shop/ShopSkinSlotUI.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "ui/shop/ShopProductFilter.h"
#include "ui/shop/ShopSkinPreviewOpener.h"

namespace Vantrel::UI
{

void ShopSkinSlotUI::OnClickSlot()
{
    if (!_productData)
    {
        return;
    }
    const Engine::Data::ContentDetailData* content =
        ShopProductFilter::FirstRewardContent(*_productData, Engine::Data::DataManager::Instance());
    if (content == nullptr || content->ContentType != Engine::Data::ContentType::RunnerSkin)
    {
        ShopBaseSlotUI::OnClickSlot();
        return;
    }
    ShopSkinPreviewOpener* preview = ShopSkinPreviewOpener::Instance();
    if (preview == nullptr)
    {
        Core::DebugPrint::LogWarning(ShopUIOld::kLogTag, "the scene holds no skin preview");
        return;
    }
    // Passes no product and an empty callback, unlike ShopSubSlotUI::OpenSkinPreview, so the popup
    // gets only the skin's id and nothing from this row runs after a purchase.
    preview->OpenSkinPreview(content->ID, nullptr, {});
}

} // namespace Vantrel::UI
