#pragma once

#include "ui/shop/ShopBaseSlotUI.h"
#include "ui/shop/ShopGemSlotListUI.h"

namespace Vantrel::UI
{

// A gem product of the tabbed shop's gem list.
class ShopGemSlotUI final : public ShopBaseSlotUI<ShopGemSlotListUI::ShopGemSlotData>
{
};

} // namespace Vantrel::UI
