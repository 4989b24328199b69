/*
 * Binds the hub's component classes to the string names that prefab data uses, then asks
 * SystemType for four of the screens so that they can also be named by class.
 */
#include "ui/lobby/LobbyComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/AccountInfoUI.h"
#include "ui/lobby/GameModeSelectionButton.h"
#include "ui/lobby/GameModeSelectionHelperUI.h"
#include "ui/lobby/GameModeSelectionSlotUI.h"
#include "ui/lobby/GameModeSelectionUI.h"
#include "ui/lobby/JoinRoomPopupUI.h"
#include "ui/lobby/LobbyRoomCodeUI.h"
#include "ui/lobby/LobbyUI.h"

namespace Vantrel::UI::Lobby
{

// The strings are the lookup keys, apart from the C++ names: renaming a class does not require a
// new string, but changing a string breaks the prefab descriptions that use it. A new screen that
// is opened by class name needs an entry in the second group too.
void LobbyComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<LobbyUI>("LobbyUI");
    registry.Register<JoinRoomPopupUI>("JoinRoomPopupUI");
    registry.Register<LobbyRoomCodeUI>("LobbyRoomCodeUI");
    registry.Register<AccountInfoUI>("AccountInfoUI");
    registry.Register<GameModeSelectionButton>("GameModeSelectionButton");
    registry.Register<GameModeSelectionUI>("GameModeSelectionUI");
    registry.Register<GameModeSelectionSlotUI>("GameModeSelectionSlotUI");
    registry.Register<GameModeSelectionHelperUI>("GameModeSelectionHelperUI");
    // The scenes' data files and the hub's openers name screens by class.
    (void)Tools::SystemType::Of<LobbyUI>();
    (void)Tools::SystemType::Of<JoinRoomPopupUI>();
    (void)Tools::SystemType::Of<GameModeSelectionUI>();
    (void)Tools::SystemType::Of<GameModeSelectionHelperUI>();
}

} // namespace Vantrel::UI::Lobby
