#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSectionSlotUI.h"

namespace Vantrel::UI
{

// The shop's runner-and-item section: runner cards and power-ups, one product a card.
class ShopRunnerSlotUI final : public Platform::Cloneable<ShopRunnerSlotUI, ShopSectionSlotUI>
{
};

} // namespace Vantrel::UI
