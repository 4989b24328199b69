#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSubSlotUI.h"

namespace Vantrel::UI
{

// A card of a loot-box product; after a purchase the loot-box section is rebuilt.
class ShopLootBoxSubSlotUI final : public Platform::Cloneable<ShopLootBoxSubSlotUI, ShopSubSlotUI>
{
protected:
    ShopTabType Category() const override { return ShopTabType::LootBox; }
};

} // namespace Vantrel::UI
