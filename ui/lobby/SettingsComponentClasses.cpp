#include "ui/lobby/SettingsComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/RankLeaderboardUI.h"

namespace Vantrel::UI::Lobby
{

void SettingsComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<RankLeaderboardUI>("RankLeaderboardUI");
    // The hub opens the rank leaderboard by class.
    (void)Tools::SystemType::Of<RankLeaderboardUI>();
}

} // namespace Vantrel::UI::Lobby
