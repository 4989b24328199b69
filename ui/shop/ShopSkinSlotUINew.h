#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSectionSlotUI.h"

namespace Vantrel::UI
{

// The shop's runner-skin section: one skin product a card.
class ShopSkinSlotUINew final : public Platform::Cloneable<ShopSkinSlotUINew, ShopSectionSlotUI>
{
};

} // namespace Vantrel::UI
