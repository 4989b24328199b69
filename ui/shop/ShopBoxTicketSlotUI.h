#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSectionSlotUI.h"

namespace Vantrel::UI
{

// The shop's box-ticket section: its cards, one product each.
class ShopBoxTicketSlotUI final : public Platform::Cloneable<ShopBoxTicketSlotUI, ShopSectionSlotUI>
{
};

} // namespace Vantrel::UI
