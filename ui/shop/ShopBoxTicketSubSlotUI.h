#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSubSlotUI.h"

namespace Vantrel::UI
{

// A card of a box-ticket product; after a purchase the box-ticket section is rebuilt.
class ShopBoxTicketSubSlotUI final : public Platform::Cloneable<ShopBoxTicketSubSlotUI, ShopSubSlotUI>
{
protected:
    ShopTabType Category() const override { return ShopTabType::BoxTicket; }
};

} // namespace Vantrel::UI
