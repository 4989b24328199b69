/*
 * Hands the shop's component classes to the registry, each under a string equal to its class name.
 * Two screens are covered: ShopUI with its sections and cards, and ShopUIOld with its lists and
 * rows. Where a second template argument is given, it names the base through which other
 * components refer to the class, so a card can be held as a ShopSubSlotUI without its concrete
 * type being known. Register keeps no state, and its last statement asks for ShopUI's SystemType
 * and drops the result.
 */
#include "ui/shop/ShopComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/shop/ShopBaseSlotUI.h"
#include "ui/shop/ShopBattlePassSlotUI.h"
#include "ui/shop/ShopBoxTicketSlotUI.h"
#include "ui/shop/ShopBoxTicketSubSlotUI.h"
#include "ui/shop/ShopCurrencySlotUI.h"
#include "ui/shop/ShopCurrencySubSlotUI.h"
#include "ui/shop/ShopGemSlotListUI.h"
#include "ui/shop/ShopGemSlotUI.h"
#include "ui/shop/ShopGoldSlotListUI.h"
#include "ui/shop/ShopGoldSlotUI.h"
#include "ui/shop/ShopLockerRoomSlotUI.h"
#include "ui/shop/ShopLootBoxSlotUI.h"
#include "ui/shop/ShopLootBoxSubSlotUI.h"
#include "ui/shop/ShopRecommendedSlotListUI.h"
#include "ui/shop/ShopRecommendedSlotUI.h"
#include "ui/shop/ShopRunnerSlotUI.h"
#include "ui/shop/ShopRunnerSubSlotUI.h"
#include "ui/shop/ShopSkinSlotListUI.h"
#include "ui/shop/ShopSkinSlotUI.h"
#include "ui/shop/ShopSkinSlotUINew.h"
#include "ui/shop/ShopSkinSubSlotUINew.h"
#include "ui/shop/ShopSlotListUIBase.h"
#include "ui/shop/ShopSpecialOfferSlotUI.h"
#include "ui/shop/ShopSpecialOfferSubSlotUI.h"
#include "ui/shop/ShopTodayItemSlotUI.h"
#include "ui/shop/ShopTodayItemSubSlotUI.h"
#include "ui/shop/ShopUI.h"
#include "ui/shop/ShopUIOld.h"

namespace Vantrel::UI
{

void ShopComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // Prefab descriptions refer to the string, so it has to stay as they have it even if the C++
    // class is renamed.
    registry.Register<ShopUI>("ShopUI");
    // The sections find their cards through the cards' common base, whose fields every card inherits.
    registry.Register<ShopBoxTicketSubSlotUI, ShopSubSlotUI>("ShopBoxTicketSubSlotUI");
    // ShopCurrencySlotUI holds its cards as Ref<ShopSubSlotUI>, so the base has to be named here
    // along with the concrete class.
    registry.Register<ShopCurrencySubSlotUI, ShopSubSlotUI>("ShopCurrencySubSlotUI");
    registry.Register<ShopLootBoxSubSlotUI, ShopSubSlotUI>("ShopLootBoxSubSlotUI");
    registry.Register<ShopRunnerSubSlotUI, ShopSubSlotUI>("ShopRunnerSubSlotUI");
    registry.Register<ShopSkinSubSlotUINew, ShopSubSlotUI>("ShopSkinSubSlotUINew");
    // Registered as a card despite the SlotUI suffix: its base is ShopSubSlotUI, not the section
    // base used further down.
    registry.Register<ShopSpecialOfferSlotUI, ShopSubSlotUI>("ShopSpecialOfferSlotUI");
    registry.Register<ShopBattlePassSlotUI, ShopSubSlotUI>("ShopBattlePassSlotUI");
    registry.Register<ShopBoxTicketSlotUI, ShopSectionSlotUI>("ShopBoxTicketSlotUI");
    registry.Register<ShopLootBoxSlotUI, ShopSectionSlotUI>("ShopLootBoxSlotUI");
    registry.Register<ShopRunnerSlotUI, ShopSectionSlotUI>("ShopRunnerSlotUI");
    registry.Register<ShopSkinSlotUINew, ShopSectionSlotUI>("ShopSkinSlotUINew");
    // Has no section base to name: it derives from Cloneable alone, keeps two card rows instead of
    // one, and borrows only the static ShopSectionSlotUI::Fill.
    registry.Register<ShopCurrencySlotUI>("ShopCurrencySlotUI");
    registry.Register<ShopSpecialOfferSubSlotUI>("ShopSpecialOfferSubSlotUI");
    registry.Register<ShopLockerRoomSlotUI>("ShopLockerRoomSlotUI");
    registry.Register<ShopTodayItemSlotUI>("ShopTodayItemSlotUI");
    registry.Register<ShopTodayItemSubSlotUI>("ShopTodayItemSubSlotUI");
    // The tabbed shop, its lists and their rows (whose widgets are the product row's fields).
    registry.Register<ShopUIOld>("ShopUIOld");
    registry.Register<ShopRecommendedSlotListUI, ShopSlotListUIBase>("ShopRecommendedSlotListUI");
    registry.Register<ShopSkinSlotListUI, ShopSlotListUIBase>("ShopSkinSlotListUI");
    registry.Register<ShopGemSlotListUI, ShopSlotListUIBase>("ShopGemSlotListUI");
    registry.Register<ShopGoldSlotListUI, ShopSlotListUIBase>("ShopGoldSlotListUI");
    // The base is a template over the list's record type, so each kind of row has a base class of
    // its own. The argument must be the record type of the list these rows belong to.
    registry
        .Register<ShopRecommendedSlotUI, ShopBaseSlotUI<ShopRecommendedSlotListUI::ShopRecommendedSlotData>>(
            "ShopRecommendedSlotUI");
    registry.Register<ShopSkinSlotUI, ShopBaseSlotUI<ShopSkinSlotListUI::ShopSkinSlotData>>("ShopSkinSlotUI");
    registry.Register<ShopGemSlotUI, ShopBaseSlotUI<ShopGemSlotListUI::ShopGemSlotData>>("ShopGemSlotUI");
    registry.Register<ShopGoldSlotUI, ShopBaseSlotUI<ShopGoldSlotListUI::ShopGoldSlotData>>("ShopGoldSlotUI");
    // The hub's shop button and the currency counters open the screen by class.
    (void)Tools::SystemType::Of<ShopUI>();
}

} // namespace Vantrel::UI
