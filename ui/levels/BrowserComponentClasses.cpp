/*
 * Binds the level browser's component classes to the strings that prefab descriptions use for
 * them, so a class can be renamed freely but its string has to stay.
 */
#include "ui/levels/BrowserComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/levels/CustomLevelInfoUI.h"
#include "ui/levels/CustomLevelListUI.h"
#include "ui/levels/CustomLevelUI.h"
#include "ui/levels/LobbyLeaderboardSlotUI.h"
#include "ui/levels/LobbyLeaderboardUI.h"

namespace Vantrel::UI
{

void BrowserComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<LobbyLeaderboardUI>("LobbyLeaderboardUI");
    registry.Register<CustomLevelInfoUI>("CustomLevelInfoUI");
    registry.Register<LobbyLeaderboardSlotUI>("LobbyLeaderboardSlotUI");
    registry.Register<CustomLevelUI>("CustomLevelUI");
    // Alone among these classes, the list is registered together with a base type,
    // VTScrollListUIBase.
    registry.Register<CustomLevelListUI, Core::UI::VTScrollListUIBase>("CustomLevelListUI");
    // The lobby opens the browser by its class name.
    (void)Tools::SystemType::Of<CustomLevelUI>();
}

} // namespace Vantrel::UI
