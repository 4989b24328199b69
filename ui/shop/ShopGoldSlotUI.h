#pragma once

#include "ui/shop/ShopBaseSlotUI.h"
#include "ui/shop/ShopGoldSlotListUI.h"

namespace Vantrel::UI
{

// A gold product of the tabbed shop's gold list.
class ShopGoldSlotUI final : public ShopBaseSlotUI<ShopGoldSlotListUI::ShopGoldSlotData>
{
};

} // namespace Vantrel::UI
