#include "ui/rewards/BattlePassComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/rewards/BattlePassIndicator.h"
#include "ui/rewards/BattlePassInfoUI.h"
#include "ui/rewards/BattlePassUI.h"

namespace Vantrel::UI::Lobby::BattlePass
{

void BattlePassComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<BattlePassUI>("BattlePassUI");
    registry.Register<BattlePassIndicator>("BattlePassIndicator");
    registry.Register<BattlePassInfoUI>("BattlePassInfoUI");
    // The hub opens the window by class.
    (void)Tools::SystemType::Of<BattlePassUI>();
}

} // namespace Vantrel::UI::Lobby::BattlePass
