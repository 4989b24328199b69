#pragma once

#include "ui/shop/ShopBaseSlotUI.h"
#include "ui/shop/ShopSkinSlotListUI.h"

namespace Vantrel::UI
{

// A product of the tabbed shop's skin list. A product whose first reward is a skin opens the skin preview
// of that skin, which offers the skin's own product; any other product is bought as the row buys.
class ShopSkinSlotUI final : public ShopBaseSlotUI<ShopSkinSlotListUI::ShopSkinSlotData>
{
public:
    void OnClickSlot() override;
};

} // namespace Vantrel::UI
