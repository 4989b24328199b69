#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSubSlotUI.h"

namespace Vantrel::UI
{

// A card of a gem or gold product, bought without an after-purchase action.
class ShopCurrencySubSlotUI final : public Platform::Cloneable<ShopCurrencySubSlotUI, ShopSubSlotUI>
{
protected:
    ShopTabType Category() const override { return ShopTabType::None; }
};

} // namespace Vantrel::UI
