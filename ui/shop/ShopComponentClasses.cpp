#include "ui/shop/ShopComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/shop/ShopBattlePassSlotUI.h"
#include "ui/shop/ShopBoxTicketSlotUI.h"
#include "ui/shop/ShopBoxTicketSubSlotUI.h"
#include "ui/shop/ShopCurrencySlotUI.h"
#include "ui/shop/ShopCurrencySubSlotUI.h"
#include "ui/shop/ShopLockerRoomSlotUI.h"
#include "ui/shop/ShopLootBoxSlotUI.h"
#include "ui/shop/ShopLootBoxSubSlotUI.h"
#include "ui/shop/ShopRunnerSlotUI.h"
#include "ui/shop/ShopRunnerSubSlotUI.h"
#include "ui/shop/ShopSkinSlotUINew.h"
#include "ui/shop/ShopSkinSubSlotUINew.h"
#include "ui/shop/ShopSpecialOfferSlotUI.h"
#include "ui/shop/ShopSpecialOfferSubSlotUI.h"
#include "ui/shop/ShopTodayItemSlotUI.h"
#include "ui/shop/ShopTodayItemSubSlotUI.h"
#include "ui/shop/ShopUI.h"

namespace Vantrel::UI
{

void ShopComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<ShopUI>("ShopUI");
    // The sections find their cards through the cards' common base, whose fields every card inherits.
    registry.Register<ShopBoxTicketSubSlotUI, ShopSubSlotUI>("ShopBoxTicketSubSlotUI");
    registry.Register<ShopCurrencySubSlotUI, ShopSubSlotUI>("ShopCurrencySubSlotUI");
    registry.Register<ShopLootBoxSubSlotUI, ShopSubSlotUI>("ShopLootBoxSubSlotUI");
    registry.Register<ShopRunnerSubSlotUI, ShopSubSlotUI>("ShopRunnerSubSlotUI");
    registry.Register<ShopSkinSubSlotUINew, ShopSubSlotUI>("ShopSkinSubSlotUINew");
    registry.Register<ShopSpecialOfferSlotUI, ShopSubSlotUI>("ShopSpecialOfferSlotUI");
    registry.Register<ShopBattlePassSlotUI, ShopSubSlotUI>("ShopBattlePassSlotUI");
    registry.Register<ShopBoxTicketSlotUI, ShopSectionSlotUI>("ShopBoxTicketSlotUI");
    registry.Register<ShopLootBoxSlotUI, ShopSectionSlotUI>("ShopLootBoxSlotUI");
    registry.Register<ShopRunnerSlotUI, ShopSectionSlotUI>("ShopRunnerSlotUI");
    registry.Register<ShopSkinSlotUINew, ShopSectionSlotUI>("ShopSkinSlotUINew");
    registry.Register<ShopCurrencySlotUI>("ShopCurrencySlotUI");
    registry.Register<ShopSpecialOfferSubSlotUI>("ShopSpecialOfferSubSlotUI");
    registry.Register<ShopLockerRoomSlotUI>("ShopLockerRoomSlotUI");
    registry.Register<ShopTodayItemSlotUI>("ShopTodayItemSlotUI");
    registry.Register<ShopTodayItemSubSlotUI>("ShopTodayItemSubSlotUI");
    // The hub's shop button and the currency counters open the screen by class.
    (void)Tools::SystemType::Of<ShopUI>();
}

} // namespace Vantrel::UI
