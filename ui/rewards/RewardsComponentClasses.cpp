/*
 * Fills a component class registry with the reward and loot-box views, each under a string key
 * equal to its class name. Register is the single entry point and keeps no state of its own. The
 * shop's slot, popup and item views are registered here too, next to those of the rewards folder.
 */
#include "ui/rewards/RewardsComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/rewards/BoxTicketUI.h"
#include "ui/rewards/LootBoxCamController.h"
#include "ui/rewards/LootBoxModel.h"
#include "ui/rewards/LootBoxModelController.h"
#include "ui/rewards/LootBoxRewardUI.h"
#include "ui/rewards/LootBoxRollingSlotUI.h"
#include "ui/rewards/MatchLootBoxOpenUI.h"
#include "ui/shop/CommonRewardPopupUI.h"
#include "ui/shop/ContentSlotUI.h"
#include "ui/shop/DeckItemInfoUI.h"
#include "ui/shop/LootBoxSlotUI.h"
#include "ui/shop/PowerUpContentSlotUI.h"
#include "ui/shop/RunnerContentSlotUI.h"
#include "ui/shop/SkinContentSlotUI.h"

namespace Vantrel::UI::Rewards
{

// The key is a plain string that the compiler does not check against the class, so renaming a
// class means changing its key and the prefab descriptions together.
void RewardsComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<BoxTicketUI>("BoxTicketUI");
    registry.Register<ContentSlotUI>("ContentSlotUI");
    // The reward view finds the kinds' views through their common base.
    registry.Register<RunnerContentSlotUI, ContentSlotUI>("RunnerContentSlotUI");
    registry.Register<SkinContentSlotUI, ContentSlotUI>("SkinContentSlotUI");
    // The second template argument names the base under which a view can also be found. A new kind
    // of content slot needs it as well, or the lookup by ContentSlotUI would miss it.
    registry.Register<PowerUpContentSlotUI, ContentSlotUI>("PowerUpContentSlotUI");
    registry.Register<DeckItemInfoUI>("DeckItemInfoUI");
    registry.Register<LootBoxSlotUI>("LootBoxSlotUI");
    registry.Register<CommonRewardPopupUI>("CommonRewardPopupUI");
    registry.Register<LootBoxCamController>("LootBoxCamController");
    registry.Register<LootBoxModel>("LootBoxModel");
    registry.Register<LootBoxModelController>("LootBoxModelController");
    registry.Register<LootBoxRewardUI>("LootBoxRewardUI");
    registry.Register<LootBoxRollingSlotUI>("LootBoxRollingSlotUI");
    registry.Register<MatchLootBoxOpenUI>("MatchLootBoxOpenUI");
}

} // namespace Vantrel::UI::Rewards
