#include "ui/rewards/LevelRewardComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/rewards/HorizontalScrollOutHandler.h"

namespace Vantrel::UI::Rewards
{

void LevelRewardComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<HorizontalScrollOutHandler>("HorizontalScrollOutHandler");
}

} // namespace Vantrel::UI::Rewards
