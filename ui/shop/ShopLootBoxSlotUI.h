#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSectionSlotUI.h"

namespace Vantrel::UI
{

// The shop's loot-box section: its cards, one product each.
class ShopLootBoxSlotUI final : public Platform::Cloneable<ShopLootBoxSlotUI, ShopSectionSlotUI>
{
};

} // namespace Vantrel::UI
