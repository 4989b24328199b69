#include "ui/lobby/SettingsComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/RankLeaderboardUI.h"
#include "ui/lobby/RegionSlotUI.h"
#include "ui/lobby/RegionsUI.h"
#include "ui/lobby/ServerEntryUI.h"
#include "ui/lobby/SettingSliderPointerRelay.h"
#include "ui/lobby/SettingUI.h"

namespace Vantrel::UI::Lobby
{

void SettingsComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<RankLeaderboardUI>("RankLeaderboardUI");
    registry.Register<SettingUI>("SettingUI");
    registry.Register<SettingSliderPointerRelay>("SettingSliderPointerRelay");
    registry.Register<ServerEntryUI>("ServerEntryUI");
    registry.Register<RegionsUI>("RegionsUI");
    registry.Register<RegionSlotUI>("RegionSlotUI");
    // The hub opens the rank leaderboard by class.
    (void)Tools::SystemType::Of<RankLeaderboardUI>();
    (void)Tools::SystemType::Of<SettingUI>();
    // The title and lobby scenes name the cached region choice by class, so a scene change keeps one copy.
    (void)Tools::SystemType::Of<RegionsUI>();
}

} // namespace Vantrel::UI::Lobby
