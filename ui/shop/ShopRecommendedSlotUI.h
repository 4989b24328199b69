#pragma once

#include "ui/shop/ShopBaseSlotUI.h"
#include "ui/shop/ShopRecommendedSlotListUI.h"

namespace Vantrel::UI
{

// A product of the tabbed shop's recommended list.
class ShopRecommendedSlotUI final : public ShopBaseSlotUI<ShopRecommendedSlotListUI::ShopRecommendedSlotData>
{
};

} // namespace Vantrel::UI
