/*
 * Ties each reward component type to the string by which it is looked up, in a single Register
 * call that takes the registry from the caller and keeps no state of its own.
 */
#include "ui/rewards/LevelRewardComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/rewards/AccountLevelRewardUI.h"
#include "ui/rewards/AccountRewardListUI.h"
#include "ui/rewards/AccountRewardSlotUI.h"
#include "ui/rewards/HorizontalScrollOutHandler.h"
#include "ui/rewards/LevelProgressBarUI.h"
#include "ui/rewards/MasteryInfoUI.h"
#include "ui/rewards/MasteryLevelRewardUI.h"
#include "ui/rewards/MasteryRewardListUI.h"
#include "ui/rewards/MasteryRewardSlotUI.h"
#include "ui/rewards/StadiumInfoUI.h"
#include "ui/rewards/StadiumLevelBarUI.h"
#include "ui/rewards/StadiumPowerUpSlotUI.h"
#include "ui/shop/PowerUpSlotUI.h"

namespace Vantrel::UI::Rewards
{

// The names are literals and are not derived from the types. Renaming a class therefore leaves its
// key as it was, while editing a string cuts off the prefab descriptions that still use the old
// one. A new component of these tracks needs both its header included above and a line of its own
// here.
void LevelRewardComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<HorizontalScrollOutHandler>("HorizontalScrollOutHandler");
    registry.Register<LevelProgressBarUI>("LevelProgressBarUI");
    registry.Register<AccountLevelRewardUI>("AccountLevelRewardUI");
    registry.Register<AccountRewardListUI>("AccountRewardListUI");
    registry.Register<AccountRewardSlotUI>("AccountRewardSlotUI");
    registry.Register<MasteryLevelRewardUI>("MasteryLevelRewardUI");
    registry.Register<MasteryRewardListUI>("MasteryRewardListUI");
    registry.Register<MasteryRewardSlotUI>("MasteryRewardSlotUI");
    registry.Register<MasteryInfoUI>("MasteryInfoUI");
    registry.Register<StadiumInfoUI>("StadiumInfoUI");
    // The stadium's power-up slot takes the item view's fields too.
    registry.Register<StadiumPowerUpSlotUI, PowerUpSlotUI>("StadiumPowerUpSlotUI");
    registry.Register<StadiumLevelBarUI>("StadiumLevelBarUI");
}

} // namespace Vantrel::UI::Rewards
