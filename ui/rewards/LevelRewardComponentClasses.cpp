#include "ui/rewards/LevelRewardComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/rewards/AccountLevelRewardUI.h"
#include "ui/rewards/AccountRewardListUI.h"
#include "ui/rewards/AccountRewardSlotUI.h"
#include "ui/rewards/HorizontalScrollOutHandler.h"
#include "ui/rewards/LevelProgressBarUI.h"

namespace Vantrel::UI::Rewards
{

void LevelRewardComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<HorizontalScrollOutHandler>("HorizontalScrollOutHandler");
    registry.Register<LevelProgressBarUI>("LevelProgressBarUI");
    registry.Register<AccountLevelRewardUI>("AccountLevelRewardUI");
    registry.Register<AccountRewardListUI>("AccountRewardListUI");
    registry.Register<AccountRewardSlotUI>("AccountRewardSlotUI");
}

} // namespace Vantrel::UI::Rewards
